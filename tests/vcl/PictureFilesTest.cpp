/*
 * Saves pictures as BMP, JPEG, PNG and EMF, loads them back and checks that size, colours and
 * transparency survive. Each test that writes files has its own temporary folder, reached by the
 * library's classes and by Qt through two path helpers. Most of them draw one shared sample with
 * four plain areas and compare pixels well inside those areas. The metafile test also takes the
 * written bytes apart record by record, so the file is judged without the library's own reader.
 * Wrong contents or an unknown extension must end in EInvalidGraphic.
 */
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdint>
#include <cstdlib>
#include <map>

#include "Graphics.h"
#include "Jpeg.h"
#include "PngImage.h"
#include "PixelPicture.h"
#include "tests/support/TempFolder.h"

namespace {

// The test's files go to a folder of their own.
AnsiString In(const testsupport::TempFolder& folder, const char* name) {
  return AnsiString((folder / name).c_str());
}
QString QIn(const testsupport::TempFolder& folder, const char* name) {
  return QString::fromStdString(folder / name);
}

// A picture with areas of plain colour, so that lossy compression keeps them.
void DrawSample(TBitmap& bitmap) {
  // The areas are red at the top left, white at the top right, lime at the bottom left and blue at
  // the bottom right. They meet at x 32 and y 24, and the points the tests read lie away from
  // these lines.
  MakeWhite(bitmap, 64, 48);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(clRed);
  canvas->FillRect(TRect(0, 0, 32, 24));
  canvas->GetBrush()->SetColor(clBlue);
  canvas->FillRect(TRect(32, 24, 64, 48));
  canvas->GetBrush()->SetColor(clLime);
  canvas->FillRect(TRect(0, 24, 32, 48));
}

int ChannelDistance(TColor a, TColor b) {
  // The largest difference among the three colour bytes; the top byte of a TColor is left out. For
  // 0x0000FF against 0x0400FC the differences are 3, 0 and 4, so the result is 4.
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)));
  return most;
}

TEST(BitmapFile, SavedAndLoadedBackAtEachDepthKeepsItsColours) {
  const testsupport::TempFolder folder;
  TBitmap original;
  DrawSample(original);
  for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
    SCOPED_TRACE(static_cast<int>(format));
    // The same bitmap goes through all depths, starting with one bit, and the later passes still
    // expect red and lime. So setting the format must not reduce the pixels that the bitmap holds.
    original.SetPixelFormat(format);
    original.SaveToFile(In(folder, "sample.bmp"));
    TBitmap loaded;
    loaded.LoadFromFile(In(folder, "sample.bmp"));
    EXPECT_EQ(loaded.GetPixelFormat(), format);
    ASSERT_EQ(loaded.GetWidth(), 64);
    ASSERT_EQ(loaded.GetHeight(), 48);
    TCanvas* canvas = loaded.GetCanvas();
    if (format == pf1bit) {
      // Two colours: white stays white, the dark blue turns black.
      EXPECT_EQ(canvas->GetPixels(40, 10), clWhite);
      EXPECT_EQ(canvas->GetPixels(40, 30), clBlack);
    } else {
      // The Windows palette and the full-colour depths hold these exactly.
      EXPECT_EQ(canvas->GetPixels(5, 5), clRed);
      EXPECT_EQ(canvas->GetPixels(40, 30), clBlue);
      EXPECT_EQ(canvas->GetPixels(5, 30), clLime);
      EXPECT_EQ(canvas->GetPixels(40, 10), clWhite);
    }
  }
}

TEST(BitmapFile, ResizingKeepsThePictureAndFillsWithTheBrush) {
  TBitmap bitmap;
  MakeWhite(bitmap, 2, 2);
  bitmap.GetCanvas()->SetPixels(1, 1, clRed);
  // Set before the resize, because the brush of that moment fills the new area.
  bitmap.GetCanvas()->GetBrush()->SetColor(clBlue);
  bitmap.SetSize(4, 3);
  // The white pixels show as dots. The old 2 x 2 picture stays at the top left, and the two new
  // columns and the new row are blue.
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}, {clBlue, 'b'}}),
            (std::vector<std::string>{"..bb", ".rbb", "bbbb"}));
}

