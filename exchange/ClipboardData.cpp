#include "exchange/ClipboardData.h"

#include <new>
#include <stdexcept>

#include "Clipbrd.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "model/UmlData.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParseErrorList.h"

namespace TUML {

const wchar_t kCBApplicationType[] = L"Brantis";
const wchar_t kCBDataTypeUmlTypeList[] = L"UmlTypeList";
const wchar_t kCBDataTypeUmlObjList[] = L"UmlObjList";
const wchar_t kCBDataTypeUmlClassModelList[] = L"UmlClassModelList";
const char kCBDataRefused[] = "クリップボードデータが異常です";

namespace {

const char kReadFunction[] = "ReadClipboardData";

zelstr::CZelStr Narrow(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

}  // namespace

void RefuseClipboardData(const char* file, int line, const char* function, const char* text) {
  zel::PutLogEntry(file, line, function, "%s", text);
  throw std::runtime_error(kCBDataRefused);
}

std::unique_ptr<zx::CXmlElement> NewClipboardData(int version, const wchar_t* dataType) {
  auto root = std::make_unique<zx::CXmlElement>(nullptr);
  root->SetName(L"ClipboardData");
  zx::CXmlAttribute versionText(nullptr);
  versionText.FromInt(version);
  root->AddAtt(L"Version", versionText.m_value);
  root->AddAtt(L"ApplicationType", kCBApplicationType);
  root->AddAtt(L"DataType", dataType);
  auto child = std::make_unique<zx::CXmlElement>(nullptr);
  child->SetName(dataType);
  root->m_childList.PushBack(std::move(child));
  return root;
}

namespace {

bool LogClipboardDataTooLarge(std::size_t size, const char* function) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "クリップボードデータが大きすぎる(%zu バイト)", size);
  return false;
}

// The text as a UTF-16 block under the bound.
bool ClipboardTextBlock(zx::TXmlStrBuf& buffer, Clipbrd::HGLOBAL& block, const char* function) {
  const zelstr::CZelStrW text = buffer.ToString();
  // Units, not characters: a character beyond U+FFFF takes two.
  const std::size_t size = Clipbrd::WideTextBlockSize(text.c_str(), static_cast<std::size_t>(text.Length()));
  if (size > kMaxClipboardDataBytes) return LogClipboardDataTooLarge(size, function);
  block = Clipbrd::MakeWideTextBlock(text.c_str(), static_cast<std::size_t>(text.Length()));
  return true;
}

bool LogClipboardNoMemory(const char* function) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "クリップボードデータのメモリ確保に失敗");
  return false;
}

}  // namespace

bool MakeClipboardDataBlock(const zx::CXmlElement& root, Clipbrd::HGLOBAL& block, const char* function) {
  try {
    zx::TXmlStrBuf buffer;
    root.GetSource(buffer);
    return ClipboardTextBlock(buffer, block, function);
  } catch (const std::bad_alloc&) {
    return LogClipboardNoMemory(function);
  }
}

bool MakeClipboardDataBlock(const zx::CXmlElement& root,
                            const std::function<bool(const TClipboardItemSink&)>& writeItems,
                            Clipbrd::HGLOBAL& block, const char* function) {
  try {
    const zx::CXmlElement& list = *root.GetFirstChildElement();
    auto made = std::make_unique<Clipbrd::TGlobalBlock>();
    // Each piece goes into the block as soon as it is written: the whole
    // text is never held a second time as UTF-32.
    const auto put = [&made](zx::TXmlStrBuf& piece) {
      const zelstr::CZelStrW& text = piece.ToString();
      Clipbrd::AppendWideText(*made, text.c_str(), static_cast<std::size_t>(text.Length()));
    };
    zx::TXmlStrBuf head;
    root.AppendTagStart(head);
    head.Append(L">");
    list.AppendTagStart(head);
    put(head);
    bool empty = true;
    const bool written = writeItems([&](const zx::CXmlElement& item) {
      zx::TXmlStrBuf piece;
      if (empty) piece.Append(L">");
      empty = false;
      item.GetSource(piece);
      put(piece);
    });
    if (!written) return false;
    zx::TXmlStrBuf tail;
    if (empty)
      tail.Append(L"/>");
    else
      list.AppendEndTag(tail);
    root.AppendEndTag(tail);
    put(tail);
    made->push_back(0);
    made->push_back(0);
    if (made->size() > kMaxClipboardDataBytes) return LogClipboardDataTooLarge(made->size(), function);
    block = std::move(made);
    return true;
  } catch (const std::bad_alloc&) {
    return LogClipboardNoMemory(function);
  }
}

