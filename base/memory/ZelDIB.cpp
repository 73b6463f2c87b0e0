/*
 * Holds a 24-bit image in memory, top row first, each row padded to a multiple of four bytes, and
 * moves it to and from BMP files. CreateBitmap checks the size and provides zeroed pixels for the
 * constructors, assignment and loading; Blt copies clipped rectangles between bitmaps and also
 * serves assignment. An empty pixel vector means there is no image, whatever the size fields say,
 * so SaveToFile and Blt test it first.
 */
#include "base/memory/ZelDIB.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "base/string/OsPath.h"
#include "base/string/ZelStr.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint16_t kTypeBM = 0x4D42;
// The pixels of one bitmap stay below 2 GiB, so every size of a BMP file
// fits its 32-bit fields.
constexpr std::int64_t kMaxPixelBytes = std::numeric_limits<std::int32_t>::max();

// BMP rows end on a 4-byte boundary: a width of 5 needs 15 bytes and takes 16, a width of 4 takes
// exactly 12. The 64-bit type keeps width * 3 from overflowing.
std::int64_t StrideOf(std::int64_t width) { return (width * 3 + 3) / 4 * 4; }

// Put together byte by byte, lowest first, so neither the host's byte order nor the alignment of p
// matters.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void WriteU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
void WriteU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A regular file only, opened without waiting: a FIFO or a device named as
// a bitmap is refused at once.
File OpenForReading(const char* path) {
  std::string osPath;
  if (path == nullptr || !zel::ToOsPath(path, osPath)) return nullptr;
  const int fd = ::open(osPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status;
  std::FILE* file = nullptr;
  // fdopen takes over the descriptor only when it succeeds. Until then it must be closed here;
  // afterwards fclose does it.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !(file = ::fdopen(fd, "rb"))) {
    ::close(fd);
    return nullptr;
  }
  return File(file);
}

}  // namespace

CZelDIB::CZelDIB() {
  if (!CreateBitmap(1, 1)) throw std::runtime_error("CZelDIB::CZelDIB()");
}

CZelDIB::CZelDIB(std::int32_t width, std::int32_t height) {
  if (width < 1 || height < 1) throw std::invalid_argument("CZelDIB::CZelDIB()");
  if (!CreateBitmap(width, height)) throw std::runtime_error("CZelDIB::CZelDIB()");
}

CZelDIB::CZelDIB(const char* path) {
  if (!LoadFromFile(path)) throw std::runtime_error("CZelDIB::CZelDIB()");
}

CZelDIB::CZelDIB(const CZelDIB& other) { *this = other; }

CZelDIB& CZelDIB::operator=(const CZelDIB& other) {
  // Without this test Destroy would drop the very pixels that are to be copied.
  if (&other == this) return *this;
  Destroy();
  if (!CreateBitmap(other.m_Width, other.m_Height)) throw std::runtime_error("CZelDIB::operator=()");
  Blt(0, 0, other);
  return *this;
}

CZelDIB::~CZelDIB() = default;

