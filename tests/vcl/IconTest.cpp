// Icons, the image list's icons and a form's icon.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "Classes.h"
#include "Forms.h"
#include "Graphics.h"
#include "ImgList.h"
#include "SysUtils.h"

namespace {

// One opaque colour all over, so a test may read any pixel to tell which picture it has.
QImage Square(int size, Qt::GlobalColor color) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

TEST(Icon, ReadsTheLargestPictureOfAnIconFileAndRefusesOtherBytes) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Square(32, Qt::green).save(&buffer, "ico"));
  TMemoryStream stream;
  stream.WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
  // Writing leaves the position at the end of the stream, and loading reads from the current
  // position, so it goes back to 0 first.
  stream.SetPosition(0);
  TIcon icon;
  EXPECT_TRUE(icon.GetEmpty());
  icon.LoadFromStream(&stream);
  EXPECT_EQ(icon.GetWidth(), 32);
  EXPECT_EQ(icon.QtImage().pixelColor(5, 5), QColor(Qt::green));
  // An icon's width can be set only to what it already is; any change of size, such as 32 to 16,
  // is refused with EInvalidGraphic.
  EXPECT_NO_THROW(icon.SetWidth(32));
  EXPECT_THROW(icon.SetWidth(16), EInvalidGraphic);
  TMemoryStream junk;
  junk.WriteBuffer("not an icon", 11);
  junk.SetPosition(0);
  EXPECT_THROW(icon.LoadFromStream(&junk), EInvalidGraphic);
  // The failed load left the earlier picture in place: the width is still 32.
  EXPECT_EQ(icon.GetWidth(), 32);
  TBitmap bitmap;
  EXPECT_THROW(icon.Assign(&bitmap), EConvertError);
}

TEST(Icon, ReadsAPngPictureWithItsTransparency) {
  QImage picture = Square(16, Qt::blue);
  // A half-clear pixel shows that alpha is kept as a value and not cut to clear or solid: red at
  // alpha 100 must come back unchanged.
  picture.setPixelColor(3, 4, QColor(255, 0, 0, 100));
  picture.setPixelColor(0, 0, Qt::transparent);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "png"));
  TMemoryStream stream;
  stream.WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
  stream.SetPosition(0);
  TIcon icon;
  icon.LoadFromStream(&stream);
  EXPECT_EQ(16, icon.GetWidth());
  EXPECT_EQ(QColor(255, 0, 0, 100), icon.QtImage().pixelColor(3, 4));
  EXPECT_EQ(0, icon.QtImage().pixelColor(0, 0).alpha());
  EXPECT_EQ(QColor(Qt::blue), icon.QtImage().pixelColor(8, 8));
  // A cut-off file is no picture.
  TMemoryStream cut;
  // A PNG file starts with 8 bytes of signature and a header chunk of 25, 33 in all. Forty bytes
  // therefore still look like a PNG but hold no complete picture.
  cut.WriteBuffer(bytes.constData(), 40);
  cut.SetPosition(0);
  EXPECT_THROW(icon.LoadFromStream(&cut), EInvalidGraphic);
}

TEST(IconDrawing, TheClearPartsOfAnIconShowWhatLiesUnder) {
  QImage pixels = Square(8, Qt::red);
  // Column 0 is made clear and the rest stays red, so after drawing over blue (0, 3) must show the
  // blue below and (4, 3) the icon's red.
  for (int y = 0; y < 8; ++y) pixels.setPixelColor(0, y, Qt::transparent);
  TIcon icon;
  icon.SetQtImage(pixels);
  TBitmap bitmap;
  bitmap.SetSize(8, 8);
  bitmap.GetCanvas()->GetBrush()->SetColor(clBlue);
  bitmap.GetCanvas()->FillRect(TRect(0, 0, 8, 8));
  bitmap.GetCanvas()->Draw(0, 0, &icon);
  EXPECT_EQ(bitmap.GetCanvas()->GetPixels(0, 3), clBlue);
  EXPECT_EQ(bitmap.GetCanvas()->GetPixels(4, 3), clRed);
}

