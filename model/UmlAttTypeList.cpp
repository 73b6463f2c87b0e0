// The type list document (KWL): its writer, its reader and the operations
// built on them.
#include "model/UmlAttTypeList.h"

#include <deque>
#include <memory>

#include "controls/ControlTypes.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "forms/main/MouseCursor.h"
#include "model/DocumentReading.h"
#include "model/DocumentWriting.h"
#include "model/DocumentXml.h"
#include "model/ModelFailure.h"
#include "model/UmlAttType.h"
#include "model/uUmlSaveFunction.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"

namespace TUML {

using DocumentReading::Fail;
using DocumentReading::Narrow;
using DocumentReading::Wide;

const AnsiString g_UmlAttTypeListClassName("CUmlAttTypeList");

namespace {

const wchar_t kTypeListRoot[] = L"UmlTypeList";
const wchar_t kTypeElement[] = L"Type";
const wchar_t kImpName[] = L"ImpName";
const wchar_t kComment[] = L"Comment";
const wchar_t kTypeListVersion[] = L"1.00";

}  // namespace

// Binds the container to this list and to the element class; SaveToXMLDocument relies on that
// class when it casts what the container finds.
CUmlAttTypeList::CUmlAttTypeList() : _types(this, g_UmlAttTypeClassName) {}

// The container is constructed with this list rather than the source, so the cloned types are tied
// to the copy.
CUmlAttTypeList::CUmlAttTypeList(const CUmlAttTypeList& other) : CUmlObject(other), _types(this, other._types) {}

CUmlAttTypeList& CUmlAttTypeList::operator=(const CUmlAttTypeList& other) {
  if (this == &other) return *this;
  CUmlObject::operator=(other);
  _types = other._types;
  return *this;
}

CUmlAttTypeList::~CUmlAttTypeList() = default;

CUmlObject* CUmlAttTypeList::Clone() const { return new CUmlAttTypeList(*this); }

AnsiString CUmlAttTypeList::GetClassName() const { return g_UmlAttTypeListClassName; }

void CUmlAttTypeList::ClearAllData(const CPrjDataID&) {}

void CUmlAttTypeList::DoAddAllData(const CPrjDataID&) {}

void CUmlAttTypeList::ClearFileName() {
  _fileName = AnsiString();
  SetModified(true);
  SetOwnerModified();
}

// Fills the root of a document that the caller has made; SaveToFile and SaveToXML both go through
// here, so the two forms cannot differ. Neither the file name nor the modified state is touched.
bool CUmlAttTypeList::SaveToXMLDocument(zx::CXmlDocument& doc, AnsiString&) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlAttTypeList::SaveToXMLDocument");
  try {
    zx::CXmlElement& root = doc.m_root;
    root.SetName(kTypeListRoot);
    root.SetAttValue(DocumentXml::kName, Wide(GetName()));
    root.SetAttValue(DocumentXml::kVer, kTypeListVersion);

    // The names are gathered first and then looked up one by one. Each comes from the same
    // container a moment earlier, which is why the result of Find is used without a null check.
    std::deque<AnsiString> names;
    _types.GetNameList(names);
    // One element serves for all types, which relies on PushBack storing a copy. Each pass must
    // set all three attributes, or a type would be written with its predecessor's text.
    zx::CXmlElement element(nullptr);
    element.SetName(kTypeElement);
    for (const AnsiString& name : names) {
      const auto* pType = static_cast<const CUmlAttType*>(_types.Find(name));
      element.SetAttValue(DocumentXml::kName, Wide(pType->GetName()));
      element.SetAttValue(kImpName, Wide(pType->_impName));
      element.SetAttValue(kComment, Wide(pType->_comment));
      root.m_childList.PushBack(element);
    }
    return true;
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return false;
  }
}

