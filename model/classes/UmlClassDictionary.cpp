/*
 * Keeps three text lists beside the class models of a dictionary and carries them through copying,
 * saving and loading. One table names the element and attribute of each list, and
 * SaveAdditionalInfo and LoadAdditionalInfo both walk it, so what one writes the other looks for.
 * Resetting goes through the assignment operator, which makes that operator part of the reset.
 */
#include "model/classes/UmlClassDictionary.h"

#include <stdexcept>

#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

const AnsiString g_UmlClassDictionaryClassName = "CUmlClassDictionary";

namespace {

// One list in "DicInfo": its child element, the attribute holding an entry,
// and whether entries must be free of control characters.
struct ListItem {
  const wchar_t* element;
  const wchar_t* attribute;
  // A pointer to member, so one constant table serves every dictionary; this->* applies it to the
  // one at hand.
  std::deque<AnsiString> CUmlClassDictionary::*list;
  bool plainText;
};

// Lists are saved in this order. The element and attribute names are the stored format: after
// renaming one, entries in existing files would no longer be found.
const ListItem kLists[] = {
    {L"InputList", L"Path", &CUmlClassDictionary::_inputList, true},
    {L"IncludeList", L"Path", &CUmlClassDictionary::_includeList, true},
    {L"NoOutputClassList", L"ClassName", &CUmlClassDictionary::_noOutputClassList, false},
};

}  // namespace

CUmlClassDictionary::CUmlClassDictionary() : CUmlDictionaryBase(DrawObjectType::CUmlClassModel) {}

// Each list has to be named here and in operator=. One left out here would be empty in a Clone;
// one left out there would survive ResetToDefault.
CUmlClassDictionary::CUmlClassDictionary(const CUmlClassDictionary& other)
    : CUmlDictionaryBase(other),
      _inputList(other._inputList),
      _includeList(other._includeList),
      _noOutputClassList(other._noOutputClassList) {}

CUmlClassDictionary& CUmlClassDictionary::operator=(const CUmlClassDictionary& other) {
  if (this == &other) return *this;
  CUmlDictionaryBase::operator=(other);
  _inputList = other._inputList;
  _includeList = other._includeList;
  _noOutputClassList = other._noOutputClassList;
  return *this;
}

CUmlClassDictionary::~CUmlClassDictionary() = default;

CUmlObject* CUmlClassDictionary::Clone() const { return new CUmlClassDictionary(*this); }

AnsiString CUmlClassDictionary::GetClassName() const { return g_UmlClassDictionaryClassName; }

zelstr::CZelStrW CUmlClassDictionary::GetVersion() const { return L"1.1"; }

zelstr::CZelStrW CUmlClassDictionary::GetType() const {
  return zelstr::CZelStrW(zelstr::CZelStr(GetClassName()));
}

bool CUmlClassDictionary::SaveAdditionalInfo(zx::CXmlElement& dicInfo) {
  for (const ListItem& item : kLists) {
    for (const AnsiString& entry : this->*item.list) {
      zx::CXmlElement child(nullptr);
      child.SetName(item.element);
      child.SetAttValue(item.attribute, zelstr::CZelStrW(zelstr::CZelStr(entry)));
      dicInfo.m_childList.PushBack(child);
    }
  }
  return true;
}

// Entries are appended without clearing the lists first, so loading into a filled dictionary adds
// to it. Nothing is rolled back on the exception: entries read before the refused one stay.
bool CUmlClassDictionary::LoadAdditionalInfo(const zx::CXmlElement& dicInfo) {
  for (const ListItem& item : kLists) {
    for (const zx::CXmlElement* pChild = dicInfo.GetFirstChildElement(item.element); pChild;
         pChild = pChild->GetNextElement(item.element)) {
      const AnsiString entry = zelstr::CZelStr(pChild->GetAttValue(item.attribute));
      if (item.plainText && HasControlCharacter(entry)) {
        zelstr::CZelStr text;
        text.Format("パスに制御文字が含まれています(%s)", entry.c_str());
        throw std::runtime_error(text.c_str());
      }
      (this->*item.list).push_back(entry);
    }
  }
  return true;
}

void CUmlClassDictionary::ResetToDefault() { *this = CUmlClassDictionary(); }

zel::CSerializeIF* CUmlClassDictionary::CreateItem() const { return new CUmlClassModel; }

// The string is built with its length, so a zero byte inside the entry is tested too instead of
// ending the scan.
bool CUmlClassDictionary::HasControlCharacter(const AnsiString& entry) {
  // Shift-JIS trail bytes are never below 0x40, so bytes can be tested alone.
  for (const char c : std::string(entry.c_str(), entry.Length())) {
    // Where char is signed, a Shift-JIS byte such as 0x83 would be negative and count as below
    // 0x20; the cast prevents that. A tab (0x09) is refused, a blank (0x20) passes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace TUML
