/*
 * Keeps a figure's labels and their offsets in two parallel lists, where the same index means the
 * same label. A label's own left and top hold the computed position, the offset is added only when
 * its rectangle is asked for or it is drawn. Labels need a screen to be measured or drawn:
 * FitLabels lends them one for the measuring, and DrawLabels gives it to a copy. FitLabels should
 * run after a text or font change, since neither setter updates the size.
 */
#include "drawing/DrawLabelIF.h"

#include <memory>
#include <stdexcept>

#include "base/log/LogEntry.h"
#include "drawing/DrawLineStr.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

// Inclusive rectangles; touching edges count.
bool Meet(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

}  // namespace

CDrawLabelIF::CDrawLabelIF(const CDrawLabelIF& other) : offsets_(other.offsets_) {
  // The destructor does not run for an object whose constructor throws, so the labels copied so
  // far have to be freed here.
  try {
    for (const CDrawLineStr* label : other.labels_) {
      std::unique_ptr<CDrawLineStr> copy = std::make_unique<CDrawLineStr>(*label);
      labels_.push_back(copy.get());
      // Given up only after push_back has succeeded; if that throws, the unique_ptr still frees
      // the copy.
      copy.release();
    }
  } catch (...) {
    for (CDrawLineStr* label : labels_) delete label;
    throw;
  }
}

CDrawLabelIF::~CDrawLabelIF() {
  for (CDrawLineStr* label : labels_) delete label;
}

int CDrawLabelIF::LabelCount() const { return static_cast<int>(labels_.size()); }

void CDrawLabelIF::InsertLabel(int index, const AnsiString& text) {
  // Beyond the end there is nothing to insert before.
  if (index < 0 || index > LabelCount()) throw std::out_of_range("CDrawLabelIF::InsertLabel");
  std::unique_ptr<CDrawLineStr> label = std::make_unique<CDrawLineStr>();
  label->SetText(text);
  labels_.insert(labels_.begin() + index, label.get());
  // Both lists must stay equally long. When the offset cannot be added, the label is taken out
  // again and the unique_ptr, released only at the end, frees it.
  try {
    offsets_.insert(offsets_.begin() + index, TPoint(0, 0));
  } catch (...) {
    labels_.erase(labels_.begin() + index);
    throw;
  }
  label.release();
}

void CDrawLabelIF::SetLabelString(int index, const AnsiString& text) { labels_.at(index)->SetText(text); }

void CDrawLabelIF::DeleteLabel(int index) {
  // at() checks the index before either list is touched, so a bad one throws with nothing changed.
  CDrawLineStr* label = labels_.at(index);
  labels_.erase(labels_.begin() + index);
  offsets_.erase(offsets_.begin() + index);
  delete label;
}

AnsiString CDrawLabelIF::LabelString(int index) const { return labels_.at(index)->GetText(); }

void CDrawLabelIF::SetLabelFont(int index, const CDrawTextObjectImpl& font) { labels_.at(index)->TextFont() = font; }

TPoint CDrawLabelIF::LabelPosition(int index) const {
  const CDrawLineStr* label = labels_.at(index);
  return TPoint(label->Left(), label->Top());
}

void CDrawLabelIF::SetLabelPosition(int index, const TPoint& position) {
  CDrawLineStr* label = labels_.at(index);
  label->SetLeft(position.x);
  label->SetTop(position.y);
}

TPoint CDrawLabelIF::LabelOffset(int index) const { return offsets_.at(index); }

void CDrawLabelIF::SetLabelOffset(int index, const TPoint& offset) { offsets_.at(index) = offset; }

TPoint CDrawLabelIF::LabelDrawPosition(int index) const {
  const TPoint position = LabelPosition(index);
  const TPoint offset = LabelOffset(index);
  return TPoint(position.x + offset.x, position.y + offset.y);
}

bool CDrawLabelIF::LabelRect(int index, TRect& r) const {
  if (index != -1) {
    const TPoint at = LabelDrawPosition(index);
    // The right and bottom edges belong to the rectangle: a label drawn at x 100 with width 300
    // ends at 399.
    r = TRect(at.x, at.y, at.x + LabelWidth(index) - 1, at.y + LabelHeight(index) - 1);
    return true;
  }
  bool any = false;
  TRect all;
  for (int i = 0; i < LabelCount(); ++i) {
    // Labels without text are not painted, so they must not widen the union.
    if (labels_[i]->GetText().IsEmpty()) continue;
    TRect one;
    LabelRect(i, one);
    all = any ? UnionRect(all, one) : one;
    any = true;
  }
  if (any) r = all;
  return any;
}

int CDrawLabelIF::LabelWidth(int index) const { return labels_.at(index)->Width(); }

int CDrawLabelIF::LabelHeight(int index) const { return labels_.at(index)->Height(); }

void CDrawLabelIF::FitLabels(Graphics::TCanvas* canvas, CUmlScreenModel* screen) {
  for (CDrawLineStr* label : labels_) {
    // Without a screen TextWidth and TextHeight return 1 whatever the text, so the screen is set
    // just for these calls.
    label->umlScreen_ = screen;
    const AnsiString text = label->GetText();
    // Sizes are 100 units to the pixel, with one pixel of margin: a text 42 pixels wide and 12
    // high gives 4300 by 1300.
    const int width = (label->TextWidth(canvas, text) + 1) * 100;
    const int height = label->TextHeight(canvas, text) * 100 + 100;
    label->umlScreen_ = nullptr;
    label->SetWidth(width);
    label->SetHeight(height);
  }
}

CDrawLineStr* CDrawLabelIF::Label(int index) const { return labels_.at(index); }

bool CDrawLabelIF::DrawLabels(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area, int index) {
  // This class is no drawing object itself; the figure that also derives from it is found by a
  // cross-cast, and may be absent.
  const CDrawObject* owner = dynamic_cast<const CDrawObject*>(this);
  if (index == -1) {
    for (int i = 0; i < LabelCount(); ++i)
      if (!DrawLabels(canvas, origin, area, i)) return false;
    return true;
  }
  if (index < -1 || index >= LabelCount()) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawLabelIF::DrawLabels", "##### 引数が異常です(%d) #####", index);
    throw std::invalid_argument("CDrawLabelIF::DrawLabels");
  }
  // An empty text paints nothing, its background neither.
  if (labels_[index]->GetText().IsEmpty()) return true;
  // Screen, shifted position and colours go into a copy, so the stored label keeps its computed
  // position and stays without a screen.
  CDrawLineStr copy(*labels_[index]);
  copy.umlScreen_ = owner ? owner->UmlScreen() : nullptr;
  const TPoint at = LabelDrawPosition(index);
  copy.SetLeft(at.x);
  copy.SetTop(at.y);
  // Outside the area there is nothing to paint, which counts as success; false would end the loop
  // over all labels.
  if (!Meet(copy.Rect(), area)) return true;
  if (const auto* colours = dynamic_cast<const CDrawColorObject*>(this)) {
    copy.SetInnerColor(colours->InnerColor());
    copy.SetOuterColor(colours->OuterColor());
  }
  copy.Draw(canvas, origin, area);
  return true;
}

}  // namespace TUML
