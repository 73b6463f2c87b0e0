/*
 * Checks a 24-bit bitmap class: its memory layout, its BMP files and its clipped copying. In
 * memory the top row comes first, a pixel is blue, green, red, and rows are padded to four bytes;
 * saved files hold the bottom row first. Test files are composed byte by byte with BmpFile, so
 * that a single header field can be spoiled at a time. The fixture gives each test a scratch
 * folder and removes the files whose paths were registered in it, so new files have to be entered
 * there.
 */
#include "base/memory/ZelDIB.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ByteVector = std::vector<std::uint8_t>;

// A scratch folder for the files of one test.
class DibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/zeldibXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_Folder = folder;
  }
  void TearDown() override {
    // A path may be listed twice or never have been created; the failing unlink is ignored. A file
    // that is not listed would make the rmdir below fail, as the folder would not be empty.
    for (const std::string& file : m_Files) unlink(file.c_str());
    rmdir(m_Folder.c_str());
  }
  // The path of a file in the folder (ASCII names are the same in both codes).
  std::string Path(const std::string& name) {
    m_Files.push_back(m_Folder + "/" + name);
    return m_Files.back();
  }
  std::string Write(const std::string& name, const ByteVector& bytes) {
    const std::string path = Path(name);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when its path is returned. An existing file of that name is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }
  static ByteVector Read(const std::string& path) {
    // A file that cannot be opened reads as an empty vector.
    std::ifstream in(path, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string m_Folder;
  std::vector<std::string> m_Files;
};

// Writes the low size bytes of value, lowest first, as BMP headers store them: 0x4D42 in two bytes
// becomes 0x42, 0x4D, the letters BM. The vector must already reach at + size.
void Put(ByteVector& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) b[at + i] = std::uint8_t(value >> (8 * i));
}

// A BMP file of the given header fields and pixelBytes bytes after the
// headers.
ByteVector BmpFile(std::int32_t width, std::int32_t height, std::size_t pixelBytes, std::uint16_t type = 0x4D42,
              std::uint16_t bits = 24, std::uint32_t compression = 0, std::uint32_t headerSize = 40) {
  // 54 is the 14-byte file header plus the 40-byte info header. It stays 54 even when headerSize
  // claims something else.
  ByteVector b(54 + pixelBytes, 0);
  Put(b, 0, type, 2);
  Put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  Put(b, 10, 54, 4);
  Put(b, 14, headerSize, 4);
  // The cast keeps the bit pattern of a negative number, so -2 is stored as FE FF FF FF.
  Put(b, 18, static_cast<std::uint32_t>(width), 4);
  Put(b, 22, static_cast<std::uint32_t>(height), 4);
  Put(b, 26, 1, 2);
  Put(b, 28, bits, 2);
  Put(b, 30, compression, 4);
  // Each pixel byte holds its own offset in the file, modulo 256, so a loaded row shows where it
  // was read from.
  for (std::size_t i = 54; i < b.size(); ++i) b[i] = std::uint8_t(i);
  return b;
}

void SetPixel(CZelDIB& dib, int x, int y, std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  // No bounds check: x and y must lie inside the bitmap. Row 0 is the top one.
  std::uint8_t* p = dib.GetPixels() + y * dib.GetStride() + x * 3;
  p[0] = blue;
  p[1] = green;
  p[2] = red;
}

// The whole stride, padding included, so comparisons cover the padding bytes too.
ByteVector Row(const CZelDIB& dib, int y) {
  const std::uint8_t* p = dib.GetPixels() + y * dib.GetStride();
  return ByteVector(p, p + dib.GetStride());
}

TEST_F(DibTest, RowsArePaddedToFourBytes) {
  const CZelDIB dib(5, 3);
  // 5 pixels take 15 bytes, rounded up to 16; 4 pixels take 12 and need no padding.
  EXPECT_EQ(dib.GetStride(), 16);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(dib, y), ByteVector(16, 0));
  EXPECT_EQ(CZelDIB(1, 1).GetStride(), 4);
  EXPECT_EQ(CZelDIB(4, 1).GetStride(), 12);
  const CZelDIB one;
  EXPECT_EQ(one.GetWidth(), 1);
  EXPECT_EQ(one.GetHeight(), 1);
  EXPECT_THROW(CZelDIB(0, 1), std::invalid_argument);
  EXPECT_THROW(CZelDIB(1, -1), std::invalid_argument);
  CZelDIB dib2(2, 2);
  EXPECT_FALSE(dib2.CreateBitmap(0x7FFFFFFF, 2));  // beyond 2 GiB
  // A failed CreateBitmap leaves no pixels behind, unlike a failed load, which keeps the old
  // bitmap.
  EXPECT_EQ(dib2.GetPixels(), nullptr);
}

