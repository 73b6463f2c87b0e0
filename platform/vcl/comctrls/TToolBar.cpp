/*
 * Places tool buttons and other controls in rows, and paints the bar's background and etched
 * edges. Changes to sizes, indent, borders or the list of controls call Realign, and AlignControls
 * then runs ArrangeButtons, which sets the bounds, counts the rows and, with AutoSize, fits the
 * bar's height. The image list is shared with the buttons, which are told to fetch their pictures
 * again when it changes.
 */
#include "comctrls/TToolBar.h"

#include <algorithm>

#include "comctrls/TToolButton.h"
#include "graphics/TCanvas.h"
#include "imglist/TCustomImageList.h"

namespace Comctrls {
namespace {

// An etched edge: a shadow line, then a highlight line inside it.
constexpr int kEdge = 2;

}  // namespace

TToolBar::TToolBar(Classes::TComponent* AOwner)
    : TCustomControl(AOwner), m_ImageLink(std::make_unique<Imglist::TChangeLink>()) {
  SetBounds(0, 0, 150, 29);
  SetAlign(Controls::alTop);
  m_ImageLink->OnChange = [this](System::TObject*) { ImagesChanged(); };
}

TToolBar::~TToolBar() {
  BeforeDestruction();
  // Ends the link to the image list, whose change handler holds this.
  SetImages(nullptr);
}

int TToolBar::GetButtonCount() const {
  int count = 0;
  for (int i = 0; i < GetControlCount(); ++i)
    if (dynamic_cast<TToolButton*>(GetControls(i))) ++count;
  return count;
}

TToolButton* TToolBar::GetButtons(int index) const {
  // Counts index down on buttons only. For index 1 among button, list, button, the first button
  // lowers it to 0, the list is passed over and the second button matches. A negative index never
  // meets 0 and gives null.
  for (int i = 0; i < GetControlCount(); ++i)
    if (auto* button = dynamic_cast<TToolButton*>(GetControls(i)); button && index-- == 0) return button;
  return nullptr;
}

void TToolBar::SetButtonWidth(int width) {
  m_ButtonWidth = std::max(width, 0);
  Realign();
}

void TToolBar::SetButtonHeight(int height) {
  m_ButtonHeight = std::max(height, 0);
  Realign();
}

void TToolBar::SetIndent(int indent) {
  m_Indent = std::max(indent, 0);
  Realign();
}

void TToolBar::SetAutoSize(bool autoSize) {
  m_AutoSize = autoSize;
  Realign();
}

void TToolBar::SetEdgeBorders(TEdgeBorders borders) {
  m_EdgeBorders = borders;
  // Borders change both the painting and, through GetAlignRect, the room left for the buttons.
  Invalidate();
  Realign();
}

void TToolBar::SetImages(Imglist::TCustomImageList* images) {
  if (!m_ImageLink->Relink(this, m_Images, images)) return;
  // During destruction the buttons may be partly gone, so they are left alone.
  if (!GetComponentState().Contains(Classes::csDestroying)) ImagesChanged();
}

void TToolBar::ImagesChanged() {
  for (int i = 0; i < GetButtonCount(); ++i) GetButtons(i)->UpdateImage();
}

void TToolBar::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_Images) {
    m_Images = nullptr;
    if (!GetComponentState().Contains(Classes::csDestroying)) ImagesChanged();
  }
}

void TToolBar::ControlListChanged() {
  if (!GetComponentState().Contains(Classes::csDestroying)) Realign();
}

// The room inside the edges: a client area 29 high with only ebTop leaves 27, starting at 2.
TRect TToolBar::GetAlignRect() const {
  TRect r = GetClientRect();
  if (m_EdgeBorders.Contains(ebLeft)) r.Left += kEdge;
  if (m_EdgeBorders.Contains(ebTop)) r.Top += kEdge;
  if (m_EdgeBorders.Contains(ebRight)) r.Right -= kEdge;
  if (m_EdgeBorders.Contains(ebBottom)) r.Bottom -= kEdge;
  return r;
}

