#include "exchange/ClipboardData.h"

#include <cstdint>
#include <cwchar>
#include <new>
#include <stdexcept>
#include <vector>

#include "Clipbrd.h"
#include "base/log/LogEntry.h"
#include "base/memory/LargePages.h"
#include "base/string/ZelStr.h"
#include "model/UmlData.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/XmlSource.h"
#include "xml/parser/CParseErrorList.h"
#include "xml/parser/ParseFromMemory.h"

namespace TUML {

const wchar_t kCBApplicationType[] = L"Brantis";
const wchar_t kCBDataTypeUmlTypeList[] = L"UmlTypeList";
const wchar_t kCBDataTypeUmlObjList[] = L"UmlObjList";
const wchar_t kCBDataTypeUmlClassModelList[] = L"UmlClassModelList";
const char kCBDataRefused[] = "クリップボードデータが異常です";

namespace {

const char kReadFunction[] = "ReadClipboardData";

zelstr::CZelStr Narrow(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

std::size_t UnitsLeft(const wchar_t* from, const wchar_t* end) { return static_cast<std::size_t>(end - from); }

// Whether a document type may stand before the root element of the parsed
// text: anything behind "<!" among the declaration and the processing
// instructions that come first.
bool MayHaveDocumentType(const wchar_t* p, const wchar_t* end) {
  while ((p = std::wmemchr(p, L'<', UnitsLeft(p, end))) != nullptr && p + 1 < end) {
    if (p[1] == L'!') return true;
    if (p[1] != L'?') return false;
    const wchar_t* close = p + 2;
    while ((close = std::wmemchr(close, L'?', UnitsLeft(close, end))) != nullptr && !(close + 1 < end && close[1] == L'>'))
      ++close;
    if (!close) return false;
    p = close + 2;
  }
  return false;
}

// Whether a value parsed from a text without CR or LF may hold a line
// end: a character reference to one, or a document type, which may define
// entities. Where none can, and the text holds no CR or LF (which its
// decoding tells), the walk through the whole tree to convert line ends is
// saved.
bool MayHoldLineEnd(const zelstr::CZelStrW& xml) {
  const wchar_t* const begin = xml.c_str();
  const std::size_t length = static_cast<std::size_t>(xml.Length());
  const wchar_t* const end = begin + length;
  if (MayHaveDocumentType(begin, end)) return true;
  for (const wchar_t* p = begin; (p = std::wmemchr(p, L'&', UnitsLeft(p, end))) != nullptr; ++p) {
    if (p + 1 >= end || p[1] != L'#') continue;
    const bool hex = p + 2 < end && p[2] == L'x';
    const wchar_t* q = p + (hex ? 3 : 2);
    unsigned long value = 0;
    int digits = 0;
    for (; q < end && digits < 9; ++q, ++digits) {
      const wchar_t c = *q;
      int digit = -1;
      if (c >= L'0' && c <= L'9')
        digit = c - L'0';
      else if (hex && c >= L'a' && c <= L'f')
        digit = c - L'a' + 10;
      else if (hex && c >= L'A' && c <= L'F')
        digit = c - L'A' + 10;
      if (digit < 0) break;
      value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    // Longer digit runs and what the parser takes for no reference are not judged here.
    if (digits == 0 || q >= end || *q != L';') return true;
    if (value == L'\n' || value == L'\r') return true;
  }
  return false;
}

// Read as they lie, the units of a block that is a plain document spare
// decoding and reading twice the bytes. Where the host's order is not the
// block's, or the block's units do not lie on their own boundaries, they
// are decoded.
const char16_t* UnitsAsTheyLie(const Clipbrd::TGlobalBlock& block) {
  if (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__ ||
      reinterpret_cast<std::uintptr_t>(block.data()) % alignof(char16_t) != 0)
    return nullptr;
  return reinterpret_cast<const char16_t*>(block.data());
}

// The text of the block's units parsed into root, as a fragment behind the
// declaration: a plain document straight from the units, anything else
// decoded for the parser, whose errors are logged last to first. lineEnd
// tells whether a CR or LF is among the units. Answers whether the tree may
// hold a line end.
bool ParseClipboardText(const Clipbrd::TGlobalBlock& block, std::size_t units, bool lineEnd, zx::CXmlElement& root) {
  bool referencedLineEnd = false;
  const char16_t* const lying = UnitsAsTheyLie(block);
  if (lying && zx::ReadPlainUtf16Fragment(root, lying, static_cast<int>(units), referencedLineEnd))
    return lineEnd || referencedLineEnd;
  // Decoded straight into the parser's text behind the fragment's declaration: a payload may be millions of units.
  zelstr::CZelStrW wide;
  const int declaration = zx::kFragmentDeclarationLength;
  wchar_t* out = wide.SetLengthUnfilled(declaration + static_cast<int>(units));
  std::wmemcpy(out, zx::kFragmentDeclaration, static_cast<std::size_t>(declaration));
  wide.SetLength(declaration + static_cast<int>(Clipbrd::DecodeWideText(block, units, out + declaration)));
  zx::CParseErrorList errors;
  const bool parsed = zx::ParseDeclaredFragment(root, wide, &errors, lineEnd);
  for (int i = errors.GetCount() - 1; i >= 0; --i)
    zel::PutLogEntry(__FILE__, __LINE__, kReadFunction, "%s", Narrow(errors.GetAt(i).MakeErrMsg()).c_str());
  if (!parsed) RefuseClipboardData(__FILE__, __LINE__, kReadFunction, "XMLのパースに失敗");
  return lineEnd || MayHoldLineEnd(wide);
}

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

bool LogClipboardNoMemory(const char* function) {
  zel::PutLogEntry(__FILE__, __LINE__, function, "クリップボードデータのメモリ確保に失敗");
  return false;
}

}  // namespace

bool MakeClipboardDataBlock(const zx::CXmlElement& root, Clipbrd::HGLOBAL& block, const char* function) {
  try {
    Clipbrd::TWideTextBuffer text;
    zx::source::AppendElement(root, text);
    const std::size_t size = text.Size() + 2;
    if (size > kMaxClipboardDataBytes) return LogClipboardDataTooLarge(size, function);
    auto made = std::make_unique<Clipbrd::TGlobalBlock>();
    made->reserve(size);
    made->insert(made->end(), text.Data(), text.Data() + text.Size());
    made->push_back(0);
    made->push_back(0);
    block = std::move(made);
    return true;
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
    // Room for the largest block there may be, taken at once and in large
    // pages: a block of millions of units is never moved nor filled with
    // thousands of page faults, and room never written costs no memory.
    // Where even the room cannot be had, the block grows as it is written.
    // A text that outgrows the bound is only measured from then on, for
    // the refusal to name its size.
    try {
      made->reserve(kMaxClipboardDataBytes);
      zel::PreferLargePages(made->data(), made->capacity());
    } catch (const std::bad_alloc&) {
    }
    std::size_t size = 0;  // as the block would be, also past the bound
    // Each item is written as UTF-16 into one buffer, which keeps the room
    // the largest took, and goes into the block from there.
    Clipbrd::TWideTextBuffer text;
    const auto put = [&]() {
      size += text.Size();
      if (size + 2 <= kMaxClipboardDataBytes) made->insert(made->end(), text.Data(), text.Data() + text.Size());
      text.Clear();
    };
    zx::source::AppendTagStart(root, text);
    text.Append(L">", 1);
    zx::source::AppendTagStart(list, text);
    bool empty = true;
    const bool written = writeItems([&](const zx::CXmlElement& item) {
      // The first item closes the list's start tag.
      if (empty) text.Append(L">", 1);
      empty = false;
      zx::source::AppendElement(item, text);
      put();
    });
    if (!written) return false;
    if (empty)
      text.Append(L"/>", 2);
    else
      zx::source::AppendEndTag(list, text);
    zx::source::AppendEndTag(root, text);
    put();
    size += 2;
    if (size > kMaxClipboardDataBytes) return LogClipboardDataTooLarge(size, function);
    made->push_back(0);
    made->push_back(0);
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
  bool lineEnd = false;
  switch (Clipbrd::WideTextUnits(block, units, &lineEnd)) {
    case Clipbrd::TWideTextFault::OddSize:
      text.Format("クリップボードデータの大きさが奇数(%zu バイト)", block.size());
      RefuseClipboardData(__FILE__, __LINE__, kReadFunction, text.c_str());
    case Clipbrd::TWideTextFault::NoTerminator:
      RefuseClipboardData(__FILE__, __LINE__, kReadFunction, "クリップボードデータに終端がない");
    case Clipbrd::TWideTextFault::None:
      break;
  }
  auto root = std::make_unique<zx::CXmlElement>(nullptr);
  if (ParseClipboardText(block, units, lineEnd, *root)) root->ConvertReturnCode(L"\r\n");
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

zx::CXmlElement& CheckClipboardDataHeader(zx::CXmlElement& root, const wchar_t* dataType, int version,
                                          const char* function) {
  const zx::CXmlElement& constRoot = root;
  return const_cast<zx::CXmlElement&>(CheckClipboardDataHeader(constRoot, dataType, version, function));
}

namespace {

bool IsObjectElement(const zx::CXmlBaseObject& node) {
  return node.GetClassType() == zx::xctElement &&
         static_cast<const zx::CXmlElement&>(node).m_name == L"GeneralPropertyData";
}

void RefuseUnrestored(bool restored, const char* function) {
  if (!restored)
    RefuseClipboardData(__FILE__, __LINE__, function, "XMLからCUmlDataの作成失敗");
}

}  // namespace

void VisitClipboardObjects(const zx::CXmlElement& list, const char* function,
                           const std::function<void(const zx::CXmlElement&, CUmlData&)>& visit) {
  // By position: a walk from sibling to sibling searches the list at every step.
  for (const zx::CXmlBaseObject* node : list.m_childList.m_list) {
    if (!IsObjectElement(*node)) continue;
    const auto& element = static_cast<const zx::CXmlElement&>(*node);
    CUmlData data;
    RefuseUnrestored(data.RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(element))), function);
    visit(element, data);
  }
}

void TakeClipboardObjects(zx::CXmlElement& list, const char* function,
                          const std::function<void(const TZelPropertyDataList&)>& visit) {
  zx::CXmlListContainer::TNodeList& nodes = list.m_childList.m_list;
  // Room first: once a node is taken, nothing may throw before the list is closed up.
  std::vector<std::unique_ptr<zx::CXmlElement>> taken;
  taken.reserve(nodes.size());
  unsigned kept = 0;
  for (unsigned i = 0; i < nodes.size(); ++i) {
    zx::CXmlBaseObject* node = nodes[i];
    if (!IsObjectElement(*node)) {
      nodes[kept++] = node;
      continue;
    }
    node->m_pParent = nullptr;
    taken.emplace_back(static_cast<zx::CXmlElement*>(node));
  }
  nodes.resize(kept, nullptr);
  // One list for all: each restore lets the last object's trees go, where a
  // fresh list would make empty roots only to drop them.
  TZelPropertyDataList data;
  for (std::unique_ptr<zx::CXmlElement>& element : taken) {
    const zel::CZelRefCnt<zx::CXmlElement*> handle(element.get());
    element.release();
    RefuseUnrestored(RestoreDataList(handle, data) != nullptr, function);
    visit(data);
  }
}

}  // namespace TUML