TEST_F(DibTest, SaveWritesBottomUpAndLoadReadsItBack) {
  CZelDIB dib(2, 2);
  SetPixel(dib, 0, 0, 1, 2, 3);
  SetPixel(dib, 1, 0, 4, 5, 6);
  SetPixel(dib, 0, 1, 7, 8, 9);
  SetPixel(dib, 1, 1, 10, 11, 12);
  const std::string path = Path("two.bmp");
  ASSERT_TRUE(dib.SaveToFile(path.c_str()));

  const ByteVector file = Read(path);
  // 54 header bytes and two rows of 8: six bytes of pixels and two of padding.
  ASSERT_EQ(file.size(), 70u);
  ByteVector expected = BmpFile(2, 2, 16);
  // The lower row, 7 to 12, comes first, and the padding is zero.
  const ByteVector rows = {7, 8, 9, 10, 11, 12, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0};
  std::copy(rows.begin(), rows.end(), expected.begin() + 54);
  EXPECT_EQ(file, expected);

  const CZelDIB loaded(path.c_str());
  EXPECT_EQ(loaded.GetWidth(), 2);
  EXPECT_EQ(loaded.GetHeight(), 2);
  EXPECT_EQ(Row(loaded, 0), Row(dib, 0));
  EXPECT_EQ(Row(loaded, 1), Row(dib, 1));
}

TEST_F(DibTest, TopDownFilesKeepTheirRowOrder) {
  // A negative height marks a file whose first row is the top one. The 8 bytes are two rows of one
  // pixel and one padding byte, and the padding is loaded as it stands: 57 and 61.
  const std::string path = Write("topdown.bmp", BmpFile(1, -2, 8));
  CZelDIB dib;
  ASSERT_TRUE(dib.LoadFromFile(path.c_str()));
  EXPECT_EQ(dib.GetHeight(), 2);
  EXPECT_EQ(Row(dib, 0), (ByteVector{54, 55, 56, 57}));
  EXPECT_EQ(Row(dib, 1), (ByteVector{58, 59, 60, 61}));
}

TEST_F(DibTest, JapaneseFileNames) {
  CZelDIB dib(3, 1);
  SetPixel(dib, 2, 0, 9, 9, 9);
  // The class takes the name in the encoding of plain literals, but the file on disk must bear the
  // UTF-8 name, which is the one registered and read back.
  const std::string sjis = m_Folder + "/図.bmp";
  m_Files.push_back(m_Folder + u8"/図.bmp");
  ASSERT_TRUE(dib.SaveToFile(sjis.c_str()));
  EXPECT_EQ(Read(m_Files.back()).size(), 54u + 12u);
  CZelDIB loaded(sjis.c_str());
  EXPECT_EQ(Row(loaded, 0), Row(dib, 0));
}

TEST_F(DibTest, MalformedFilesAreRefused) {
  // Most rows spoil one header field. The 2 by 2 file needs 16 pixel bytes and has 15. The width
  // 0x55555556 times 3 is 0x100000002, which in 32 bits wraps to 2 and would seem to fit the 4
  // bytes present. The lowest height has no positive counterpart in 32 bits.
  const struct {
    const char* what;
    ByteVector file;
  } cases[] = {
      {"not BM", BmpFile(1, 1, 4, 0x4142)},
      {"8 bits", BmpFile(1, 1, 4, 0x4D42, 8)},
      {"compressed", BmpFile(1, 1, 4, 0x4D42, 24, 1)},
      {"other header", BmpFile(1, 1, 4, 0x4D42, 24, 0, 108)},
      {"zero width", BmpFile(0, 1, 4)},
      {"negative width", BmpFile(-1, 1, 4)},
      {"zero height", BmpFile(1, 0, 4)},
      {"lowest height", BmpFile(1, -2147483647 - 1, 4)},
      {"rows missing", BmpFile(2, 2, 15)},
      {"huge height", BmpFile(1, 0x7FFFFFFF, 4)},
      {"huge width", BmpFile(0x7FFFFFFF, 1, 4)},
      {"stride overflows", BmpFile(0x55555556, 1, 4)},
      {"above 2 GiB", BmpFile(0x10000, 0x10000, 4)},
      {"short header", ByteVector(40, 0x42)},
      {"empty", ByteVector()},
  };
  for (const auto& c : cases) {
    const std::string path = Write("bad.bmp", c.file);
    // Size and first pixel differ from what the files would give, so a partly applied load would
    // show.
    CZelDIB dib(3, 2);
    SetPixel(dib, 0, 0, 1, 1, 1);
    EXPECT_FALSE(dib.LoadFromFile(path.c_str())) << c.what;
    // The bitmap is left as it was.
    EXPECT_EQ(dib.GetWidth(), 3) << c.what;
    EXPECT_EQ(dib.GetHeight(), 2) << c.what;
    EXPECT_EQ(dib.GetPixels()[0], 1) << c.what;
    // The constructor has no result to return, so it reports the same refusal by throwing.
    EXPECT_THROW(CZelDIB bad(path.c_str()), std::runtime_error) << c.what;
  }
  CZelDIB dib;
  EXPECT_FALSE(dib.LoadFromFile((m_Folder + "/missing.bmp").c_str()));
  EXPECT_FALSE(dib.LoadFromFile(nullptr));
  // A FIFO is neither read (which would wait for a writer) nor replaced.
  ASSERT_EQ(0, ::mkfifo(Path("fifo.bmp").c_str(), 0600));
  EXPECT_FALSE(dib.LoadFromFile(Path("fifo.bmp").c_str()));
  EXPECT_FALSE(dib.SaveToFile(Path("fifo.bmp").c_str()));
  struct stat info;
  // lstat looks at the entry itself, so this shows that the FIFO was not swapped for a regular
  // file.
  ASSERT_EQ(0, ::lstat(Path("fifo.bmp").c_str(), &info));
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_FALSE(dib.SaveToFile((m_Folder + "/no/such/folder.bmp").c_str()));
  // After Destroy there is no bitmap to write, and saving is refused.
  dib.Destroy();
  EXPECT_FALSE(dib.SaveToFile(Path("destroyed.bmp").c_str()));
}

