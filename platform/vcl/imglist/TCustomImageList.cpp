/*
 * Stores images of one size and tells registered links when the set changes. AddMasked cuts a
 * bitmap to that size and InsertIcon scales an icon to it; GetBitmap flattens an image onto a
 * background, while GetIcon keeps its transparency. A link and its list point at each other
 * through m_Sender and m_Links, and whichever ends first clears the other's side.
 */
#include "imglist/TCustomImageList.h"

#include <QtGui/QPainter>

#include <algorithm>

#include "bridge/QtGraphics.h"
#include "classes/ClassesErrors.h"
#include "graphics/TBitmap.h"
#include "graphics/TIcon.h"

namespace Imglist {

TChangeLink::~TChangeLink() {
  if (m_Sender) m_Sender->UnRegisterChanges(this);
}

TCustomImageList::TCustomImageList(Classes::TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() {
  for (TChangeLink* link : m_Links) link->m_Sender = nullptr;
}

void TCustomImageList::GetIcon(int Index, Graphics::TIcon* Image) const {
  const QImage* image = QtImage(Index);
  if (image && Image) Image->SetQtImage(*image);
}

void TCustomImageList::Clear() {
  m_Images.clear();
  Change();
}

const QImage* TCustomImageList::QtImage(int Index) const {
  return Index >= 0 && Index < GetCount() ? m_Images[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCustomImageList::SetWidth(int width) {
  if (width == m_Width) return;
  // Images of the old width would no longer fit, so Clear drops them and notifies the links.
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
  // A null or empty picture adds nothing but still returns the current count, so only GetCount
  // shows whether images were added.
  if (!Image || Image->GetEmpty() || m_Width <= 0 || m_Height <= 0) return first;
  QImage source = Image->QtImage().convertToFormat(QImage::Format_ARGB32);
  // Alpha is forced to opaque on both sides, so only the colour decides the match; matching pixels
  // become 0, which is fully transparent.
  const QRgb mask = Vcl::ToQColor(MaskColor).rgb() | 0xFF000000u;
  for (int y = 0; y < source.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
    for (int x = 0; x < source.width(); ++x)
      if ((line[x] | 0xFF000000u) == mask) line[x] = 0;
  }
  // At width 16, a picture 40 pixels wide gives images from x = 0 and x = 16, and the last 8
  // columns are dropped. The x == 0 case lets a picture narrower than one image still give one,
  // with the rest transparent.
  for (int x = 0; x + m_Width <= source.width() || x == 0; x += m_Width) {
    QImage image(m_Width, m_Height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, source, x, 0, m_Width, m_Height);
    painter.end();
    m_Images.push_back(std::make_unique<QImage>(image));
    if (x + m_Width >= source.width()) break;
  }
  Change();
  return first;
}

void TCustomImageList::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) throw Classes::EInvalidOperation(AnsiString("Invalid ImageList Index"));
}

int TCustomImageList::AddIcon(Graphics::TIcon* Image) {
  if (!Image || Image->GetEmpty() || m_Width <= 0 || m_Height <= 0) return -1;
  InsertIcon(GetCount(), Image);
  return GetCount() - 1;
}

void TCustomImageList::InsertIcon(int Index, Graphics::TIcon* Image) {
  // The limit is one above the count so that Index may equal the count, which appends. A bad index
  // throws even when the icon is null.
  CheckIndex(Index, GetCount() + 1);
  if (!Image || Image->GetEmpty() || m_Width <= 0 || m_Height <= 0) return;
  const QImage scaled = Image->QtImage().scaled(m_Width, m_Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  m_Images.insert(m_Images.begin() + Index,
                  std::make_unique<QImage>(scaled.convertToFormat(QImage::Format_ARGB32)));
  Change();
}

void TCustomImageList::Delete(int Index) {
  CheckIndex(Index, GetCount());
  m_Images.erase(m_Images.begin() + Index);
  Change();
}

void TCustomImageList::GetBitmap(int Index, Graphics::TBitmap* Image) const {
  const QImage* source = QtImage(Index);
  if (!Image || !source) return;
  QImage out(m_Width, m_Height, QImage::Format_RGB32);
  // The result has no alpha channel, so the background must be filled in before the image is
  // blended over it.
  out.fill(m_BkColor == Graphics::clNone ? QColor(Qt::white) : Vcl::ToQColor(m_BkColor));
  QPainter painter(&out);
  painter.drawImage(0, 0, *source);
  painter.end();
  Image->SetQtImage(out);
}

bool TChangeLink::Relink(Classes::TComponent* holder, TCustomImageList*& held, TCustomImageList* images) {
  if (images == held) return false;
  if (held) {
    held->UnRegisterChanges(this);
    held->RemoveFreeNotification(holder);
  }
  // held refers to the holder's own pointer, so this assignment updates the holder. The old list
  // is let go first, while held still points to it.
  held = images;
  if (images) {
    images->RegisterChanges(this);
    images->FreeNotification(holder);
  }
  return true;
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
  if (!Value || Value->m_Sender == this) return;
  // A link belongs to one list at a time, so it leaves its former list before joining this one.
  if (Value->m_Sender) Value->m_Sender->UnRegisterChanges(Value);
  Value->m_Sender = this;
  m_Links.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
  if (!Value || Value->m_Sender != this) return;
  Value->m_Sender = nullptr;
  m_Links.erase(std::remove(m_Links.begin(), m_Links.end(), Value), m_Links.end());
}

void TCustomImageList::Change() {
  // A handler may unregister its link: walk a copy and skip links gone.
  const std::vector<TChangeLink*> links = m_Links;
  // A link registered by a handler during this walk is not in the copy and first fires on the next
  // change.
  for (TChangeLink* link : links)
    if (std::find(m_Links.begin(), m_Links.end(), link) != m_Links.end() && link->OnChange) link->OnChange(this);
}

}  // namespace Imglist
