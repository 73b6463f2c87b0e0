/*
 * Keeps a panel's border, bevels, caption and child layout in step. Setters that change the frame
 * go through Changed, which repaints and realigns; GetAlignRect gives the children the area inside
 * the frame, and with auto-size on the panel is fitted around them after each layout. Paint draws
 * the same layers from the outside in, so its widths and those summed in GetAlignRect must agree.
 */
#include "extctrls/TCustomPanel.h"

#include "extctrls/Frame3D.h"
#include "graphics/TCanvas.h"

#include <algorithm>

namespace Extctrls {
namespace {

// The frame a bevel draws: top-left and bottom-right colours.
void BevelColors(TPanelBevel bevel, Graphics::TColor& top, Graphics::TColor& bottom) {
  // Whatever is not bvLowered gets the raised colours, bvSpace too; Paint leaves out bvNone before
  // it asks.
  top = bevel == bvLowered ? Graphics::clBtnShadow : Graphics::clBtnHighlight;
  bottom = bevel == bvLowered ? Graphics::clBtnHighlight : Graphics::clBtnShadow;
}

}  // namespace

TCustomPanel::TCustomPanel(Classes::TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 185, 41); }

void TCustomPanel::Changed() {
  Invalidate();
  Realign();
}

void TCustomPanel::SetBevelOuter(TPanelBevel bevel) {
  m_BevelOuter = bevel;
  Changed();
}

void TCustomPanel::SetBevelInner(TPanelBevel bevel) {
  m_BevelInner = bevel;
  Changed();
}

void TCustomPanel::SetBevelWidth(int width) {
  // A bevel is turned off by bvNone and not by its width, so zero or less becomes 1.
  m_BevelWidth = width > 0 ? width : 1;
  Changed();
}

void TCustomPanel::SetBorderWidth(int width) {
  m_BorderWidth = width > 0 ? width : 0;
  Changed();
}

void TCustomPanel::SetBorderStyle(Controls::TBorderStyle style) {
  m_BorderStyle = style;
  Changed();
}

void TCustomPanel::SetAlignment(Classes::TAlignment alignment) {
  m_Alignment = alignment;
  Invalidate();
}

void TCustomPanel::SetAutoSize(bool autoSize) {
  if (autoSize == m_AutoSize) return;
  m_AutoSize = autoSize;
  // Sized with the next layout of the children (once a suspended alignment resumes).
  if (autoSize) Realign();
}

void TCustomPanel::AlignControls() {
  TCustomControl::AlignControls();
  // Comes after the base layout, since the children's new edges decide the size.
  AdjustSize();
}

void TCustomPanel::AdjustSize() {
  if (!m_AutoSize) return;
  // Stays negative when no child is visible, and the panel then keeps its size instead of
  // shrinking to its bare frame.
  int right = -1;
  int bottom = -1;
  for (int i = 0; i < GetControlCount(); ++i) {
    const TControl* c = GetControls(i);
    if (!c->GetVisible()) continue;
    right = std::max(right, c->GetBoundsRect().Right);
    bottom = std::max(bottom, c->GetBoundsRect().Bottom);
  }
  if (right < 0) return;
  // The children keep their places: the panel grows or shrinks at its
  // right and bottom edges.
  const TRect inside = GetAlignRect();
  // The frame at the far edges is added back: with a width and client area of 185, an inset of 1
  // and a child ending at 100, inside.Right is 184 and the new width 101.
  SetBounds(GetLeft(), GetTop(), right + GetWidth() - inside.Right, bottom + GetHeight() - inside.Bottom);
}

TRect TCustomPanel::GetAlignRect() const {
  TRect r = GetClientRect();
  int inset = m_BorderWidth + (m_BorderStyle == Controls::bsSingle ? 1 : 0);
  if (m_BevelOuter != bvNone) inset += m_BevelWidth;
  if (m_BevelInner != bvNone) inset += m_BevelWidth;
  r.Inflate(-inset, -inset);
  return r;
}

void TCustomPanel::Paint() {
  Graphics::TCanvas* canvas = GetCanvas();
  TRect r = GetClientRect();
  Graphics::TColor top, bottom;
  if (m_BorderStyle == Controls::bsSingle)
    Frame3D(canvas, r, Graphics::clWindowFrame, Graphics::clWindowFrame, 1);
  if (m_BevelOuter != bvNone) {
    BevelColors(m_BevelOuter, top, bottom);
    Frame3D(canvas, r, top, bottom, m_BevelWidth);
  }
  // The border lies between the two bevels in the panel's own colour, so it shows as a plain gap.
  Frame3D(canvas, r, GetColor(), GetColor(), m_BorderWidth);
  if (m_BevelInner != bvNone) {
    BevelColors(m_BevelInner, top, bottom);
    Frame3D(canvas, r, top, bottom, m_BevelWidth);
  }
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(r);
  const AnsiString caption = GetCaption();
  if (caption.IsEmpty()) return;
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetStyle(Graphics::bsClear);
  const TSize extent = canvas->TextExtent(caption);
  // Centring halves the space left over: a text 63 wide in an area of 183 starts 60 in, while one
  // wider than the area starts left of it.
  const int x = m_Alignment == Classes::taLeftJustify    ? r.Left
                : m_Alignment == Classes::taRightJustify ? r.Right - extent.cx
                                                         : r.Left + (r.Width() - extent.cx) / 2;
  canvas->TextRect(r, x, r.Top + (r.Height() - extent.cy) / 2, caption);
}

}  // namespace Extctrls
