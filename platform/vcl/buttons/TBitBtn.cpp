/*
 * Keeps its own copy of a bitmap and, once the Qt button exists, turns that copy into the button's
 * icon. The colour key is applied to a converted picture.
 */
#include "buttons/TBitBtn.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>

#include "graphics/TBitmap.h"

namespace Buttons {

TBitBtn::TBitBtn(Classes::TComponent* AOwner) : TButton(AOwner), m_Glyph(std::make_unique<Graphics::TBitmap>()) {}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(Graphics::TBitmap* glyph) {
  m_Glyph->Assign(glyph);
  if (!Button()) return;
  // An empty bitmap has no corner pixel to sample, so any earlier icon is just cleared.
  if (m_Glyph->GetEmpty()) {
    Button()->setIcon(QIcon());
    return;
  }
  QImage picture = m_Glyph->QtImage().convertToFormat(QImage::Format_ARGB32);
  // Taken before the loop, which clears this very pixel too.
  const QRgb transparent = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
  }
  Button()->setIcon(QIcon(QPixmap::fromImage(picture)));
  Button()->setIconSize(picture.size());
}

}  // namespace Buttons
