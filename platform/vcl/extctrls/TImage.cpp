/*
 * Shows a picture in a control, working out from the stretch, centre and proportional settings
 * where it lands. A change of the picture arrives through OnChange in PictureChanged, which refits
 * an auto-sized control and invalidates it. ChangeParts holds that path off while the caller
 * draws, then repaints just the named parts at the offset from DestRect, which Paint uses too.
 */
#include "extctrls/TImage.h"

#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include "classes/ClassesErrors.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"
#include "graphics/TPicture.h"

namespace Extctrls {

TImage::TImage(Classes::TComponent* AOwner)
    : TGraphicControl(AOwner), m_Picture(std::make_unique<Graphics::TPicture>()) {
  SetBounds(0, 0, 105, 105);
  m_Picture->OnChange = [this](System::TObject*) { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::SetPicture(Graphics::TPicture* picture) { m_Picture->Assign(picture); }

Graphics::TCanvas* TImage::GetCanvas() {
  // An image without a graphic gets a bitmap of the control's size first, so a program can draw
  // without loading anything; a graphic of another kind fails the cast below.
  if (!m_Picture->GetGraphic()) m_Picture->GetBitmap()->SetSize(GetWidth(), GetHeight());
  auto* bitmap = dynamic_cast<Graphics::TBitmap*>(m_Picture->GetGraphic());
  if (!bitmap) throw Classes::EInvalidOperation(AnsiString("Can only modify an image if it contains a bitmap"));
  return bitmap->GetCanvas();
}

void TImage::SetStretch(bool stretch) {
  m_Stretch = stretch;
  Invalidate();
}

void TImage::SetCenter(bool center) {
  m_Center = center;
  Invalidate();
}

void TImage::SetProportional(bool proportional) {
  m_Proportional = proportional;
  Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
  m_AutoSize = autoSize;
  PictureChanged();
}

void TImage::ChangeParts(const std::vector<TRect>& parts, const std::function<void()>& draw) {
  const int width = m_Picture->GetWidth();
  const int height = m_Picture->GetHeight();
  m_ChangingParts = true;
  try {
    draw();
  } catch (...) {
    // The drawing may be half done when it throws, so the whole control is refreshed before the
    // exception goes on.
    m_ChangingParts = false;
    PictureChanged();
    throw;
  }
  m_ChangingParts = false;
  // A stretched picture, or one of a new size, shows anew as a whole.
  if (m_Stretch || m_Picture->GetWidth() != width || m_Picture->GetHeight() != height) {
    PictureChanged();
    Update();
    return;
  }
  const TRect dest = DestRect();
  QRegion changed;
  for (TRect part : parts) {
    // The picture is not stretched here, only shifted, so adding its corner turns picture pixels
    // into control pixels.
    part.Offset(dest.Left, dest.Top);
    InvalidateRect(part);
    changed += QRect(part.Left, part.Top, part.Width(), part.Height());
  }
  QWidget* widget = Widget();
  if (widget && widget->isVisible() && !changed.isEmpty()) widget->repaint(changed);
}

void TImage::PictureChanged() {
  // ChangeParts repaints the parts it was told of.
  if (m_ChangingParts) return;
  if (m_AutoSize && m_Picture->GetWidth() > 0 && m_Picture->GetHeight() > 0)
    SetBounds(GetLeft(), GetTop(), m_Picture->GetWidth(), m_Picture->GetHeight());
  Invalidate();
}

TRect TImage::DestRect() const {
  int w = m_Picture->GetWidth();
  int h = m_Picture->GetHeight();
  const int cw = GetClientWidth();
  const int ch = GetClientHeight();
  if (m_Stretch) {
    // An empty picture has no proportions to keep and would divide by zero below.
    if (!m_Proportional || w == 0 || h == 0) {
      w = cw;
      h = ch;
    } else if (static_cast<long long>(cw) * h < static_cast<long long>(ch) * w) {
      // Width is the tighter side: a 200 by 100 picture in a 100 by 100 control becomes 100 by 50.
      h = static_cast<int>(static_cast<long long>(h) * cw / w);
      w = cw;
    } else {
      w = static_cast<int>(static_cast<long long>(w) * ch / h);
      h = ch;
    }
  }
  const int x = m_Center ? (cw - w) / 2 : 0;
  const int y = m_Center ? (ch - h) / 2 : 0;
  return TRect(x, y, x + w, y + h);
}

void TImage::Paint() {
  // The base class's canvas belongs to the control; TImage's own GetCanvas would draw into the
  // picture or throw.
  if (Graphics::TGraphic* graphic = m_Picture->GetGraphic())
    TGraphicControl::GetCanvas()->StretchDraw(DestRect(), graphic);
}

}  // namespace Extctrls
