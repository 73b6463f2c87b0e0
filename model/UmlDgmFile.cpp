// The diagram file (KWD): its writer, its reader and the operations and
// loaders built on them.
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "controls/ControlTypes.h"
#include "Dialogs.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "drawing/SavedDiagramCheck.h"
#include "forms/main/MouseCursor.h"
#include "model/DocumentReading.h"
#include "model/DocumentWriting.h"
#include "model/DocumentXml.h"
#include "model/ModelFailure.h"
#include "model/UmlActivityDgm.h"
#include "model/UmlClassDgm.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"
#include "model/UmlUseCaseDgm.h"
#include "model/uUmlSaveFunction.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"

namespace TUML {

using DocumentReading::Fail;
using DocumentReading::FailOnParseErrors;
using DocumentReading::Narrow;
using DocumentReading::ParsedAsRead;
using DocumentReading::Wide;

namespace {

const wchar_t kDgmRoot[] = L"DgmSaveData";
const wchar_t kValue[] = L"Value";

// The numeric page-setup items after the two 8-bit ones, in file order,
// with the range each can take: magnification in percent, sheets across
// and down, the paper's code (looked up, never computed with), margins in mm.
const struct {
  const wchar_t* item;
  std::int32_t zel::CPrintPageSetup::*field;
  std::int32_t min, max;
} kPageNumbers[] = {
    {L"PS_Magnification", &zel::CPrintPageSetup::_magnification, 1, 1000},
    {L"PS_PageNumHol", &zel::CPrintPageSetup::_pageNumHol, 1, 100},
    {L"PS_PageNumVer", &zel::CPrintPageSetup::_pageNumVer, 1, 100},
    {L"PS_PageSize", &zel::CPrintPageSetup::_pageSize, INT32_MIN, INT32_MAX},
    {L"PS_MarginHeader", &zel::CPrintPageSetup::_marginHeader, 0, 1000},
    {L"PS_MarginFooter", &zel::CPrintPageSetup::_marginFooter, 0, 1000},
    {L"PS_MarginTop", &zel::CPrintPageSetup::_marginTop, 0, 1000},
    {L"PS_MarginBottom", &zel::CPrintPageSetup::_marginBottom, 0, 1000},
    {L"PS_MarginLeft", &zel::CPrintPageSetup::_marginLeft, 0, 1000},
    {L"PS_MarginRight", &zel::CPrintPageSetup::_marginRight, 0, 1000},
};

// The items of the header and footer cells, by what they hold, row
// (header, footer) and side (L, C, R), named once for every document.
enum ECellItem { kCellText, kCellFontName, kCellFontSize };

const zelstr::CZelStrW& CellItem(ECellItem item, int row, int side) {
  static const std::vector<zelstr::CZelStrW> names = [] {
    std::vector<zelstr::CZelStrW> made;
    for (const wchar_t* prefix : {L"PS_Str", L"PS_FontName", L"PS_FontSize"})
      for (const wchar_t* rowName : {L"Header", L"Footer"})
        for (const wchar_t* sideName : {L"L", L"C", L"R"}) made.push_back(zelstr::CZelStrW(prefix) + rowName + sideName);
    return made;
  }();
  return names[static_cast<std::size_t>((item * 2 + row) * 3 + side)];
}

zelstr::CZelStrW WideNumber(std::int32_t n) { return zelstr::CZelStrW(zelstr::CZelStr(n)); }

// An attribute read as a number, like strtol with base 0.
std::int32_t IntAtt(const zx::CXmlElement& element, const wchar_t* name) { return element.GetAtt(name).ToInt(); }

void CheckRoot(const zx::CXmlDocument& doc, AnsiString& errorText) {
  if (doc.m_root.GetName() != kDgmRoot) Fail(errorText, "ルートエレメントの名称が不正です(%s)", doc.m_root.GetName());
}

const zx::CXmlElement& Required(const zx::CXmlElement& parent, const wchar_t* name, AnsiString& errorText) {
  const zx::CXmlElement* pElement = parent.GetFirstChildElement(name);
  if (!pElement) Fail(errorText, "エレメントが見つかりません(%s)", name);
  return *pElement;
}

// A child element of a list, holding one attribute.
class CItemWriter {
 public:
  explicit CItemWriter(zx::CXmlElement& parent) : _parent(parent) {}
  zx::CXmlElement& Add(const zelstr::CZelStrW& name) {
    zx::CXmlElement item(nullptr);
    item.SetName(name);
    return *_parent.m_childList.PushBack(item);
  }
  void Add(const zelstr::CZelStrW& name, const wchar_t* att, const zelstr::CZelStrW& value) {
    Add(name).SetAttValue(att, value);
  }

