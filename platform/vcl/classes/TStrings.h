#pragma once
#include "classes/TPersistent.h"
#include "system/AnsiString.h"

namespace Classes {

class TStream;

// A list of texts, each with an attached object pointer. Descendants keep the
// texts where they like (a string list in memory, a list box's items, a
// memo's lines) and implement the primitives; everything else is built on them.
class TStrings : public TPersistent {
 public:
  // The primitives. Indexes are 0-based.
  virtual AnsiString Get(int Index) const = 0;
  virtual int GetCount() const = 0;
  virtual System::TObject* GetObject(int Index) const;
  virtual void Put(int Index, const AnsiString& S);
  virtual void PutObject(int Index, System::TObject* AObject);
  virtual void Insert(int Index, const AnsiString& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;

  // The index of the new text.
  virtual int Add(const AnsiString& S);
  int AddObject(const AnsiString& S, System::TObject* AObject);
  void InsertObject(int Index, const AnsiString& S, System::TObject* AObject);
  void AddStrings(TStrings* Strings);
  void Assign(TPersistent* Source) override;
  virtual void Exchange(int Index1, int Index2);
  virtual void Move(int CurIndex, int NewIndex);
  // First index whose text equals S, ignoring case; -1 when none.
  virtual int IndexOf(const AnsiString& S) const;
  int IndexOfName(const AnsiString& Name) const;
  int IndexOfObject(System::TObject* AObject) const;
  bool Equals(const TStrings* Strings) const;

  // The properties Strings[], Objects[], Names[], Values[], Text, CommaText.
  AnsiString GetStrings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const AnsiString& S) { Put(Index, S); }
  AnsiString operator[](int Index) const { return Get(Index); }
  System::TObject* GetObjects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, System::TObject* AObject) { PutObject(Index, AObject); }
  // The part before the first "=" of a "name=value" text.
  AnsiString GetNames(int Index) const;
  AnsiString GetValues(const AnsiString& Name) const;
  // An empty value deletes the entry.
  void SetValues(const AnsiString& Name, const AnsiString& Value);
  // Each text followed by CR LF. Setting splits at CR, LF or CR LF.
  virtual AnsiString GetText() const;
  virtual void SetText(const AnsiString& Text);
  // Texts separated by commas; a text with blanks, control characters,
  // commas or quotes is quoted with doubled inner quotes.
  AnsiString GetCommaText() const;
  void SetCommaText(const AnsiString& Text);

  // Changes between the two calls are announced once (nestable).
  void BeginUpdate();
  void EndUpdate();
  int GetUpdateCount() const { return m_UpdateCount; }

  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream) const;
  void LoadFromFile(const AnsiString& FileName);
  void SaveToFile(const AnsiString& FileName) const;

 protected:
  // Called with true when the first BeginUpdate starts, false when the last
  // EndUpdate ends.
  virtual void SetUpdateState(bool Updating);
  // Case-insensitive unless a descendant says otherwise.
  virtual int CompareStrings(const AnsiString& S1, const AnsiString& S2) const;
  [[noreturn]] void IndexError(int Index) const;

 private:
  int m_UpdateCount = 0;
};

}  // namespace Classes

using Classes::TStrings;
