#pragma once
#include <memory>
#include <vector>

#include "classes/TComponent.h"
#include "graphics/TColor.h"

class QImage;

namespace Graphics {
class TBitmap;
}

namespace Imglist {

// Images of one size, addressed by index. Images are kept with their mask
// as transparency; GetBitmap hands one out on the background colour.
class TCustomImageList : public Classes::TComponent {
 public:
  explicit TCustomImageList(Classes::TComponent* AOwner);
  ~TCustomImageList() override;

  int GetWidth() const { return m_Width; }
  // Changing the size empties the list.
  void SetWidth(int width);
  int GetHeight() const { return m_Height; }
  void SetHeight(int height);
  int GetCount() const { return static_cast<int>(m_Images.size()); }
  // Shown where an image is transparent; clNone leaves those pixels as they are.
  Graphics::TColor GetBkColor() const { return m_BkColor; }
  void SetBkColor(Graphics::TColor color) { m_BkColor = color; }

  // Adds the picture cut into images of the list's width, its pixels of
  // MaskColor transparent; the index of the first image added.
  int AddMasked(Graphics::TBitmap* Image, Graphics::TColor MaskColor);
  // Image Index at the list's size, transparent parts in BkColor (white
  // for clNone); a bad index leaves Image alone.
  void GetBitmap(int Index, Graphics::TBitmap* Image) const;
  void Clear();

  // The layer's side: image Index with its transparency; null for a bad index.
  const QImage* QtImage(int Index) const;

 private:
  int m_Width = 16;
  int m_Height = 16;
  Graphics::TColor m_BkColor = Graphics::clNone;
  std::vector<std::unique_ptr<QImage>> m_Images;
};

// The image list of the Controls unit.
class TImageList : public TCustomImageList {
 public:
  explicit TImageList(Classes::TComponent* AOwner) : TCustomImageList(AOwner) {}
};

}  // namespace Imglist

using Imglist::TCustomImageList;
using Imglist::TImageList;