TEST(ImageListIcons, IconsGoInAtTheirIndexAndEmptyOnesAddNothing) {
  TImageList images(nullptr);
  std::vector<std::string> log;
  TChangeLink link;
  // The count is read while the handler runs, so each entry also shows that the list had already
  // changed when it told of it.
  link.OnChange = [&](TObject*) { log.push_back("change " + std::to_string(images.GetCount())); };
  images.RegisterChanges(&link);
  TIcon red, blue, empty;
  red.SetQtImage(Square(32, Qt::red));
  blue.SetQtImage(Square(16, Qt::blue));
  EXPECT_EQ(images.AddIcon(&red), 0);
  EXPECT_EQ(images.AddIcon(&empty), -1);
  EXPECT_EQ(images.AddIcon(nullptr), -1);
  images.InsertIcon(0, &blue);
  // Index 2 equals the count and is a valid place to insert; nothing goes in because the icon is
  // empty.
  images.InsertIcon(2, &empty);
  EXPECT_EQ(images.GetCount(), 2);
  // Every image has the list's size.
  EXPECT_EQ(images.QtImage(1)->size(), QSize(16, 16));
  EXPECT_EQ(images.QtImage(0)->pixelColor(3, 3), QColor(Qt::blue));
  EXPECT_EQ(images.QtImage(1)->pixelColor(3, 3), QColor(Qt::red));
  // With two images InsertIcon takes 0 to 2 and Delete takes 0 to 1; the next index up throws in
  // both cases.
  EXPECT_THROW(images.InsertIcon(3, &red), EInvalidOperation);
  EXPECT_THROW(images.Delete(2), EInvalidOperation);
  images.Delete(0);
  EXPECT_EQ(images.QtImage(0)->pixelColor(3, 3), QColor(Qt::red));
  // Reading past the end gives a null pointer, where Delete throws.
  EXPECT_EQ(images.QtImage(1), nullptr);
  // Three entries for the three calls that changed the list: red added, blue inserted, blue
  // deleted. The empty icons, the null one and the refused indexes told of nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"change 1", "change 2", "change 1"}));
  images.UnRegisterChanges(&link);
  EXPECT_EQ(link.GetSender(), nullptr);
}

// A picture drawn with its mask colour becomes an icon that keeps the
// masked pixels clear, as a window takes its icon from an image list.
TEST(ImageListIcons, AnImageComesOutAsAnIconWithItsClearParts) {
  TBitmap picture;
  picture.SetSize(16, 16);
  picture.GetCanvas()->GetBrush()->SetColor(clFuchsia);
  picture.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
  picture.GetCanvas()->GetBrush()->SetColor(clBlue);
  // The right and bottom edges are not filled, so blue covers 4 to 11 both ways. That puts (8, 8)
  // inside it and (1, 1) in the mask colour.
  picture.GetCanvas()->FillRect(TRect(4, 4, 12, 12));
  TImageList images(nullptr);
  images.AddMasked(&picture, clFuchsia);
  TIcon icon;
  // The icon starts with an 8 pixel picture so that a call which leaves it alone can be told from
  // one that fills or empties it. Index 1 is past the only image and must leave it alone.
  icon.SetQtImage(Square(8, Qt::red));
  images.GetIcon(1, &icon);
  EXPECT_EQ(icon.GetWidth(), 8);
  images.GetIcon(0, &icon);
  ASSERT_FALSE(icon.GetEmpty());
  EXPECT_EQ(icon.GetWidth(), 16);
  EXPECT_EQ(icon.QtImage().pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_EQ(icon.QtImage().pixelColor(1, 1).alpha(), 0);
}

TEST(FormIcon, TheWindowShowsTheFormsIcon) {
  TForm form(nullptr);
  // A form without an icon still hands out an icon object, an empty one, and SetIcon(nullptr)
  // returns it to that state.
  EXPECT_TRUE(form.GetIcon()->GetEmpty());
  EXPECT_TRUE(form.Widget()->windowIcon().isNull());
  TIcon icon;
  icon.SetQtImage(Square(16, Qt::yellow));
  form.SetIcon(&icon);
  EXPECT_FALSE(form.GetIcon()->GetEmpty());
  EXPECT_EQ(form.Widget()->windowIcon().pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::yellow));
  form.SetIcon(nullptr);
  EXPECT_TRUE(form.GetIcon()->GetEmpty());
}

}  // namespace
