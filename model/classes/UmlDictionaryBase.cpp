// The dictionary document (KCD, KAD): its writer, its reader and the
// operations built on them.
#include "model/classes/UmlDictionaryBase.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

#include "controls/ControlTypes.h"
#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/LogEntry.h"
#include "base/refcnt/SerializeIF.h"
#include "forms/main/MouseCursor.h"
#include "model/DocumentReading.h"
#include "model/DocumentWriting.h"
#include "model/ModelFailure.h"
#include "model/classes/TextItemWriter.h"
#include "model/uUmlSaveFunction.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"

namespace TUML {

using DocumentReading::Fail;
using DocumentReading::Narrow;
using DocumentReading::Wide;

namespace {

// Written as the root's name and required by the loader, so changing it would make existing
// documents unreadable.
const wchar_t kDictionaryRoot[] = L"UmlDictionary";
const char kSaveFunction[] = "CUmlDictionaryBase::SaveToXMLDocument";

// Ends a write whose item failed; the failure is reported already.
struct CItemNotWritten {};
const wchar_t kModelData[] = L"ModelData";
const wchar_t kGeneralPropertyData[] = L"GeneralPropertyData";

const char kNotSerializable[] = "コンテナデータがシリアライズに対応していません";
const char kNotWritten[] = "シリアライズに失敗しました";

// An item that cannot be written ends the save, logged.
[[noreturn]] void FailItem(int line, const char* message) {
  zel::PutLogEntry(__FILE__, line, kSaveFunction, "%s", message);
  throw std::runtime_error(message);
}

zx::CXmlElement& AddChild(zx::CXmlElement& parent, const wchar_t* name) {
  // The returned reference is to the child as the list holds it, so callers fill it in place after
  // it has joined the tree.
  auto child = std::make_unique<zx::CXmlElement>(nullptr);
  child->SetName(name);
  return *parent.m_childList.PushBack(std::move(child));
}

// Written even when empty, so that the element always holds one text node.
void AddText(zx::CXmlElement& parent, const wchar_t* name, const AnsiString& text) {
  auto data = std::make_unique<zx::CXmlCData>(nullptr);
  data->m_text = Wide(text);
  AddChild(parent, name).m_childList.PushBack(std::move(data));
}

// Calls serialize with a handle on an element the document owns, which the
// handle lets go of afterwards: the item reads or fills the document's own
// element instead of a copy.
bool Lend(zx::CXmlElement& element, bool (zel::CSerializeIF::*serialize)(zel::CZelRefCnt<zx::CXmlElement*>),
          zel::CSerializeIF& item) {
  // Both ways out detach: without the one in the catch block, an exception from the item would
  // destroy the handle while it still refers to an element it does not own.
  zel::CZelRefCnt<zx::CXmlElement*> handle(&element);
  bool done;
  try {
    done = (item.*serialize)(handle);
  } catch (...) {
    handle.Detach();
    throw;
  }
  handle.Detach();
  return done;
}

void ReadText(const zx::CXmlElement& root, const wchar_t* name, AnsiString& out) {
  // A missing element leaves out untouched, so the dictionary keeps the value it had before the
  // load.
  if (const zx::CXmlElement* pElement = root.GetFirstChildElement(name)) out = Narrow(pElement->GetText());
}

}  // namespace

CUmlDictionaryBase::CUmlDictionaryBase(const AnsiString& itemClassName) : _items(this, itemClassName) {}

// The container is given this dictionary, not the source's, along with the items to copy.
CUmlDictionaryBase::CUmlDictionaryBase(const CUmlDictionaryBase& other)
    : CUmlObject(other), _items(this, other._items), _language(other._language), _note(other._note) {}

CUmlDictionaryBase& CUmlDictionaryBase::operator=(const CUmlDictionaryBase& other) {
  if (this == &other) return *this;
  CUmlObject::operator=(other);
  _items = other._items;
  _language = other._language;
  _note = other._note;
  return *this;
}

CUmlDictionaryBase::~CUmlDictionaryBase() = default;

// By default there is no extra data: true lets the save go on, and DicInfo is written without
// content.
bool CUmlDictionaryBase::SaveAdditionalInfo(zx::CXmlElement&) { return true; }

bool CUmlDictionaryBase::LoadAdditionalInfo(const zx::CXmlElement&) { return true; }

// Puts one item into the tree through CSerializeIF::ToXML, which fills the lent
// GeneralPropertyData element. An item without that interface, or one that answers false, throws,
// which ends the whole save in FillSaveDocument's catch block.
void CUmlDictionaryBase::WriteItem(CUmlObject& item, zx::CXmlElement& modelData) {
  auto* pItem = dynamic_cast<zel::CSerializeIF*>(&item);
  if (!pItem) FailItem(__LINE__, kNotSerializable);
  modelData.SetName(kModelData);
  zx::CXmlElement& data = AddChild(modelData, kGeneralPropertyData);
  if (!Lend(data, &zel::CSerializeIF::ToXML, *pItem)) FailItem(__LINE__, kNotWritten);
}

// Text counterpart of WriteItem: the item writes straight to buf through IWritableItem instead of
// CSerializeIF. The nesting, ModelData around GeneralPropertyData, must stay the same as there,
// because the loader reads both results.
void CUmlDictionaryBase::WriteItemSource(const CUmlObject& item, zx::TXmlStrBuf& buf) {
  const auto* pItem = dynamic_cast<const ClassItem::IWritableItem*>(&item);
  if (!pItem) FailItem(__LINE__, kNotSerializable);
  ClassItem::CTextItemWriter writer(buf);
  static const zelstr::CZelStrW kModelDataName(kModelData), kDataName(kGeneralPropertyData);
  writer.Open(kModelDataName);
  writer.Open(kDataName);
  // FailItem throws, so the elements stay unclosed after a failure; the caller must give up the
  // whole output, as SaveToFile does.
  if (!pItem->WriteItem(writer)) FailItem(__LINE__, kNotWritten);
  writer.Close();
  writer.Close();
}

bool CUmlDictionaryBase::SaveToXMLDocument(zx::CXmlDocument& doc, AnsiString& errorText) {
  return FillSaveDocument(doc, errorText, true);
}

// Builds the root attributes, then the items, DicInfo, Language and Note in that order.
// SaveToXMLDocument asks for the items too; SaveToFile leaves them out and supplies them as text
// while the document is written. After a failure doc may be partly filled.
bool CUmlDictionaryBase::FillSaveDocument(zx::CXmlDocument& doc, AnsiString& errorText, bool withItems) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, kSaveFunction);
  try {
    zx::CXmlElement& root = doc.m_root;
    root.SetName(kDictionaryRoot);
    root.SetAttValue(L"Name", Wide(GetName()));
    root.SetAttValue(L"Ver", GetVersion());
    root.SetAttValue(L"Type", GetType());

    if (withItems)
      for (int i = 0; i < _items.Count(); ++i) WriteItem(_items.GetAt(i), AddChild(root, kModelData));

    // Built apart and attached only after SaveAdditionalInfo has succeeded, so the filling must
    // come before the PushBack.
    zx::CXmlElement dicInfo(nullptr);
    dicInfo.SetName(L"DicInfo");
    if (!SaveAdditionalInfo(dicInfo)) throw std::runtime_error("ディクショナリの追加情報の保存に失敗");
    root.m_childList.PushBack(dicInfo);

    AddText(root, L"Language", _language);
    AddText(root, L"Note", _note);
    return true;
  } catch (...) {
    // The user is never shown an empty message.
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

// Checks parse errors, root name, version and type before changing any content, so a refused
// document leaves the dictionary's data as it was. A later failure does not undo the name and
// items already read.
bool CUmlDictionaryBase::LoadFromXMLDocument(const zx::CXmlDocument& doc, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDictionaryBase::LoadFromXMLDocument");
  try {
    DocumentReading::FailOnParseErrors(doc, errorText, scope.GetFunction());
    const zx::CXmlElement& root = doc.m_root;
    if (root.GetName() != kDictionaryRoot) Fail(errorText, "ルートエレメントの名称が不正です(%s)", root.GetName());
    const zelstr::CZelStrW version = root.GetAttValue(L"Ver");
    // A version equal to or below GetVersion() passes; only a newer one is refused.
    if (GetVersion() < version)
      Fail(errorText, "未対応のバージョン(%s)のファイルです。\n最新の Brantis で読み込んでください。", version);
    const zelstr::CZelStrW type = root.GetAttValue(L"Type");
    if (type != GetType()) Fail(errorText, "ディクショナリのクラス名が不正です(%s)", type);
    SetName(Narrow(root.GetAttValue(L"Name")));

    for (const zx::CXmlElement* pData = root.GetFirstChildElement(kModelData); pData;
         pData = pData->GetNextElement(kModelData)) {
      std::unique_ptr<zel::CSerializeIF> pItem(CreateItem());
      // The items only read the element they are lent.
      zx::CXmlElement* pProperties = const_cast<zx::CXmlElement*>(pData->GetFirstChildElement());
      // The first child element is taken whatever its name; a ModelData without one fails the load
      // just as a failing item does.
      if (!pProperties || !Lend(*pProperties, &zel::CSerializeIF::FromXML, *pItem))
        Fail(errorText, "モデルデータのシリアライズに失敗");
      if (!dynamic_cast<CUmlObject*>(pItem.get())) Fail(errorText, "CUmlObjectでなかった");
      // The same cast has just succeeded, so release cannot lose the item here; the container gets
      // the object through its CUmlObject base.
      _items.Add(std::unique_ptr<CUmlObject>(dynamic_cast<CUmlObject*>(pItem.release())));
    }

    // A document without DicInfo is accepted and leaves the additional data as it was.
    if (const zx::CXmlElement* pInfo = root.GetFirstChildElement(L"DicInfo"))
      if (!LoadAdditionalInfo(*pInfo)) throw std::runtime_error("ディクショナリの追加情報の読み込みに失敗しました");
    ReadText(root, L"Language", _language);
    ReadText(root, L"Note", _note);

    // Follows all the assignments, so the dictionary ends unmodified after a successful load while
    // its owner is marked.
    SetModified(false);
    SetOwnerModified();
    return true;
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

// Builds the document without items, then streams them in during the write. The file name and the
// modified state change only after the write has succeeded. The last parameter has no effect here.
bool CUmlDictionaryBase::SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDictionaryBase::SaveToFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    if (fileName.IsEmpty()) {
      errorText = "ファイル名の指定が無い";
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    zx::CXmlDocument doc = MakeUmlSaveDocument();
    if (!FillSaveDocument(doc, errorText, false)) return false;
    // The items go out one at a time, each made and let go in turn: a large
    // dictionary is never held whole as a tree.
    int next = 0;
    // Gives one item per call and answers false when none is left: for two items the calls give
    // true, true, false.
    const auto writeItem = [&](zx::TXmlStrBuf& buf) {
      if (next == _items.Count()) return false;
      try {
        WriteItemSource(_items.GetAt(next++), buf);
      } catch (...) {
        // The message is taken here, where the item's exception is still current. Throwing the
        // marker type then carries the failure out through doc.SaveToFile to its own handler, so
        // the outer catch block does not replace errorText.
        errorText = CModelFailure(__FILE__, __LINE__, kSaveFunction).message;
        throw CItemNotWritten();
      }
      return true;
    };
    bool written;
    try {
      written = doc.SaveToFile(zelstr::CZelStr(fileName), writeItem);
    } catch (const CItemNotWritten&) {
      return false;
    }
    // The project must never list a file that was not written.
    if (!written) {
      zelstr::CZelStr text;
      text.Format("ファイルの書き込みに失敗しました(%s)", fileName.c_str());
      errorText = text;
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    _fileName = fileName;
    SetModified(false);
    SetOwnerModified();
    return true;
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

bool CUmlDictionaryBase::LoadFromFile(const AnsiString& fileName, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDictionaryBase::LoadFromFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    // The old content goes before the file is parsed, so callers cannot count on it after a failed
    // load. The name is set second so that the reset cannot clear it.
    ResetToDefault();
    _fileName = fileName;
    const auto doc = DocumentReading::Parsed(zx::CParse::ParseForFile(zelstr::CZelStr(fileName)));
    return LoadFromXMLDocument(*doc, errorText);
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

// Unlike SaveToFile, this holds the whole tree, items included, in memory; xml is assigned only
// after the document is complete.
bool CUmlDictionaryBase::SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDictionaryBase::SaveToXML");
  try {
    zx::CXmlDocument doc = MakeUmlSaveDocument();
    if (!SaveToXMLDocument(doc, errorText)) return false;
    xml = DocumentWriting::Source(doc);
    return true;
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

bool CUmlDictionaryBase::LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDictionaryBase::LoadFromXML");
  try {
    // Copied out first, because ResetToDefault makes this a new dictionary and may drop the name.
    const AnsiString fileName = _fileName;
    ResetToDefault();
    _fileName = fileName;
    const auto doc = DocumentReading::Parsed(zx::CParse::ParseForBuf(xml));
    return LoadFromXMLDocument(*doc, errorText);
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

void CUmlDictionaryBase::ClearFileName() {
  _fileName = AnsiString();
  SetModified(true);
  SetOwnerModified();
}

void CUmlDictionaryBase::ClearAllData(const CPrjDataID& id) {
  ScreenUpdaterCollection* pUpdaters = DocumentReading::RequireUpdaters("CUmlDictionaryBase::ClearAllData");
  zel::bcb::CRedrawController<ScreenUpdaterCollection*> bracket(pUpdaters, false);
  std::deque<AnsiString> names;
  // The names are copied first, because the loop deletes from the container it would otherwise be
  // walking.
  _items.GetNameList(names);
  for (const AnsiString& name : names) {
    _items.Delete(name);
    // Told after the deletion, so the item is gone from the container when the windows react.
    pUpdaters->OnDeleteDicData(id, name);
  }
}

void CUmlDictionaryBase::DoAddAllData(const CPrjDataID& id) {
  ScreenUpdaterCollection* pUpdaters = DocumentReading::RequireUpdaters("CUmlDictionaryBase::DoAddAllData");
  zel::bcb::CRedrawController<ScreenUpdaterCollection*> bracket(pUpdaters, false);
  std::deque<AnsiString> names;
  _items.GetNameList(names);
  for (const AnsiString& name : names) pUpdaters->OnAddDicData(id, name);
}

}  // namespace TUML
