/*
 * Builds the list operations on a descendant's Get, GetCount, Insert, Delete and Clear, and stores
 * no texts itself. Operations of several steps, such as Assign and Move, run between BeginUpdate
 * and EndUpdate and end the update before rethrowing, so a failure cannot leave the count raised.
 * Streams and files carry the form of GetText and SetText, so attached objects are not saved.
 */
#include "classes/TStrings.h"

#include <cstring>
#include <string>

#include "classes/ClassesErrors.h"
#include "classes/TFileStream.h"
#include "sysutils/SysUtilsText.h"

namespace Classes {
namespace {

bool NeedsQuotes(const AnsiString& s) {
  for (const char* p = s.c_str(); *p; ++p) {
    // Unsigned, so that bytes above 127 do not compare as negative and pass for control
    // characters.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c <= ' ' || c == '"' || c == ',') return true;
  }
  return false;
}

std::string Quoted(const AnsiString& s) {
  std::string out = "\"";
  for (const char* p = s.c_str(); *p; ++p) {
    if (*p == '"') out += '"';
    out += *p;
  }
  return out + "\"";
}

// Excludes NUL, so that loops skipping blanks stop at the end of the text.
bool IsSpace(char c) { return c >= 1 && static_cast<unsigned char>(c) <= ' '; }

}  // namespace

System::TObject* TStrings::GetObject(int Index) const { return nullptr; }

void TStrings::Put(int Index, const AnsiString& S) {
  // Fetched first, because deleting the entry loses its object.
  System::TObject* object = GetObject(Index);
  Delete(Index);
  InsertObject(Index, S, object);
}

void TStrings::PutObject(int Index, System::TObject* AObject) {}

int TStrings::Add(const AnsiString& S) {
  const int index = GetCount();
  Insert(index, S);
  return index;
}

int TStrings::AddObject(const AnsiString& S, System::TObject* AObject) {
  const int index = Add(S);
  // Add's result is used because a sorted list may place the text anywhere. For an ignored
  // duplicate this sets the object of the text already there.
  PutObject(index, AObject);
  return index;
}

void TStrings::InsertObject(int Index, const AnsiString& S, System::TObject* AObject) {
  Insert(Index, S);
  PutObject(Index, AObject);
}

void TStrings::AddStrings(TStrings* Strings) {
  BeginUpdate();
  try {
    for (int i = 0; i < Strings->GetCount(); ++i) AddObject(Strings->Get(i), Strings->GetObject(i));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Assign(TPersistent* Source) {
  auto* strings = dynamic_cast<TStrings*>(Source);
  if (!strings) {
    // For a source that is no string list, the base asks the source to copy itself, or throws.
    TPersistent::Assign(Source);
    return;
  }
  // Clear would otherwise empty the source before it is copied.
  if (strings == this) return;
  BeginUpdate();
  try {
    Clear();
    AddStrings(strings);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Exchange(int Index1, int Index2) {
  BeginUpdate();
  try {
    const AnsiString text = Get(Index1);
    System::TObject* object = GetObject(Index1);
    Put(Index1, Get(Index2));
    PutObject(Index1, GetObject(Index2));
    Put(Index2, text);
    PutObject(Index2, object);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  BeginUpdate();
  try {
    const AnsiString text = Get(CurIndex);
    System::TObject* object = GetObject(CurIndex);
    Delete(CurIndex);
    // NewIndex counts in the list after the deletion: moving 0 to 2 in a, b, c gives b, c, a.
    InsertObject(NewIndex, text, object);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

int TStrings::IndexOf(const AnsiString& S) const {
  for (int i = 0; i < GetCount(); ++i)
    if (CompareStrings(Get(i), S) == 0) return i;
  return -1;
}

int TStrings::IndexOfName(const AnsiString& Name) const {
  for (int i = 0; i < GetCount(); ++i) {
    const AnsiString text = Get(i);
    const char* eq = std::strchr(text.c_str(), '=');
    // A text without "=" has no name and cannot match, even for an empty Name.
    if (eq && CompareStrings(AnsiString(text.c_str(), static_cast<int>(eq - text.c_str())), Name) == 0)
      return i;
  }
  return -1;
}

int TStrings::IndexOfObject(System::TObject* AObject) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetObject(i) == AObject) return i;
  return -1;
}

bool TStrings::Equals(const TStrings* Strings) const {
  if (GetCount() != Strings->GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (Get(i) != Strings->Get(i)) return false;
  return true;
}

AnsiString TStrings::GetNames(int Index) const {
  const AnsiString text = Get(Index);
  const char* eq = std::strchr(text.c_str(), '=');
  return eq ? AnsiString(text.c_str(), static_cast<int>(eq - text.c_str())) : AnsiString();
}

AnsiString TStrings::GetValues(const AnsiString& Name) const {
  const int index = IndexOfName(Name);
  if (index < 0) return AnsiString();
  const AnsiString text = Get(index);
  // IndexOfName returned this entry, so it has an "=" and strchr finds it. The value starts after
  // the first one: a=b=c gives b=c for a.
  return AnsiString(std::strchr(text.c_str(), '=') + 1);
}

void TStrings::SetValues(const AnsiString& Name, const AnsiString& Value) {
  const int index = IndexOfName(Name);
  if (Value.IsEmpty()) {
    if (index >= 0) Delete(index);
    return;
  }
  const AnsiString line = Name + AnsiString("=") + Value;
  if (index >= 0)
    Put(index, line);
  else
    Add(line);
}

AnsiString TStrings::GetText() const {
  AnsiString text;
  for (int i = 0; i < GetCount(); ++i) text += Get(i) + AnsiString("\r\n");
  return text;
}

void TStrings::SetText(const AnsiString& Text) {
  BeginUpdate();
  try {
    Clear();
    // An embedded NUL ends the text, as for the VCL.
    const char* p = Text.c_str();
    while (*p) {
      const char* start = p;
      while (*p && *p != '\r' && *p != '\n') ++p;
      Add(AnsiString(start, static_cast<int>(p - start)));
      // Testing CR and then LF takes a CR LF pair as one break, while two pairs in a row give an
      // empty text. A break at the very end adds no further text.
      if (*p == '\r') ++p;
      if (*p == '\n') ++p;
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

AnsiString TStrings::GetCommaText() const {
  const int count = GetCount();
  // Without the quotes a single empty text would look the same as an empty list.
  if (count == 1 && Get(0).IsEmpty()) return AnsiString("\"\"");
  std::string out;
  for (int i = 0; i < count; ++i) {
    const AnsiString s = Get(i);
    if (i > 0) out += ',';
    out += NeedsQuotes(s) ? Quoted(s) : std::string(s.c_str());
  }
  return AnsiString(out.data(), static_cast<int>(out.size()));
}

void TStrings::SetCommaText(const AnsiString& Text) {
  BeginUpdate();
  try {
    Clear();
    const char* p = Text.c_str();
    while (IsSpace(*p)) ++p;
    while (*p) {
      std::string item;
      if (*p == '"') {
        ++p;
        while (*p) {
          if (*p == '"') {
            // A doubled quote stands for one quote in the text; a single one closes the item.
            if (p[1] != '"') {
              ++p;
              break;
            }
            ++p;
          }
          item += *p++;
        }
      } else {
        while (static_cast<unsigned char>(*p) > ' ' && *p != ',') item += *p++;
      }
      Add(AnsiString(item.data(), static_cast<int>(item.size())));
      while (IsSpace(*p)) ++p;
      // Blanks alone also separate items, so a b,c gives three. One comma is taken at a time, so
      // a,,b gives an empty text in the middle.
      if (*p == ',') {
        do
          ++p;
        while (IsSpace(*p));
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::BeginUpdate() {
  // Called before the count rises, so that a descendant that checks the count can still announce
  // the change.
  if (m_UpdateCount == 0) SetUpdateState(true);
  ++m_UpdateCount;
}

void TStrings::EndUpdate() {
  // The count is back at 0 before the call, and an EndUpdate without a BeginUpdate is ignored.
  if (m_UpdateCount > 0 && --m_UpdateCount == 0) SetUpdateState(false);
}

void TStrings::LoadFromStream(TStream* Stream) {
  // Loads from the stream's current position to its end, without rewinding first.
  const std::int64_t size = Stream->GetSize() - Stream->GetPosition();
  std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (!bytes.empty()) Stream->ReadBuffer(&bytes[0], static_cast<int>(bytes.size()));
  SetText(AnsiString(bytes.data(), static_cast<int>(bytes.size())));
}

void TStrings::SaveToStream(TStream* Stream) const {
  const AnsiString text = GetText();
  Stream->WriteBuffer(text.c_str(), text.Length());
}

void TStrings::LoadFromFile(const AnsiString& FileName) {
  TFileStream file(FileName, fmOpenRead);
  LoadFromStream(&file);
}

void TStrings::SaveToFile(const AnsiString& FileName) const {
  TFileStream file(FileName, fmCreate);
  SaveToStream(&file);
}

void TStrings::SetUpdateState(bool Updating) {}

int TStrings::CompareStrings(const AnsiString& S1, const AnsiString& S2) const {
  return Sysutils::AnsiCompareText(S1, S2);
}

void TStrings::IndexError(int Index) const { throw EStringListError(ListIndexErrorText(Index)); }

}  // namespace Classes
