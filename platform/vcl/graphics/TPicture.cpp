/*
 * Owns one graphic and passes its changes on to OnChange. Graphics given from outside are copied
 * into a new object of the same kind, while loaded ones are created by file extension. Both ways
 * fill the new object first and then hand it to Take, so an exception on the way leaves the
 * current picture in place.
 */
#include "graphics/TPicture.h"

#include <QtCore/QFileInfo>

#include "bridge/QtText.h"
#include "graphics/GraphicsErrors.h"
#include "graphics/TBitmap.h"
#include "graphics/TJPEGImage.h"
#include "graphics/TMetafile.h"
#include "graphics/TPngImage.h"

namespace Graphics {
namespace {

// The picture kinds the layer knows, by file extension and by class.
std::unique_ptr<TGraphic> NewForExtension(const QString& extension) {
  const QString e = extension.toLower();
  if (e == QLatin1String("bmp")) return std::make_unique<TBitmap>();
  if (e == QLatin1String("jpg") || e == QLatin1String("jpeg")) return std::make_unique<Jpeg::TJPEGImage>();
  if (e == QLatin1String("emf")) return std::make_unique<TMetafile>();
  if (e == QLatin1String("png")) return std::make_unique<TPngImage>();
  return nullptr;
}

// The casts also match derived classes. A plain TIcon matches none, although TPngImage derives
// from it, and yields null.
std::unique_ptr<TGraphic> NewLike(const TGraphic* graphic) {
  if (dynamic_cast<const TBitmap*>(graphic)) return std::make_unique<TBitmap>();
  if (dynamic_cast<const Jpeg::TJPEGImage*>(graphic)) return std::make_unique<Jpeg::TJPEGImage>();
  if (dynamic_cast<const TMetafile*>(graphic)) return std::make_unique<TMetafile>();
  if (dynamic_cast<const TPngImage*>(graphic)) return std::make_unique<TPngImage>();
  return nullptr;
}

}  // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::SetGraphic(TGraphic* graphic) {
  // Covers setting the picture's own graphic, which Take would otherwise replace by a copy, and
  // null on an empty picture; neither reports a change.
  if (graphic == m_Graphic.get()) return;
  std::unique_ptr<TGraphic> copy;
  if (graphic) {
    copy = NewLike(graphic);
    if (!copy) throw EInvalidGraphic(AnsiString("Unsupported picture kind"));
    copy->Assign(graphic);
  }
  Take(std::move(copy));
}

void TPicture::SetBitmap(TBitmap* bitmap) { SetGraphic(bitmap); }

// The picture keeps ownership, and the pointer is valid only until the graphic is next replaced.
TBitmap* TPicture::GetBitmap() {
  auto* bitmap = dynamic_cast<TBitmap*>(m_Graphic.get());
  if (!bitmap) {
    Take(std::make_unique<TBitmap>());
    bitmap = static_cast<TBitmap*>(m_Graphic.get());
  }
  return bitmap;
}

int TPicture::GetWidth() const { return m_Graphic ? m_Graphic->GetWidth() : 0; }

int TPicture::GetHeight() const { return m_Graphic ? m_Graphic->GetHeight() : 0; }

void TPicture::LoadFromFile(const AnsiString& FileName) {
  const QString extension = QFileInfo(Vcl::ToQString(FileName)).suffix();
  std::unique_ptr<TGraphic> graphic = NewForExtension(extension);
  if (!graphic)
    throw EInvalidGraphic(Vcl::ToAnsiString(QStringLiteral("Unknown picture file extension (.") +
                                            extension + QLatin1Char(')')));
  graphic->LoadFromFile(FileName);
  Take(std::move(graphic));
}

void TPicture::SaveToFile(const AnsiString& FileName) {
  // An empty picture writes no file.
  if (m_Graphic) m_Graphic->SaveToFile(FileName);
}

void TPicture::Assign(Classes::TPersistent* Source) {
  if (!Source) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(Source)) {
    // An empty source picture passes null here and so empties this one.
    SetGraphic(picture->m_Graphic.get());
  } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(Source);
  }
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
  m_Graphic = std::move(graphic);
  // Connected only now, so filling the graphic beforehand reports nothing and the replacement is
  // reported once, below.
  if (m_Graphic) m_Graphic->OnChange = [this](System::TObject*) { Changed(); };
  Changed();
}

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace Graphics