TEST(BitmapFile, NotABitmapIsRefused) {
  const testsupport::TempFolder folder;
  QFile file(QIn(folder, "not.bmp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no picture here");
  // Closing writes out what is buffered, so the bitmap finds the whole text when it opens the
  // file.
  file.close();
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromFile(In(folder, "not.bmp")), EInvalidGraphic);
}

TEST(JpegFile, QualityHundredDecodesCloseToTheBitmap) {
  const testsupport::TempFolder folder;
  TBitmap bitmap;
  DrawSample(bitmap);
  TJPEGImage jpeg;
  jpeg.SetCompressionQuality(100);
  jpeg.Assign(&bitmap);
  jpeg.SaveToFile(In(folder, "sample.jpg"));

  TJPEGImage loaded;
  loaded.LoadFromFile(In(folder, "sample.jpg"));
  ASSERT_EQ(loaded.GetWidth(), 64);
  ASSERT_EQ(loaded.GetHeight(), 48);
  TBitmap decoded;
  // Assigning the JPEG to a bitmap decodes it, which makes single pixels readable.
  decoded.Assign(&loaded);
  // One point in each plain area and a second one in the white area near the corner. Even at
  // quality 100 JPEG is lossy, so each channel may be off by up to 4.
  for (const TPoint p : {TPoint(5, 5), TPoint(40, 30), TPoint(5, 30), TPoint(40, 10), TPoint(60, 2)})
    EXPECT_LE(ChannelDistance(decoded.GetCanvas()->GetPixels(p.x, p.y),
                              bitmap.GetCanvas()->GetPixels(p.x, p.y)),
              4)
        << p.x << "," << p.y;

  // Lower quality makes a smaller file of the same picture.
  TJPEGImage rough;
  rough.SetCompressionQuality(0);
  // The quality starts at 1, so the 0 is raised and not refused.
  EXPECT_EQ(rough.GetCompressionQuality(), 1);
  rough.Assign(&bitmap);
  rough.SaveToFile(In(folder, "rough.jpg"));
  EXPECT_LT(QFile(QIn(folder, "rough.jpg")).size(), QFile(QIn(folder, "sample.jpg")).size());
}

TEST(JpegFile, PictureLoadsByExtensionAndRefusesBadData) {
  const testsupport::TempFolder folder;
  TBitmap bitmap;
  DrawSample(bitmap);
  TJPEGImage jpeg;
  jpeg.Assign(&bitmap);
  jpeg.SaveToFile(In(folder, "picture.jpeg"));
  TPicture picture;
  picture.LoadFromFile(In(folder, "picture.jpeg"));
  // The type of the graphic shows that ".jpeg" was matched to the JPEG class.
  EXPECT_NE(dynamic_cast<TJPEGImage*>(picture.GetGraphic()), nullptr);
  EXPECT_EQ(picture.GetWidth(), 64);

  bitmap.SaveToFile(In(folder, "broken.jpg"));  // a BMP under a JPEG name
  // The extension chooses the class, and that class then refuses the contents.
  EXPECT_THROW(picture.LoadFromFile(In(folder, "broken.jpg")), EInvalidGraphic);
  // No file of this name was written: an extension without a class is refused with the same
  // exception.
  EXPECT_THROW(picture.LoadFromFile(In(folder, "picture.xyz")), EInvalidGraphic);
}

