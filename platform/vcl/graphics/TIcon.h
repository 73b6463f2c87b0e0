#pragma once
#include <memory>

#include "graphics/TGraphic.h"

class QImage;

namespace Graphics {

// A small picture with transparency: a window's icon, an image list's
// entry. Its size is its picture's.
class TIcon : public TGraphic {
 public:
  TIcon();
  ~TIcon() override;

  int GetWidth() const override;
  int GetHeight() const override;
  // Another size than the picture's fails (EInvalidGraphic).
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  bool GetEmpty() const override;

  // Icon files (the largest picture of the file) and PNG files, whose
  // pictures icon files may also hold; EInvalidGraphic for a stream that
  // holds neither.
  void LoadFromStream(Classes::TStream* Stream) override;
  void SaveToStream(Classes::TStream* Stream) override;
  void Assign(Classes::TPersistent* Source) override;

  // The pixels, for the layer's own users of Qt.
  const QImage& QtImage() const { return *m_Image; }
  void SetQtImage(const QImage& image);

 protected:
  void Draw(TCanvas* Canvas, const TRect& Rect) override;

 private:
  void KeepSize(int width, int height) const;

  std::unique_ptr<QImage> m_Image;
};

}  // namespace Graphics

using Graphics::TIcon;