 private:
  zx::CXmlElement& _parent;
};

void WritePageSetup(CItemWriter& items, const zel::CPrintPageSetup& setup) {
  items.Add(L"PS_Orientation", kValue, WideNumber(setup._orientation));
  items.Add(L"PS_ZoomType", kValue, WideNumber(setup._zoomType));
  for (const auto& number : kPageNumbers) items.Add(number.item, kValue, WideNumber(setup.*number.field));
  const auto cell = [&setup](int row, int side) -> const zel::CHeaderFooterInfo& {
    return row == 0 ? setup.Header(side) : setup.Footer(side);
  };
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) items.Add(CellItem(kCellText, row, i), kValue, Wide(cell(row, i)._text));
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) items.Add(CellItem(kCellFontName, row, i), kValue, Wide(cell(row, i)._fontName));
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) items.Add(CellItem(kCellFontSize, row, i), kValue, WideNumber(cell(row, i)._fontSize));
  items.Add(L"PS_PrintOrder", kValue, WideNumber(setup._printOrder));
}

// Reads an item's attribute when the item is there. The items are looked up
// by name, the first of each name, from one pass over the list: looking
// for each of the many items from the start costs more than the rest of a
// small document's reading.
class CItemReader {
 public:
  explicit CItemReader(const zx::CXmlElement& info) {
    for (const zx::CXmlBaseObject* pNode : info.m_childList.m_list) {
      if (pNode->GetClassType() != zx::xctElement) continue;
      const auto* pItem = static_cast<const zx::CXmlElement*>(pNode);
      _byName.emplace(Key(pItem->m_name), pItem);
    }
  }
  const zx::CXmlElement* Find(const zelstr::CZelStrW& name) const {
    const auto found = _byName.find(Key(name));
    return found == _byName.end() ? nullptr : found->second;
  }
  bool Text(const zelstr::CZelStrW& name, const wchar_t* att, AnsiString& out) const {
    const zx::CXmlElement* pItem = Find(name);
    if (pItem) out = Narrow(pItem->GetAttValue(att));
    return pItem != nullptr;
  }
  template <class T>
  bool Int(const zelstr::CZelStrW& name, const wchar_t* att, T& out) const {
    const zx::CXmlElement* pItem = Find(name);
    // 8-bit fields keep the low 8 bits.
    if (pItem) out = static_cast<T>(IntAtt(*pItem, att));
    return pItem != nullptr;
  }

 private:
  // The keys view the items' own names, which live as long as the list.
  static std::wstring_view Key(const zelstr::CZelStrW& name) {
    return std::wstring_view(name.c_str(), static_cast<std::size_t>(name.Length()));
  }
  std::unordered_map<std::wstring_view, const zx::CXmlElement*> _byName;
};

// A file without page-setup items reads empty header and footer texts, not
// the setup's own defaults.
zel::CPrintPageSetup ReadPageSetup(const CItemReader& items) {
  zel::CPrintPageSetup setup;
  items.Int(L"PS_Orientation", kValue, setup._orientation);
  items.Int(L"PS_ZoomType", kValue, setup._zoomType);
  for (const auto& number : kPageNumbers) items.Int(number.item, kValue, setup.*number.field);
  void (zel::CPrintPageSetup::*const rows[])(int, const zel::CHeaderFooterInfo&) = {&zel::CPrintPageSetup::SetHeader,
                                                                                   &zel::CPrintPageSetup::SetFooter};
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 3; ++i) {
      zel::CHeaderFooterInfo cell;
      items.Text(CellItem(kCellText, row, i), kValue, cell._text);
      items.Text(CellItem(kCellFontName, row, i), kValue, cell._fontName);
      items.Int(CellItem(kCellFontSize, row, i), kValue, cell._fontSize);
      (setup.*rows[row])(i, cell);
    }
  }
  items.Int(L"PS_PrintOrder", kValue, setup._printOrder);
  return setup;
}

