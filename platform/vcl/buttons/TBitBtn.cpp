#include "buttons/TBitBtn.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>

#include "graphics/TBitmap.h"

namespace Buttons {

TBitBtn::TBitBtn(Classes::TComponent* AOwner) : TButton(AOwner), m_Glyph(std::make_unique<Graphics::TBitmap>()) {
  m_Glyph->OnChange = [this](System::TObject*) { ShowGlyph(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(Graphics::TBitmap* glyph) {
  if (glyph == m_Glyph.get()) return;
  if (glyph) {
    m_Glyph->Assign(glyph);
  } else {
    m_Glyph->SetSize(0, 0);
  }
}

void TBitBtn::ShowGlyph() {
  if (!Button()) return;
  QImage image = m_Glyph->QtImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull() || image.width() == 0 || image.height() == 0) {
    Button()->setIcon(QIcon());
    return;
  }
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == transparent) image.setPixel(x, y, 0);
  Button()->setIconSize(image.size());
  Button()->setIcon(QIcon(QPixmap::fromImage(image)));
}

}  // namespace Buttons