// Shared last step of both loaders, which reset the list before they call it. Types are added to
// what the list already holds, so a direct caller that wants only the document's types has to
// start with an empty list.
bool CUmlAttTypeList::LoadFromXMLDocument(zx::CXmlDocument& doc, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlAttTypeList::LoadFromXMLDocument");
  try {
    DocumentReading::FailOnParseErrors(doc, errorText, scope.GetFunction());
    // Must come before the attributes are read: the texts taken below, comments above all, are
    // copied with the line ends they have at that moment.
    doc.ConvertReturnCode(L"\r\n");
    const zx::CXmlElement& root = doc.m_root;
    if (root.GetName() != kTypeListRoot) Fail(errorText, "ルートエレメントの名称が不正です(%s)", root.GetName());
    const zelstr::CZelStrW version = root.GetAttValue(DocumentXml::kVer);
    // Refuses only versions that sort after the one written here: "1.01" fails, while "1.00" and
    // "0.90" pass.
    if (zelstr::CZelStrW(kTypeListVersion) < version) Fail(errorText, "バージョン番号が不正です(%s)", version);
    SetName(Narrow(root.GetAttValue(DocumentXml::kName)));

    for (const zx::CXmlElement* pElement = root.GetFirstChildElement(kTypeElement); pElement;
         pElement = pElement->GetNextElement(kTypeElement)) {
      // A new object for each element, gone at the end of the pass, so the list depends on Add
      // keeping a clone of its own.
      CUmlAttType type;
      type.SetName(Narrow(pElement->GetAttValue(DocumentXml::kName)));
      type._impName = Narrow(pElement->GetAttValue(kImpName));
      type._comment = Narrow(pElement->GetAttValue(kComment));
      _types.Add(type);
    }

    // Reached only when every element has been read. The list then matches its source and counts
    // as unmodified, while its owner is told of a change.
    SetModified(false);
    SetOwnerModified();
    return true;
  } catch (...) {
    // Replaces whatever errorText held with the exception's text. The name and the types read
    // before the failure stay in the list.
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

// Works in the order check, build, write, and only then updates the list's own state, so each
// early return leaves file name and modified flag as they were. The unnamed last argument has no
// influence here.
bool CUmlAttTypeList::SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlAttTypeList::SaveToFile");
  try {
    // Lives until the function is left, by an early return or an exception as well.
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    if (fileName.IsEmpty()) {
      errorText = "ファイル名の指定が無い";
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    zx::CXmlDocument doc = MakeUmlSaveDocument();
    if (!SaveToXMLDocument(doc, errorText)) {
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    // A list whose file was not written keeps the name it had, so the
    // project never lists a file that is not there.
    if (!DocumentWriting::WriteFile(doc, fileName, errorText, scope.GetFunction())) return false;
    _fileName = fileName;
    // The list itself is now in step with its file; the owner is still marked, since the file name
    // it refers to may have changed.
    SetModified(false);
    SetOwnerModified();
    return true;
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return false;
  }
}

// The old content is given up before the file is parsed, so a failed read does not bring it back.
bool CUmlAttTypeList::LoadFromFile(const AnsiString& fileName, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlAttTypeList::LoadFromFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    *this = CUmlAttTypeList();
    // Set after the reset, which replaces the list's state, and before the parse, so that the path
    // is kept even if parsing throws.
    _fileName = fileName;
    const auto doc = DocumentReading::Parsed(zx::CParse::ParseForFile(zelstr::CZelStr(fileName)));
    // Failures inside this call are caught there and come back as false with errorText filled; the
    // catch below serves the steps before it.
    return LoadFromXMLDocument(*doc, errorText);
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

// Same document as SaveToFile, but as text in memory: the file name and the modified flag stay as
// they are.
bool CUmlAttTypeList::SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlAttTypeList::SaveToXML");
  try {
    zx::CXmlDocument doc = MakeUmlSaveDocument();
    if (!SaveToXMLDocument(doc, errorText)) {
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    // Assigned only after the document is complete, so a failure while filling it leaves the
    // caller's text unchanged.
    xml = DocumentWriting::Source(doc);
    return true;
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return false;
  }
}

bool CUmlAttTypeList::LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlAttTypeList::LoadFromXML");
  try {
    // A copy, not a reference, because the reset that follows assigns over the whole list. It is
    // put back before parsing, so a failed parse keeps it too.
    const AnsiString fileName = _fileName;
    *this = CUmlAttTypeList();
    _fileName = fileName;
    const auto doc = DocumentReading::Parsed(zx::CParse::ParseForBuf(xml));
    return LoadFromXMLDocument(*doc, errorText);
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

}  // namespace TUML