// The element at index, out of its child list, where an empty element
// without a name takes its place: the list stays walkable until it goes.
zx::CXmlElement* TakeOut(zx::CXmlListContainer& list, unsigned index) {
  auto* pElement = static_cast<zx::CXmlElement*>(list.m_list[index]);
  list.m_list[index] = new zx::CXmlElement(&list);
  pElement->m_pParent = nullptr;
  return pElement;
}

// Parent loops and chains too deep are cut; a value out of its range or a
// connection line that no screen could rebuild refuses the whole diagram,
// naming it and the object.
void CheckObjects(CUmlObjectContainer& objects, const AnsiString& diagramName, AnsiString& errorText,
                  const char* function) {
  std::vector<TSavedObject> saved;
  saved.reserve(static_cast<std::size_t>(objects.Count()));
  for (int i = 0; i < objects.Count(); ++i) {
    auto& data = static_cast<CUmlData&>(objects.GetAt(i));
    saved.push_back({data.GetName(), &data.GetPropertyDataList()});
  }
  for (const AnsiString& id : CutHierarchyLoops(saved))
    zel::PutLogEntry(__FILE__, __LINE__, function, "親オブジェクトの循環か深すぎる階層を切り離した(DgmName=%s , ObjID=%s)",
                     diagramName.c_str(), id.c_str());
  TSavedObjectFault fault;
  if (FindValueFault(saved, fault) && FindConnectionFault(saved, fault)) return;
  zelstr::CZelStr text;
  text.Format("ダイアグラムを開けません(DgmName=%s , ObjID=%s)\n%s", diagramName.c_str(), fault.objectID.c_str(),
              fault.reason.c_str());
  Fail(errorText, AnsiString(text));
}

// The diagram's own numbers that reach the screen and the printing, each
// within the range its use can take: the size in virtual units as far as
// the objects' coordinates and sizes reach, the resolution that scales
// every font, the page setup's numbers and its cells' fonts. The zoom and
// the grid size reach the screen only through the window's fixed lists,
// which take any number.
void CheckInfoRanges(const CUmlDgmBase& diagram, AnsiString& errorText) {
  const auto check = [&](const zelstr::CZelStrW& item, std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value >= min && value <= max) return;
    zelstr::CZelStr text;
    text.Format("ダイアグラムを開けません(DgmName=%s)\nダイアグラム情報の値が範囲外です(%s=%d)：%d～%d です",
                diagram.GetName().c_str(), Narrow(item).c_str(), value, min, max);
    Fail(errorText, AnsiString(text));
  };
  check(L"DiagramWidth", diagram.GetDiagramWidth(), 0, 2 * kMaxCoordinate);
  check(L"DiagramHeight", diagram.GetDiagramHeight(), 0, 2 * kMaxCoordinate);
  check(L"DPI", diagram.GetDPI(), 1, 1200);
  const zel::CPrintPageSetup setup = diagram.GetPrintPageSetup();
  for (const auto& number : kPageNumbers) check(number.item, setup.*number.field, number.min, number.max);
  for (int i = 0; i < 3; ++i) {
    check(CellItem(kCellFontSize, 0, i), setup.Header(i)._fontSize, -kMaxFontSize, kMaxFontSize);
    check(CellItem(kCellFontSize, 1, i), setup.Footer(i)._fontSize, -kMaxFontSize, kMaxFontSize);
  }
}

CUmlDgmBase* NewDiagramOfType(const zelstr::CZelStrW& type) {
  if (type == g_UmlActivityDgmType) return new CUmlActivityDgm;
  if (type == g_UmlClassDgmType) return new CUmlClassDgm;
  if (type == g_UmlUseCaseDgmType) return new CUmlUseCaseDgm;
  return nullptr;
}

}  // namespace