bool CZelDIB::CreateBitmap(std::int32_t width, std::int32_t height) {
  // The old pixels go first, so both images are never held at once; a failure below therefore
  // leaves the object without an image.
  Destroy();
  if (width < 1 || height < 1) return false;
  const std::int64_t stride = StrideOf(width);
  if (stride * height > kMaxPixelBytes) return false;
  try {
    m_Pixels.assign(static_cast<std::size_t>(stride * height), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_Width = width;
  m_Height = height;
  m_Stride = static_cast<std::int32_t>(stride);
  return true;
}

void CZelDIB::Destroy() {
  m_Pixels.clear();
  // clear alone keeps the vector's capacity; this asks for the memory itself to be given back.
  m_Pixels.shrink_to_fit();
}

bool CZelDIB::LoadFromFile(const char* path) {
  File file = OpenForReading(path);
  if (!file) return false;
  std::uint8_t header[kHeadersSize];
  if (std::fread(header, 1, kHeadersSize, file.get()) != kHeadersSize) return false;
  const std::uint8_t* info = header + kFileHeaderSize;
  const std::int32_t width = static_cast<std::int32_t>(ReadU32(info + 4));
  const std::int32_t height = static_cast<std::int32_t>(ReadU32(info + 8));
  if (ReadU16(header) != kTypeBM || ReadU32(info) != kInfoHeaderSize || ReadU16(info + 14) != 24 ||
      ReadU32(info + 16) != 0 /* BI_RGB */)
    return false;
  // The smallest 32-bit value has no positive counterpart, so negating it for the row count would
  // overflow.
  if (width < 1 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return false;
  const std::int32_t rows = height < 0 ? -height : height;
  const std::int64_t stride = StrideOf(width);
  if (stride * rows > kMaxPixelBytes) return false;
  // The file must hold every row it claims before any memory is taken.
  struct stat status;
  if (fstat(fileno(file.get()), &status) != 0 ||
      status.st_size - static_cast<off_t>(kHeadersSize) < static_cast<off_t>(stride * rows))
    return false;

  // Rows are read into a separate bitmap, so a failed read leaves this object's present image as
  // it was.
  CZelDIB loaded;
  if (!loaded.CreateBitmap(width, rows)) return false;
  // With three rows and a positive height, the first stored row (i = 0) goes to row 2; with a
  // negative height it goes to row 0.
  for (std::int32_t i = 0; i < rows; ++i) {
    // A positive height stores the bottom row first.
    const std::int32_t row = height < 0 ? i : rows - 1 - i;
    if (std::fread(loaded.m_Pixels.data() + row * stride, 1, static_cast<std::size_t>(stride), file.get()) !=
        static_cast<std::size_t>(stride))
      return false;
  }
  // Swapping moves no pixels; the former image is freed together with loaded.
  std::swap(m_Pixels, loaded.m_Pixels);
  m_Width = loaded.m_Width;
  m_Height = loaded.m_Height;
  m_Stride = loaded.m_Stride;
  return true;
}

bool CZelDIB::SaveToFile(const char* path) const {
  if (m_Pixels.empty()) return false;
  // CreateBitmap and LoadFromFile keep this product within a signed 32-bit value, so it cannot
  // wrap here.
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(m_Stride) * static_cast<std::uint32_t>(m_Height);
  std::uint8_t header[kHeadersSize] = {};
  // The fields not written below stay zero, among them the compression, where zero means BI_RGB. A
  // 2 x 2 bitmap has a stride of 8, so 16 pixel bytes and a file size of 70.
  WriteU16(header, kTypeBM);
  WriteU32(header + 2, pixelBytes + kHeadersSize);
  WriteU32(header + 10, kHeadersSize);
  std::uint8_t* info = header + kFileHeaderSize;
  WriteU32(info, kInfoHeaderSize);
  WriteU32(info + 4, static_cast<std::uint32_t>(m_Width));
  WriteU32(info + 8, static_cast<std::uint32_t>(m_Height));
  WriteU16(info + 12, 1);
  WriteU16(info + 14, 24);

  // Through the one atomic save, which never replaces what is not a file.
  if (path == nullptr || static_cast<std::uint64_t>(pixelBytes) + kHeadersSize > static_cast<std::uint64_t>(INT_MAX))
    return false;
  std::string bytes(reinterpret_cast<const char*>(header), kHeadersSize);
  bytes.reserve(kHeadersSize + pixelBytes);
  // The height is stored as a positive number, which tells readers that the bottom row comes
  // first.
  for (std::int32_t row = m_Height - 1; row >= 0; --row)
    bytes.append(reinterpret_cast<const char*>(m_Pixels.data()) + static_cast<std::size_t>(row) * m_Stride,
                 static_cast<std::size_t>(m_Stride));
  try {
    // CZelStr takes its length as an int, hence the INT_MAX limit above.
    zelstr::CZelStr(bytes.data(), static_cast<int>(bytes.size())).SaveToFile(path);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// right and bottom are inclusive. What is cut from the rectangle's left or top moves the target by
// the same amount, so the remaining pixels land where they would have anyway: left = -2 with x = 5
// becomes l = 0 with dx = 7.
void CZelDIB::Blt(const CZelDIB& source, std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom, std::int32_t x, std::int32_t y) {
  if (m_Pixels.empty() || source.m_Pixels.empty()) return;
  // Clipped in 64 bits against the source, then against this bitmap.
  std::int64_t l = left, t = top, r = right, b = bottom, dx = x, dy = y;
  if (l < 0) dx -= l, l = 0;
  if (t < 0) dy -= t, t = 0;
  r = std::min<std::int64_t>(r, source.m_Width - 1);
  b = std::min<std::int64_t>(b, source.m_Height - 1);
  // A target left of or above this bitmap skips source pixels instead: dx = -3 moves l three
  // columns to the right.
  if (dx < 0) l -= dx, dx = 0;
  if (dy < 0) t -= dy, dy = 0;
  // In a bitmap 10 wide with dx = 7, r is at most l + 2, which leaves three columns.
  r = std::min<std::int64_t>(r, l + (m_Width - 1 - dx));
  b = std::min<std::int64_t>(b, t + (m_Height - 1 - dy));
  // A rectangle that lies wholly outside either bitmap ends up reversed here and copies nothing.
  if (r < l || b < t) return;

  const std::size_t bytes = static_cast<std::size_t>((r - l + 1) * 3);
  const std::int64_t rows = b - t + 1;
  // Within one bitmap, a copy downwards runs from the bottom row up.
  const bool upwards = &source == this && dy > t;
  // Copying rows 0 to 2 onto rows 1 to 3 of the same bitmap takes k = 2, 1, 0; from the top, row 1
  // would be overwritten before it was read. memmove covers the overlap within a single row.
  for (std::int64_t i = 0; i < rows; ++i) {
    const std::int64_t k = upwards ? rows - 1 - i : i;
    std::memmove(m_Pixels.data() + (dy + k) * m_Stride + dx * 3,
                 source.m_Pixels.data() + (t + k) * source.m_Stride + l * 3, bytes);
  }
}

// Copies the whole source; the corners are inclusive, hence the - 1.
void CZelDIB::Blt(std::int32_t x, std::int32_t y, const CZelDIB& source) {
  Blt(source, 0, 0, source.m_Width - 1, source.m_Height - 1, x, y);
}
