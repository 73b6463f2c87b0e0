/*
 * Collects text runs and markup items into one list of heap nodes. While reading or copying, new
 * nodes sit in a vector of unique_ptr; AppendAll then hands them to m_items, whose raw pointers
 * Clear deletes. Interpreter alternates between a text run and one item chosen by its first
 * character, while CopyListToList rebuilds nodes by their class type, so a new kind of item has to
 * be added to both.
 */
#include "xml/grammar/CParseContent.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/log/LogEntry.h"
#include "xml/grammar/CParseCDSect.h"
#include "xml/grammar/CParseCharData.h"
#include "xml/grammar/CParseComment.h"
#include "xml/grammar/CParseElement.h"
#include "xml/grammar/CParsePI.h"
#include "xml/grammar/CParseReference.h"
#include "xml/parser/CParse.h"

namespace zx {

namespace {

// The cast is unchecked: T must be the class that item's GetClassType names, which the switch in
// CopyListToList ensures.
template <class T>
CAbstractExpression* CopyAs(const CAbstractExpression& item) {
  return new T(static_cast<const T&>(item));
}

typedef std::vector<std::unique_ptr<CAbstractExpression>> TItems;

// Moves the gathered items into the small vector in one block, so the
// items are copied once whatever their number.
void AppendAll(zel::CSmallVector<CAbstractExpression*>& dst, TItems& items) {
  if (items.empty()) return;
  const unsigned old = dst.size();
  // The slots are made before any pointer is released, so if resize throws, the items still belong
  // to their unique_ptrs.
  dst.resize(old + static_cast<unsigned>(items.size()), nullptr);
  for (unsigned i = 0; i < items.size(); ++i) dst[old + i] = items[i].release();
  items.clear();
}

// Reads character data at p into items; p moves past it.
void ReadCharData(CParse& parser, int& p, TItems& items) {
  std::unique_ptr<CParseCharData> data(new CParseCharData);
  int dataEnd;
  data->Interpreter(parser, p, dataEnd);
  // An empty run adds no item, so in "<a/><b/>" the two elements stand side by side in the list.
  if (dataEnd == p) return;
  items.push_back(std::move(data));
  p = dataEnd;
}

// Tries one alternative at p with the caller's pattern; present ones are
// kept in items.
bool TryItem(CParse& parser, int& p, std::unique_ptr<CAbstractExpression> item, TItems& items) {
  int itemEnd;
  // A failed alternative counts as an absent one: the item is deleted, p stays, and the next
  // alternative starts at the same place.
  if (!item->Interpreter(parser, p, itemEnd) || itemEnd == p) return false;
  items.push_back(std::move(item));
  p = itemEnd;
  return true;
}

}  // namespace

CParseContent::CParseContent(const CParseContent& other) : CAbstractExpression(other) {
  try {
    CopyListToList(m_items, other.m_items);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the copies already in
    // m_items are deleted here.
    Clear();
    throw;
  }
}

CParseContent& CParseContent::operator=(const CParseContent& other) {
  if (this != &other) {
    // Without the self-assignment test this would delete the very items about to be copied.
    Clear();
    CopyListToList(m_items, other.m_items);
  }
  return *this;
}

CParseContent::~CParseContent() { Clear(); }

void CParseContent::Clear() {
  for (CAbstractExpression* pItem : m_items) delete pItem;
  // Emptying the list keeps a later Clear, such as the destructor's, from deleting the same items
  // twice.
  m_items.resize(0, nullptr);
}

void CParseContent::CopyListToList(zel::CSmallVector<CAbstractExpression*>& dst,
                                   const zel::CSmallVector<CAbstractExpression*>& src) {
  TItems copies;
  try {
    for (const CAbstractExpression* pItem : src) {
      switch (pItem->GetClassType()) {
        case pctCharData:
          copies.emplace_back(CopyAs<CParseCharData>(*pItem));
          break;
        case pctComment:
          copies.emplace_back(CopyAs<CParseComment>(*pItem));
          break;
        case pctElement:
          copies.emplace_back(CopyAs<CParseElement>(*pItem));
          break;
        case pctPI:
          copies.emplace_back(CopyAs<CParsePI>(*pItem));
          break;
        case pctReference:
          copies.emplace_back(CopyAs<CParseReference>(*pItem));
          break;
        case pctCDSect:
          copies.emplace_back(CopyAs<CParseCDSect>(*pItem));
          break;
        default:
          zel::PutLogEntry(__FILE__, __LINE__, "CParseContent::CopyListToList", "不明なクラス");
          throw std::runtime_error("CParseContent::CopyListToList()");
      }
    }
  } catch (const std::runtime_error&) {
    // Other exceptions, such as std::bad_alloc, pass by this handler; the unique_ptrs then delete
    // the copies and dst stays as it was.
    AppendAll(dst, copies);
    throw;
  }
  AppendAll(dst, copies);
}

bool CParseContent::Interpreter(CParse& parser, int start, int& end) {
  Clear();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const int length = text.Length();
  TItems items;
  int p = start;
  ReadCharData(parser, p, items);
  while (p < length) {
    // Character data has taken everything else, so only "<" and "&" can
    // begin an item; at "</" (the end tag) none of them can.
    const wchar_t c = text.c_str()[p];
    if (c == L'<' && p + 1 < length && text.c_str()[p + 1] == L'/') break;
    const bool present =
        c == L'<' ? TryItem(parser, p, std::unique_ptr<CAbstractExpression>(new CParseElement), items) ||
                        TryItem(parser, p, std::unique_ptr<CAbstractExpression>(new CParseCDSect), items) ||
                        TryItem(parser, p, std::unique_ptr<CAbstractExpression>(new CParsePI), items) ||
                        TryItem(parser, p, std::unique_ptr<CAbstractExpression>(new CParseComment), items)
        : c == L'&' ? TryItem(parser, p, std::unique_ptr<CAbstractExpression>(new CParseReference), items)
                    : false;
    // The end is left at the "<" or "&" that could not be read, for the caller to judge.
    if (!present) break;
    ReadCharData(parser, p, items);
  }
  AppendAll(m_items, items);
  end = p;
  return true;
}

}  // namespace zx