// A PNG keeps its transparency: drawn on a canvas, the ground shows
// through; saved, it is a PNG again. Other bytes under the name are refused.
TEST(PngFile, PictureLoadsByExtensionAndDrawsOverTheGround) {
  const testsupport::TempFolder folder;
  QImage source(20, 10, QImage::Format_ARGB32);
  source.fill(Qt::transparent);
  // An opaque red block from x 5 to 14 and y 2 to 7; around it the picture stays fully
  // transparent.
  for (int y = 2; y < 8; ++y)
    for (int x = 5; x < 15; ++x) source.setPixelColor(x, y, Qt::red);
  // The extension is in capitals, so the picture has to find the PNG class without regard to case.
  ASSERT_TRUE(source.save(QIn(folder, "logo.PNG"), "PNG"));
  TPicture picture;
  picture.LoadFromFile(In(folder, "logo.PNG"));
  ASSERT_NE(dynamic_cast<TPngImage*>(picture.GetGraphic()), nullptr);
  EXPECT_EQ(20, picture.GetWidth());
  EXPECT_EQ(10, picture.GetHeight());

  TBitmap ground;
  ground.SetSize(20, 10);
  ground.GetCanvas()->GetBrush()->SetColor(clLime);
  ground.GetCanvas()->FillRect(TRect(0, 0, 20, 10));
  ground.GetCanvas()->Draw(0, 0, picture.GetGraphic());
  // The point (1, 1) lies outside the red block, so the ground must show through, while (10, 5)
  // lies inside it.
  EXPECT_EQ(clLime, ground.GetCanvas()->GetPixels(1, 1));
  EXPECT_EQ(clRed, ground.GetCanvas()->GetPixels(10, 5));

  TPicture copy;
  copy.Assign(&picture);
  copy.SaveToFile(In(folder, "copy.png"));
  QImage saved;
  // Naming the format makes Qt read the file as PNG whatever its extension, so success shows that
  // the contents really are PNG.
  ASSERT_TRUE(saved.load(QIn(folder, "copy.png"), "PNG"));
  EXPECT_EQ(0, qAlpha(saved.pixel(1, 1)));
  EXPECT_EQ(QColor(Qt::red).rgb(), saved.pixel(10, 5));

  ground.SaveToFile(In(folder, "bitmap.png"));  // a BMP under a PNG name
  EXPECT_THROW(picture.LoadFromFile(In(folder, "bitmap.png")), EInvalidGraphic);
}

// The records of an EMF file: type and bytes, in order.
struct TRecord {
  std::uint32_t type;
  // The whole record with its type and size fields, so offsets counted from the record's start can
  // be used as they are.
  QByteArray bytes;
};

