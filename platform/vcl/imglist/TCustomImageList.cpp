#include "imglist/TCustomImageList.h"

#include <QtGui/QPainter>

#include "bridge/QtGraphics.h"
#include "graphics/TBitmap.h"

namespace Imglist {

TCustomImageList::TCustomImageList(Classes::TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::Clear() { m_Images.clear(); }

const QImage* TCustomImageList::QtImage(int Index) const {
  return Index >= 0 && Index < GetCount() ? m_Images[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCustomImageList::SetWidth(int width) {
  if (width == m_Width) return;
  m_Width = width;
  Clear();
}

void TCustomImageList::SetHeight(int height) {
  if (height == m_Height) return;
  m_Height = height;
  Clear();
}

int TCustomImageList::AddMasked(Graphics::TBitmap* Image, Graphics::TColor MaskColor) {
  const int first = GetCount();
  if (!Image || Image->GetEmpty() || m_Width <= 0 || m_Height <= 0) return first;
  QImage source = Image->QtImage().convertToFormat(QImage::Format_ARGB32);
  const QRgb mask = Vcl::ToQColor(MaskColor).rgb() | 0xFF000000u;
  for (int y = 0; y < source.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
    for (int x = 0; x < source.width(); ++x)
      if ((line[x] | 0xFF000000u) == mask) line[x] = 0;
  }
  for (int x = 0; x + m_Width <= source.width() || x == 0; x += m_Width) {
    QImage image(m_Width, m_Height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, source, x, 0, m_Width, m_Height);
    painter.end();
    m_Images.push_back(std::make_unique<QImage>(image));
    if (x + m_Width >= source.width()) break;
  }
  return first;
}

void TCustomImageList::GetBitmap(int Index, Graphics::TBitmap* Image) const {
  const QImage* source = QtImage(Index);
  if (!Image || !source) return;
  QImage out(m_Width, m_Height, QImage::Format_RGB32);
  out.fill(m_BkColor == Graphics::clNone ? QColor(Qt::white) : Vcl::ToQColor(m_BkColor));
  QPainter painter(&out);
  painter.drawImage(0, 0, *source);
  painter.end();
  Image->SetQtImage(out);
}

}  // namespace Imglist