// Data roots of the objects placed in a document that is about to be
// written: the document's text is that of copies of them, without the deep
// copies. They go back to where they were before the document goes, so
// the holder is declared after it.
class CLentDataRoots {
 public:
  CLentDataRoots() = default;
  CLentDataRoots(const CLentDataRoots&) = delete;
  CLentDataRoots& operator=(const CLentDataRoots&) = delete;
  ~CLentDataRoots() {
    if (!_pList) return;
    _pList->m_list.resize(0, nullptr);
    for (const auto& lent : _roots) lent.first->m_pParent = lent.second;
  }
  // Appends all roots to list, which must be empty and belong to the document.
  void Place(zx::CXmlListContainer& list, const CUmlObjectContainer& objects) {
    std::deque<AnsiString> names;
    objects.GetNameList(names);
    _roots.reserve(names.size());
    for (const AnsiString& name : names) {
      const CUmlData* pData = static_cast<const CUmlData*>(objects.Find(name));
      zx::CXmlElement* pRoot = const_cast<zx::CXmlElement*>(&pData->GetPropertyDataList().GetDataRoot());
      _roots.emplace_back(pRoot, pRoot->m_pParent);
    }
    _pList = &list;
    list.m_list.resize(static_cast<unsigned>(_roots.size()), nullptr);
    for (std::size_t i = 0; i < _roots.size(); ++i) {
      list.m_list[static_cast<unsigned>(i)] = _roots[i].first;
      _roots[i].first->m_pParent = &list;
    }
  }

 private:
  zx::CXmlListContainer* _pList = nullptr;
  std::vector<std::pair<zx::CXmlElement*, zx::CXmlBaseObject*>> _roots;
};

bool CUmlDgmBase::SaveToXMLDocument(zx::CXmlDocument& doc, AnsiString&) { return FillSaveDocument(doc, nullptr); }

bool CUmlDgmBase::FillSaveDocument(zx::CXmlDocument& doc, CLentDataRoots* pLent) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::SaveToXMLDocument");
  try {
    zx::CXmlElement& root = doc.m_root;
    root.SetName(kDgmRoot);
    root.SetAttValue(L"DgmType", GetDgmType());
    root.SetAttValue(DocumentXml::kName, Wide(GetName()));
    root.SetAttValue(L"Ver", GetVersion());

    CItemWriter rootItems(root);
    CItemWriter items(rootItems.Add(L"DgmInfo"));
    items.Add(L"FileName", DocumentXml::kName, Wide(_fileName));
    zx::CXmlElement& size = items.Add(L"DiagramSize");
    size.SetAttValue(L"DiagramWidth", WideNumber(_diagramWidth));
    size.SetAttValue(L"DiagramHeight", WideNumber(_diagramHeight));
    items.Add(L"PackageName", DocumentXml::kName, Wide(_packageName));
    items.Add(L"Zoom", kValue, WideNumber(_zoom));
    items.Add(L"CnctLineKind", kValue, WideNumber(_cnctLineKind));
    items.Add(L"GridSize", kValue, WideNumber(_gridSize));
    items.Add(L"GridFitFlag", kValue, _gridFitFlag ? L"true" : L"false");
    items.Add(L"DPI", kValue, WideNumber(_dpi));
    WritePageSetup(items, GetPrintPageSetup());
    items.Add(L"ExportBmpFilePath", kValue, Wide(_exportBmpFilePath));
    items.Add(L"ExportEmfFilePath", kValue, Wide(_exportEmfFilePath));

    zx::CXmlElement& objects = rootItems.Add(L"UmlObjList");
    if (pLent) {
      pLent->Place(objects.m_childList, _umlObjList);
      return true;
    }
    std::deque<AnsiString> names;
    _umlObjList.GetNameList(names);
    for (const AnsiString& name : names) {
      const CUmlData* pData = static_cast<const CUmlData*>(_umlObjList.Find(name));
      objects.m_childList.PushBack(pData->GetPropertyDataList().GetDataRoot());
    }
    return true;
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return false;
  }
}

bool CUmlDgmBase::LoadFromXMLDocument(const zx::CXmlDocument& doc, AnsiString& errorText) {
  return ReadDocument(doc, errorText, false);
}