std::unique_ptr<zx::CXmlElement> ReadClipboardData(const Clipbrd::TGlobalBlock& block) {
  zelstr::CZelStr text;
  if (block.size() > kMaxClipboardDataBytes) {
    text.Format("クリップボードデータが大きすぎる(%zu バイト)", block.size());
    RefuseClipboardData(__FILE__, __LINE__, kReadFunction, text.c_str());
  }
  std::size_t units = 0;
  switch (Clipbrd::WideTextUnits(block, units)) {
    case Clipbrd::TWideTextFault::OddSize:
      text.Format("クリップボードデータの大きさが奇数(%zu バイト)", block.size());
      RefuseClipboardData(__FILE__, __LINE__, kReadFunction, text.c_str());
    case Clipbrd::TWideTextFault::NoTerminator:
      RefuseClipboardData(__FILE__, __LINE__, kReadFunction, "クリップボードデータに終端がない");
    case Clipbrd::TWideTextFault::None:
      break;
  }
  // Decoded straight into the parser's text: a payload may be millions of units.
  zelstr::CZelStrW wide;
  if (units > 0) {
    wchar_t* out = wide.SetLengthUnfilled(static_cast<int>(units));
    wide.SetLength(static_cast<int>(Clipbrd::DecodeWideText(block, units, out)));
  }
  auto root = std::make_unique<zx::CXmlElement>(nullptr);
  zx::CParseErrorList errors;
  const bool parsed = root->ParseFromMemory(wide, &errors);
  for (int i = errors.GetCount() - 1; i >= 0; --i)
    zel::PutLogEntry(__FILE__, __LINE__, kReadFunction, "%s", Narrow(errors.GetAt(i).MakeErrMsg()).c_str());
  if (!parsed) RefuseClipboardData(__FILE__, __LINE__, kReadFunction, "XMLのパースに失敗");
  root->ConvertReturnCode(L"\r\n");
  if (!(root->GetName() == L"ClipboardData")) {
    text.Format("エレメント名=%s", Narrow(root->GetName()).c_str());
    RefuseClipboardData(__FILE__, __LINE__, kReadFunction, text.c_str());
  }
  const zelstr::CZelStrW applicationType = root->GetAttValue(L"ApplicationType");
  if (!(applicationType == kCBApplicationType)) {
    text.Format("データ形式が違う(ApplicationType=%s)", Narrow(applicationType).c_str());
    RefuseClipboardData(__FILE__, __LINE__, kReadFunction, text.c_str());
  }
  return root;
}

std::unique_ptr<zx::CXmlElement> ReadClipboardFormat(unsigned int format) {
  const Clipbrd::HGLOBAL block = Clipboard()->GetAsHandle(format);
  return block ? ReadClipboardData(*block) : nullptr;
}

const zx::CXmlElement& CheckClipboardDataHeader(const zx::CXmlElement& root, const wchar_t* dataType, int version,
                                                const char* function) {
  zelstr::CZelStr text;
  const zelstr::CZelStr type = Narrow(root.GetAttValue(L"DataType"));
  if (type != Narrow(dataType)) {
    text.Format("データ形式が違う(DataType=%s)", type.c_str());
    RefuseClipboardData(__FILE__, __LINE__, function, text.c_str());
  }
  const int read = root.GetAtt(L"Version").ToInt();
  if (read != version) {
    text.Format("バージョン=%d", read);
    RefuseClipboardData(__FILE__, __LINE__, function, text.c_str());
  }
  const zx::CXmlElement* child = root.GetFirstChildElement(dataType);
  if (!child) {
    text.Format("%sエレメントの取得に失敗", Narrow(dataType).c_str());
    RefuseClipboardData(__FILE__, __LINE__, function, text.c_str());
  }
  return *child;
}

void VisitClipboardObjects(const zx::CXmlElement& list, const char* function,
                           const std::function<void(const zx::CXmlElement&, CUmlData&)>& visit) {
  // By position: a walk from sibling to sibling searches the list at every step.
  for (const zx::CXmlBaseObject* node : list.m_childList.m_list) {
    if (node->GetClassType() != zx::xctElement) continue;
    const auto& element = static_cast<const zx::CXmlElement&>(*node);
    if (!(element.m_name == L"GeneralPropertyData")) continue;
    CUmlData data;
    if (!data.RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(element))))
      RefuseClipboardData(__FILE__, __LINE__, function, "XMLからCUmlDataの作成失敗");
    visit(element, data);
  }
}

}  // namespace TUML