TEST_F(DibTest, BltCopiesAndClips) {
  // The blue value 10 * y + x + 1 identifies a pixel: 12 comes from column 1, row 1, and 23 from
  // column 2, row 2.
  CZelDIB source(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) SetPixel(source, x, y, std::uint8_t(10 * y + x + 1), 0, 0);
  auto blue = [](const CZelDIB& d, int x, int y) { return d.GetPixels()[y * d.GetStride() + x * 3]; };

  CZelDIB target(2, 2);
  // The first four numbers are the corners of the source area, the last column and row included,
  // not a width and height: 1, 1, 2, 2 is four pixels. The last two are the target position.
  target.Blt(source, 1, 1, 2, 2, 0, 0);
  EXPECT_EQ(blue(target, 0, 0), 12);
  EXPECT_EQ(blue(target, 1, 1), 23);

  // Parts outside either bitmap are left out.
  CZelDIB clipped(2, 2);
  clipped.Blt(source, -1, -1, 5, 5, 0, 0);
  EXPECT_EQ(blue(clipped, 0, 0), 0);
  EXPECT_EQ(blue(clipped, 1, 0), 0);
  // The area starts at -1, so source pixel 0, 0 lands at 1, 1, and the row and column before it
  // stay zero.
  EXPECT_EQ(blue(clipped, 1, 1), 1);
  CZelDIB shifted(2, 2);
  shifted.Blt(-2, -2, source);
  EXPECT_EQ(blue(shifted, 0, 0), 23);
  EXPECT_EQ(blue(shifted, 1, 0), 0);
  // Four copies that must change nothing: a target beyond the right edge, an area whose end lies
  // before its start, and two with extreme coordinates, whose widths or offsets do not fit 32
  // bits.
  shifted.Blt(5, 0, source);
  shifted.Blt(source, 2, 2, 1, 1, 0, 0);
  shifted.Blt(source, -2147483647 - 1, 0, 2147483647, 2, 2147483647, 0);
  shifted.Blt(source, 0, 0, 2, 2, -2147483647 - 1, -2147483647 - 1);
  EXPECT_EQ(blue(shifted, 0, 0), 23);

  // Within one bitmap, an overlapping copy moves the original pixels.
  source.Blt(source, 0, 0, 1, 1, 1, 1);
  EXPECT_EQ(blue(source, 1, 1), 1);
  EXPECT_EQ(blue(source, 2, 1), 2);
  EXPECT_EQ(blue(source, 1, 2), 11);
  // A plain top-down copy would already have overwritten the pixel at 1, 1 with 1 and would carry
  // that here instead of 12.
  EXPECT_EQ(blue(source, 2, 2), 12);

  CZelDIB copy(source);
  EXPECT_EQ(copy.GetWidth(), 3);
  EXPECT_EQ(Row(copy, 2), Row(source, 2));
  // Starts at another size, so the assignment has to take over the dimensions as well as the
  // pixels.
  CZelDIB assigned(1, 1);
  assigned = source;
  EXPECT_EQ(Row(assigned, 1), Row(source, 1));
}

}  // namespace
