// The helpers of CommFuncBCB that work on VCL objects.
#include <QtGui/QFontMetrics>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "CheckLst.h"
#include "ComCtrls.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "base/log/LogEntry.h"
#include "base/regex/CommFuncBCB.h"
#include "graphics/LineDDA.h"

namespace zel {
namespace bcb {
namespace {

[[noreturn]] void FailCheck(int line, const char* function, const char* check) {
  PutLogEntry(__FILE__, line, function, "%s", check);
  throw std::invalid_argument(check);
}

// Qt's list view scrolls across its widest item: giving every item at least
// the extent's width makes the list scroll across the extent.
class TExtentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int m_Extent = 0;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), m_Extent));
    return size;
  }
};

QListWidget* ListOf(Stdctrls::TCustomListBox* listBox) {
  return listBox ? qobject_cast<QListWidget*>(listBox->Widget()) : nullptr;
}

int WidestItem(Stdctrls::TCustomListBox* listBox) {
  const QListWidget* list = ListOf(listBox);
  if (!list) return 0;
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
  return widest;
}

}  // namespace

void DrawLineDDA(Graphics::TCanvas* canvas, int x1, int y1, int x2, int y2, int gap, int dash) {
  const TPoint ends[] = {TPoint(x1, y1), TPoint(x2, y2)};
  DrawLinesDDA(canvas, ends, 2, gap, dash);
}

void DrawLinesDDA(Graphics::TCanvas* canvas, const TPoint* points, int count, int gap, int dash) {
  if (!canvas || dash < 1) return;
  const int period = std::max(gap, 0) + dash;
  // Each dash a line of its own, from its first pixel to the pixel after it.
  // The memory stays with the thread: a screen frames every selected figure
  // in view at each painting. A thread_local of a shared library is found
  // through a call: once here, not at each dash.
  thread_local std::vector<TPoint> threadDashes;
  thread_local std::vector<int> threadCounts;
  std::vector<TPoint>& dashes = threadDashes;
  std::vector<int>& counts = threadCounts;
  // Room for every dash at once: a segment of n steps starts at most
  // n / period + 1 dashes.
  long long room = 0;
  for (int i = 1; i < count; ++i)
    room += 2 * (std::max(std::llabs(1LL * points[i].x - points[i - 1].x), std::llabs(1LL * points[i].y - points[i - 1].y)) /
                     period +
                 1);
  // The list only grows: what lies past the dashes drawn is left as it is.
  if (dashes.size() < static_cast<std::size_t>(room)) dashes.resize(static_cast<std::size_t>(room));
  TPoint* const first = dashes.data();
  TPoint* out = first;
  for (int i = 1; i < count; ++i) {
    const TPoint& a = points[i - 1];
    const TPoint& b = points[i];
    if (a.x == b.x || a.y == b.y) {
      // Along a row or a column pixel k lies k steps on: each dash is found
      // without walking its pixels. A dash cut by the end of the line ends
      // on its last pixel.
      const long long pixels = std::max(std::llabs(1LL * b.x - a.x), std::llabs(1LL * b.y - a.y));
      const long long sx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
      const long long sy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
      const long long whole = pixels > dash ? (pixels - dash + period - 1) / period : 0;
      const long long stepX = sx * period;
      const long long stepY = sy * period;
      const int lengthX = static_cast<int>(sx * dash);
      const int lengthY = static_cast<int>(sy * dash);
      long long x = a.x;
      long long y = a.y;
      for (long long j = 0; j < whole; ++j, x += stepX, y += stepY) {
        out[0].x = static_cast<int>(x);
        out[0].y = static_cast<int>(y);
        out[1].x = static_cast<int>(x) + lengthX;
        out[1].y = static_cast<int>(y) + lengthY;
        out += 2;
      }
      if (whole * period < pixels) {
        out[0] = TPoint(static_cast<int>(x), static_cast<int>(y));
        out[1] = TPoint(static_cast<int>(a.x + sx * (pixels - 1)), static_cast<int>(a.y + sy * (pixels - 1)));
        out += 2;
      }
      continue;
    }
    int step = 0;
    bool open = false;
    int lastX = 0;
    int lastY = 0;
    Vcl::LineDDA(a.x, a.y, b.x, b.y, [&](int x, int y) {
      // A dash ends after dash pixels; without a gap, where the next begins.
      if (open && (step == dash || step == 0)) {
        *out++ = TPoint(x, y);
        open = false;
      }
      if (step == 0) {
        *out++ = TPoint(x, y);
        open = true;
      }
      lastX = x;
      lastY = y;
      if (++step == period) step = 0;
    });
    if (open) *out++ = TPoint(lastX, lastY);
  }
  if (out == first) return;
  // Every count is two: that list only grows too.
  const std::size_t lines = static_cast<std::size_t>(out - first) / 2;
  if (counts.size() < lines) counts.resize(lines, 2);
  canvas->PolyPolyline(first, counts.data(), static_cast<int>(lines));
  // The pen ends where the last dash's line would have left it.
  canvas->MoveTo(out[-1].x, out[-1].y);
  // A long line's dashes are not kept.
  constexpr std::size_t kKept = 1 << 14;
  if (dashes.capacity() > kKept) {
    dashes = std::vector<TPoint>();
    counts = std::vector<int>();
  }
}

