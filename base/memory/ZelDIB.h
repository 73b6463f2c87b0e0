#pragma once
#include <cstdint>
#include <vector>

// A 24-bit device-independent bitmap in memory: three bytes per pixel in
// blue, green, red order, rows top-down, each row padded to a multiple of
// four bytes. It can be loaded from and saved to BMP files.
class CZelDIB {
 public:
  // 1 x 1 pixels; throws std::runtime_error when that cannot be made.
  CZelDIB();
  // Both sizes at least 1, else std::invalid_argument; std::runtime_error
  // when the bitmap cannot be made.
  CZelDIB(std::int32_t width, std::int32_t height);
  // Loads the file (Shift-JIS path); std::runtime_error when that fails.
  explicit CZelDIB(const char* path);
  CZelDIB(const CZelDIB& other);
  CZelDIB& operator=(const CZelDIB& other);
  virtual ~CZelDIB();

  // A new zeroed bitmap; false, without a bitmap, when the sizes are below
  // 1 or the pixels would not fit 2 GiB or the memory cannot be had.
  bool CreateBitmap(std::int32_t width, std::int32_t height);
  // Releases the pixels; width and height keep their values.
  void Destroy();

  // Reads a 24-bit uncompressed BMP file with a 40-byte information header,
  // its rows right after the headers, top-down or bottom-up. A header that
  // does not describe such a file, or claims more rows than the file holds,
  // is refused. False leaves the bitmap as it was.
  bool LoadFromFile(const char* path);
  // Writes a bottom-up 24-bit BMP file; false when there are no pixels or
  // the file cannot be written.
  bool SaveToFile(const char* path) const;

  // Copies the source's rectangle from (left, top) to (right, bottom), both
  // corners included, with its top-left corner at (x, y). Parts outside
  // either bitmap are left out.
  void Blt(const CZelDIB& source, std::int32_t left, std::int32_t top, std::int32_t right,
           std::int32_t bottom, std::int32_t x, std::int32_t y);
  void Blt(std::int32_t x, std::int32_t y, const CZelDIB& source);

  std::int32_t GetWidth() const { return m_Width; }
  std::int32_t GetHeight() const { return m_Height; }
  std::int32_t GetStride() const { return m_Stride; }
  // Null when there is no bitmap.
  std::uint8_t* GetPixels() { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }
  const std::uint8_t* GetPixels() const { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }

 private:
  std::vector<std::uint8_t> m_Pixels;
  std::int32_t m_Width = 0;
  std::int32_t m_Height = 0;
  std::int32_t m_Stride = 0;
};
