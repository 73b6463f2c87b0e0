#pragma once
#include <memory>
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"
#include "graphics/TColor.h"

class QImage;

namespace Graphics {
class TBitmap;
class TIcon;
}

namespace Imglist {

class TCustomImageList;

// How a control hears that the images of a list changed: it registers a
// link with the list (RegisterChanges), whose OnChange then fires after
// every change. A list that ends lets go of its links first.
class TChangeLink {
 public:
  TChangeLink() = default;
  ~TChangeLink();
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;

  TCustomImageList* GetSender() const { return m_Sender; }
  // For a control that holds one list: moves this link and the holder's
  // free notification from the list held to images, which becomes the one
  // held. False when images is the list held already.
  bool Relink(Classes::TComponent* holder, TCustomImageList*& held, TCustomImageList* images);
  Classes::TNotifyEvent OnChange;

 private:
  friend class TCustomImageList;
  TCustomImageList* m_Sender = nullptr;
};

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
  // Adds a copy of the icon at the list's size; its index, or -1 (and
  // nothing added) for a null or empty icon.
  int AddIcon(Graphics::TIcon* Image);
  // The same at Index, the images from there moving up; Index may be the
  // count. An index outside throws EInvalidOperation.
  void InsertIcon(int Index, Graphics::TIcon* Image);
  // Removes the image; an index outside the list throws EInvalidOperation.
  void Delete(int Index);
  // Image Index at the list's size, transparent parts in BkColor (white
  // for clNone); a bad index leaves Image alone.
  void GetBitmap(int Index, Graphics::TBitmap* Image) const;
  // Image Index as an icon, its transparent parts kept; a bad index leaves
  // Image alone.
  void GetIcon(int Index, Graphics::TIcon* Image) const;
  void Clear();

  void RegisterChanges(TChangeLink* Value);
  void UnRegisterChanges(TChangeLink* Value);

  // The image at Index with its transparency, for the layer's own users of
  // Qt; null for an index outside the list.
  const QImage* QtImage(int Index) const;

 protected:
  // Tells the registered links.
  virtual void Change();

 private:
  void CheckIndex(int index, int count) const;

  int m_Width = 16;
  int m_Height = 16;
  Graphics::TColor m_BkColor = Graphics::clNone;
  std::vector<std::unique_ptr<QImage>> m_Images;
  std::vector<TChangeLink*> m_Links;
};

// The image list of the Controls unit.
class TImageList : public TCustomImageList {
 public:
  explicit TImageList(Classes::TComponent* AOwner) : TCustomImageList(AOwner) {}
};

}  // namespace Imglist

using Imglist::TChangeLink;
using Imglist::TCustomImageList;
using Imglist::TImageList;