bool CUmlDgmBase::ReadDocument(const zx::CXmlDocument& doc, AnsiString& errorText, bool takeObjects) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::LoadFromXMLDocument");
  try {
    FailOnParseErrors(doc, errorText, scope.GetFunction());
    CheckRoot(doc, errorText);
    const zx::CXmlElement& root = doc.m_root;
    if (takeObjects) DocumentReading::MakeCrLfInAttributes(const_cast<zx::CXmlElement&>(root));
    const zelstr::CZelStrW type = root.GetAttValue(L"DgmType");
    if (type != GetDgmType()) Fail(errorText, "ダイアグラムのタイプが不正です(%s)", type);
    const zelstr::CZelStrW version = root.GetAttValue(L"Ver");
    if (GetVersion() < version)
      Fail(errorText, "未対応のバージョン(%s)のファイルです。\n最新の Brantis で読み込んでください。", version);
    SetName(Narrow(root.GetAttValue(DocumentXml::kName)));

    const zx::CXmlElement& info = Required(root, L"DgmInfo", errorText);
    if (takeObjects) DocumentReading::MakeCrLf(const_cast<zx::CXmlElement&>(info));
    ReadDgmInfo(info);
    CheckInfoRanges(*this, errorText);

    // Walked by position: finding each next element from the last one
    // would search the list for it, once per object of a large diagram.
    auto& objects = const_cast<zx::CXmlListContainer&>(Required(root, L"UmlObjList", errorText).m_childList);
    const zelstr::CZelStrW objectName(L"GeneralPropertyData");
    // At most one object a node.
    _umlObjList.Reserve(_umlObjList.Count() + static_cast<int>(objects.m_list.size()));
    for (unsigned i = 0; i < objects.m_list.size(); ++i) {
      const zx::CXmlBaseObject* pNode = objects.m_list[i];
      if (pNode->GetClassType() != zx::xctElement) continue;
      const auto& object = static_cast<const zx::CXmlElement&>(*pNode);
      if (!(object.m_name == objectName)) continue;
      std::unique_ptr<CUmlData> pData(new CUmlData);
      zx::CXmlElement* pElement = takeObjects ? TakeOut(objects, i) : new zx::CXmlElement(object);
      if (takeObjects) DocumentReading::MakeCrLf(*pElement);
      if (!pData->RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(pElement)))
        Fail(errorText, "CUmlDataをXMLから作成できませんでした");
      _umlObjList.Add(std::move(pData));
    }
    CheckObjects(_umlObjList, GetName(), errorText, scope.GetFunction());

    SetModified(false);
    SetOwnerModified();
    return true;
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

void CUmlDgmBase::ReadDgmInfo(const zx::CXmlElement& info) {
  const CItemReader items(info);
  items.Text(L"FileName", DocumentXml::kName, _fileName);
  if (const zx::CXmlElement* pSize = items.Find(L"DiagramSize")) {
    _diagramWidth = IntAtt(*pSize, L"DiagramWidth");
    _diagramHeight = IntAtt(*pSize, L"DiagramHeight");
  }
  items.Text(L"PackageName", DocumentXml::kName, _packageName);
  items.Int(L"Zoom", kValue, _zoom);
  if (items.Int(L"CnctLineKind", kValue, _cnctLineKind) && (_cnctLineKind < 1 || _cnctLineKind > 3))
    _cnctLineKind = 0;
  items.Int(L"GridSize", kValue, _gridSize);
  if (const zx::CXmlElement* pFlag = items.Find(L"GridFitFlag")) _gridFitFlag = pFlag->GetAttValue(kValue) == L"true";
  if (!items.Int(L"DPI", kValue, _dpi)) _dpi = GetScreenDPI();
  _printPageSetup = ReadPageSetup(items);
  items.Text(L"ExportBmpFilePath", kValue, _exportBmpFilePath);
  items.Text(L"ExportEmfFilePath", kValue, _exportEmfFilePath);
}

bool CUmlDgmBase::SaveToFile(const AnsiString& fileName, AnsiString& errorText, bool) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::SaveToFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    if (fileName.IsEmpty()) {
      errorText = "ファイル名の指定がありません";
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    // The file records the path it is written to; the document takes that
    // name only once the file is there.
    zx::CXmlDocument doc = MakeUmlSaveDocument();
    CLentDataRoots lent;
    const AnsiString previous = _fileName;
    _fileName = fileName;
    const bool filled = FillSaveDocument(doc, &lent);
    _fileName = previous;
    if (!filled) {
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    if (!DocumentWriting::WriteFile(doc, fileName, errorText, scope.GetFunction())) return false;
    _fileName = fileName;
    SetModified(false);
    SetOwnerModified();
    return true;
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return false;
  }
}