// Reads four bytes, lowest first, as EMF stores its numbers. The bytes 20 45 4D 46 give
// 0x464D4520. The cast to unsigned char keeps bytes above 0x7F from turning negative; the caller
// sees to it that four bytes are there.
std::uint32_t U32(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// A record starts with its type and its size, four bytes each, and the size covers these eight
// bytes too, so adding it leads to the next record.
std::vector<TRecord> Records(const QByteArray& file) {
  std::vector<TRecord> records;
  int at = 0;
  while (at + 8 <= file.size()) {
    const std::uint32_t size = U32(file, at + 4);
    // A size below 8 cannot be right, and 0 would keep the loop on the spot for ever. Stopping
    // early leaves "at" short of the end, which the check below reports.
    if (size < 8 || at + static_cast<int>(size) > file.size()) break;
    records.push_back({U32(file, at), file.mid(at, static_cast<int>(size))});
    at += static_cast<int>(size);
  }
  EXPECT_EQ(at, file.size()) << "records fill the file exactly";
  return records;
}

QString WideText(const TRecord& textRecord) {
  // EMREXTTEXTOUTW: the EMRTEXT starts at 36; its character count at +8 and
  // the offset of the text (from the record's start) at +12.
  const int count = static_cast<int>(U32(textRecord.bytes, 36 + 8));
  const int offset = static_cast<int>(U32(textRecord.bytes, 36 + 12));
  QString text;
  // Each character is two bytes, the lower one first: E5 65 becomes U+65E5, the first character of
  // the text written in the test.
  for (int i = 0; i < count; ++i)
    text += QChar(static_cast<char16_t>(static_cast<unsigned char>(textRecord.bytes[offset + 2 * i]) |
                                        (static_cast<unsigned char>(textRecord.bytes[offset + 2 * i + 1]) << 8)));
  return text;
}

TEST(MetafileCanvas, WritesARealEmfWithWideJapaneseText) {
  const testsupport::TempFolder folder;
  constexpr std::uint32_t kHeader = 1, kEof = 14, kRectangle = 43, kEllipse = 42,
                         kPolyline16 = 87, kExtTextOutW = 84, kCreateFontW = 82;
  TMetafile metafile;
  metafile.SetWidth(200);
  metafile.SetHeight(100);
  {
    // The recording is handed to the metafile when the canvas is destroyed, so the block has to
    // end before the metafile is checked or saved.
    TMetafileCanvas canvas(&metafile, nullptr, "zelmo", "");
    canvas.GetBrush()->SetColor(clYellow);
    canvas.Rectangle(10, 10, 60, 40);
    canvas.Ellipse(70, 10, 120, 40);
    canvas.MoveTo(0, 0);
    canvas.LineTo(199, 99);
    canvas.GetFont()->SetName("ＭＳ ゴシック");
    canvas.GetFont()->SetSize(12);
    canvas.TextOut(10, 50, "日本語のテキスト");
  }
  ASSERT_FALSE(metafile.GetEmpty());
  metafile.SaveToFile(In(folder, "drawing.emf"));

  QFile file(QIn(folder, "drawing.emf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const std::vector<TRecord> records = Records(bytes);
  ASSERT_GE(records.size(), 2u);
  // The header is the first record, so its fields can be read at offsets from the start of the
  // file: the signature at 40, the size in bytes at 48 and the number of records at 52.
  EXPECT_EQ(records.front().type, kHeader);
  EXPECT_EQ(U32(bytes, 40), 0x464D4520u);  // " EMF"
  EXPECT_EQ(U32(bytes, 48), static_cast<std::uint32_t>(bytes.size()));
  EXPECT_EQ(U32(bytes, 52), records.size());
  EXPECT_EQ(records.back().type, kEof);
  std::map<std::uint32_t, int> counts;
  // A type that never occurs reads as 0 from the map, so a missing record fails its count below.
  for (const TRecord& r : records) ++counts[r.type];
  EXPECT_EQ(counts[kRectangle], 1);
  EXPECT_EQ(counts[kEllipse], 1);
  // MoveTo and LineTo together make one line record.
  EXPECT_EQ(counts[kPolyline16], 1);
  // Name and size were set one after the other, yet one font record is expected, so setting a
  // property must not write a record by itself.
  EXPECT_EQ(counts[kCreateFontW], 1);
  ASSERT_EQ(counts[kExtTextOutW], 1);
  for (const TRecord& r : records) {
    if (r.type == kExtTextOutW) {
      EXPECT_EQ(WideText(r), QStringLiteral("日本語のテキスト"));
    }
  }

  TMetafile loaded;
  loaded.LoadFromFile(In(folder, "drawing.emf"));
  EXPECT_EQ(loaded.GetCreatedBy(), AnsiString("zelmo"));
  // The file holds the size of its frame in hundredths of a millimetre, so converting to pixels
  // and back may round by one.
  EXPECT_NEAR(loaded.GetWidth(), 200, 1);
  EXPECT_NEAR(loaded.GetHeight(), 100, 1);
  TBitmap bitmap;
  DrawSample(bitmap);
  TJPEGImage jpeg;
  jpeg.Assign(&bitmap);
  jpeg.SaveToFile(In(folder, "sample.jpg"));
  // The metafile already holds a picture here; loading a JPEG into it must still be refused by its
  // contents.
  EXPECT_THROW(loaded.LoadFromFile(In(folder, "sample.jpg")), EInvalidGraphic);
}

}  // namespace