TRect ClientToScreen(Controls::TWinControl* control, const TRect& rect) {
  if (!control) return rect;
  return TRect(control->ClientToScreen(rect.TopLeft()), control->ClientToScreen(rect.BottomRight()));
}

TRect ScreenToClient(Controls::TWinControl* control, const TRect& rect) {
  if (!control) return rect;
  return TRect(control->ScreenToClient(rect.TopLeft()), control->ScreenToClient(rect.BottomRight()));
}

void SetHorizontalExtent(Stdctrls::TCustomListBox* listBox, int width) {
  QListWidget* list = ListOf(listBox);
  if (!list) return;
  auto* delegate = dynamic_cast<TExtentDelegate*>(list->itemDelegate());
  if (!delegate) {
    delegate = new TExtentDelegate(list);
    list->setItemDelegate(delegate);
  }
  delegate->m_Extent = width;
  list->doItemsLayout();
}

void SetHorizontalExtentAuto(Stdctrls::TCustomListBox* listBox) {
  SetHorizontalExtent(listBox, WidestItem(listBox));
}

void SetHorizontalExtentAuto(Checklst::TCheckListBox* listBox) {
  SetHorizontalExtent(listBox, WidestItem(listBox) + 20);
}

int GetSiblingNodeCount(Comctrls::TTreeNode* node) {
  if (!node) FailCheck(__LINE__, "GetSiblingNodeCount", "node==NULL");
  if (node->GetParent()) return node->GetParent()->GetCount();
  int count = node->GetIndex() + 1;
  for (const Comctrls::TTreeNode* next = node->getNextSibling(); next; next = next->getNextSibling()) ++count;
  return count;
}

Comctrls::TTreeNode* GetSiblingNode(Comctrls::TTreeNode* node, int index) {
  if (!node) FailCheck(__LINE__, "GetSiblingNode", "node==NULL");
  if (index < 0) FailCheck(__LINE__, "GetSiblingNode", "index<0");
  int at = node->GetIndex();
  if (at == index) return node;
  if (Comctrls::TTreeNode* parent = node->GetParent()) {
    if (index >= parent->GetCount()) FailCheck(__LINE__, "GetSiblingNode", "index>=node->Parent->Count");
    return parent->GetItem(index);
  }
  for (; at < index; ++at) {
    node = node->getNextSibling();
    if (!node) FailCheck(__LINE__, "GetSiblingNode", "引数indexが大きすぎる");
  }
  for (; at > index; --at) node = node->getPrevSibling();
  return node;
}

void ChangeNodeIndex(Comctrls::TTreeNode* node, int newIndex) {
  if (!node) FailCheck(__LINE__, "ChangeNodeIndex", "node==NULL");
  if (newIndex < 0) FailCheck(__LINE__, "ChangeNodeIndex", "newIndex<0");
  const int maxCount = GetSiblingNodeCount(node);
  if (newIndex >= maxCount) FailCheck(__LINE__, "ChangeNodeIndex", "newIndex>=maxCount");
  const int index = node->GetIndex();
  if (newIndex == index) return;
  if (newIndex < maxCount - 1) {
    // Moving forwards, the node leaves its place first: insert before the
    // sibling one further on.
    if (newIndex > index) ++newIndex;
    node->MoveTo(GetSiblingNode(node, newIndex), naInsert);
  } else {
    node->MoveTo(node->GetParent(), naAddChild);
  }
}

}  // namespace bcb
}  // namespace zel