bool CUmlDgmBase::LoadFromFile(const AnsiString& fileName, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::LoadFromFile");
  try {
    zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
    ResetToDefault();
    _fileName = fileName;
    const std::unique_ptr<zx::CXmlDocument> doc = ParsedAsRead(zx::CParse::ParseForFile(zelstr::CZelStr(fileName)));
    const bool loaded = ReadDocument(*doc, errorText, true);
    // A moved or copied file, or one made elsewhere, stores another path:
    // the document belongs where it was read from.
    _fileName = fileName;
    return loaded;
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

bool CUmlDgmBase::SaveToXML(zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::SaveToXML");
  try {
    zx::CXmlDocument doc = MakeUmlSaveDocument();
    CLentDataRoots lent;
    if (!FillSaveDocument(doc, &lent)) {
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "%s", errorText.c_str());
      return false;
    }
    xml = DocumentWriting::Source(doc);
    return true;
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return false;
  }
}

bool CUmlDgmBase::LoadFromXML(const zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::LoadFromXML");
  try {
    const AnsiString fileName = _fileName;
    ResetToDefault();
    _fileName = fileName;
    const std::unique_ptr<zx::CXmlDocument> doc = ParsedAsRead(zx::CParse::ParseForBuf(xml));
    return ReadDocument(*doc, errorText, true);
  } catch (...) {
    errorText = CModelFailure(__FILE__, __LINE__, scope.GetFunction()).message;
    return false;
  }
}

CUmlDgmBase* CUmlDgmBase::LoadFromFileByAuto(AnsiString fileName, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::LoadFromFileByAuto");
  try {
    const std::unique_ptr<zx::CXmlDocument> doc = ParsedAsRead(zx::CParse::ParseForFile(zelstr::CZelStr(fileName)));
    CUmlDgmBase* pDiagram = ReadByAuto(*doc, errorText, true, true);
    if (pDiagram) pDiagram->_fileName = fileName;
    return pDiagram;
  } catch (...) {
    // Shown as the reader's own failures are, so that every failure of a
    // diagram file reaches the user once, from here.
    ShowMessage(CModelFailure(__FILE__, __LINE__, scope.GetFunction()).shown);
    return nullptr;
  }
}

CUmlDgmBase* CUmlDgmBase::LoadFromXMLByAuto(const zelstr::CZelStrW& xml, AnsiString& errorText) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::LoadFromXMLByAuto");
  try {
    const std::unique_ptr<zx::CXmlDocument> doc = ParsedAsRead(zx::CParse::ParseForBuf(xml));
    return ReadByAuto(*doc, errorText, true, false);
  } catch (...) {
    CModelFailure failure(__FILE__, __LINE__, scope.GetFunction());
    return nullptr;
  }
}

CUmlDgmBase* CUmlDgmBase::LoadFromXMLByAuto(const zx::CXmlDocument& doc, AnsiString& errorText) {
  return ReadByAuto(doc, errorText, false, false);
}

CUmlDgmBase* CUmlDgmBase::ReadByAuto(const zx::CXmlDocument& doc, AnsiString& errorText, bool takeObjects,
                                     bool showAll) {
  AutoFuncNameLogger scope(__FILE__, __LINE__, "CUmlDgmBase::LoadFromXMLByAuto");
  try {
    FailOnParseErrors(doc, errorText, scope.GetFunction());
    CheckRoot(doc, errorText);
    if (takeObjects) DocumentReading::MakeCrLfInAttributes(const_cast<zx::CXmlElement&>(doc.m_root));
    const zelstr::CZelStrW type = doc.m_root.GetAttValue(L"DgmType");
    std::unique_ptr<CUmlDgmBase> pDiagram(NewDiagramOfType(type));
    if (!pDiagram) Fail(errorText, "ダイアグラムタイプが不正(DgmType=%s)", type);
    if (!pDiagram->ReadDocument(doc, errorText, takeObjects)) {
      zel::PutLogEntry(__FILE__, __LINE__, scope.GetFunction(), "読み込み失敗");
      // Shown like the loader's own refusals, so that every failure of a
      // diagram file reaches the user once, from here.
      if (showAll) throw std::runtime_error(errorText.c_str());
      return nullptr;
    }
    return pDiagram.release();
  } catch (...) {
    ShowMessage(CModelFailure(__FILE__, __LINE__, scope.GetFunction()).shown);
    return nullptr;
  }
}

}  // namespace TUML