void TToolBar::AlignControls() {
  TCustomControl::AlignControls();
  ArrangeButtons();
}

void TToolBar::ArrangeButtons() {
  // Setting bounds below may lead back here through a realign; the flag ends such a nested call.
  if (m_Arranging) return;
  m_Arranging = true;
  const TRect inside = GetAlignRect();
  int x = inside.Left + m_Indent;
  int y = inside.Top;
  int rows = 0;
  bool rowOpen = false;
  for (int i = 0; i < GetControlCount(); ++i) {
    Controls::TControl* control = GetControls(i);
    // A hidden button is skipped whole, so its Wrap doesn't end the row either.
    if (!control->GetVisible()) continue;
    auto* button = dynamic_cast<TToolButton*>(control);
    if (!button) {
      // Another control (a drop-down list) keeps its own size in the row.
      control->SetBounds(x, y, control->GetWidth(), control->GetHeight());
      x += control->GetWidth();
      rowOpen = true;
      continue;
    }
    // Separators and dividers keep their own width but take the common height.
    const bool gap = button->GetStyle() == tbsSeparator || button->GetStyle() == tbsDivider;
    const int width = gap ? button->GetWidth() : m_ButtonWidth;
    button->SetBounds(x, y, width, m_ButtonHeight);
    x += width;
    rowOpen = true;
    if (button->GetWrap()) {
      ++rows;
      rowOpen = false;
      x = inside.Left + m_Indent;
      y += m_ButtonHeight;
    }
  }
  // A row left open at the end counts too. Three buttons with Wrap on the second give 1 + 1 = 2
  // rows; with Wrap on the third as well, 2 + 0, so no empty row is added.
  m_Rows = rows + (rowOpen ? 1 : 0);
  if (m_AutoSize) {
    // Whatever the height holds beyond the inside is kept. With a height of 29, an inside of 27
    // and two rows of 22, the new height is 2 * 22 + 2 = 46. An empty bar stays one row high.
    const int edges = GetHeight() - inside.Height();
    const int height = std::max(m_Rows, 1) * m_ButtonHeight + edges;
    if (height != GetHeight()) SetBounds(GetLeft(), GetTop(), GetWidth(), height);
  }
  m_Arranging = false;
}

void TToolBar::Paint() {
  Graphics::TCanvas* canvas = GetCanvas();
  const TRect r = GetClientRect();
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(r);
  const auto line = [canvas](int x1, int y1, int x2, int y2, Graphics::TColor color) {
    canvas->GetPen()->SetColor(color);
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
  };
  if (m_EdgeBorders.Contains(ebTop)) {
    line(r.Left, r.Top, r.Right, r.Top, Graphics::clBtnShadow);
    line(r.Left, r.Top + 1, r.Right, r.Top + 1, Graphics::clBtnHighlight);
  }
  if (m_EdgeBorders.Contains(ebBottom)) {
    // Bottom lies one past the last pixel row, so in a height of 29 the two lines fall on 27 and
    // 28, the strip GetAlignRect leaves free.
    line(r.Left, r.Bottom - 2, r.Right, r.Bottom - 2, Graphics::clBtnShadow);
    line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, Graphics::clBtnHighlight);
  }
  if (m_EdgeBorders.Contains(ebLeft)) {
    line(r.Left, r.Top, r.Left, r.Bottom, Graphics::clBtnShadow);
    line(r.Left + 1, r.Top, r.Left + 1, r.Bottom, Graphics::clBtnHighlight);
  }
  if (m_EdgeBorders.Contains(ebRight)) {
    line(r.Right - 2, r.Top, r.Right - 2, r.Bottom, Graphics::clBtnShadow);
    line(r.Right - 1, r.Top, r.Right - 1, r.Bottom, Graphics::clBtnHighlight);
  }
}

}  // namespace Comctrls
