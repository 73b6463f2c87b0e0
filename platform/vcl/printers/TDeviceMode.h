#pragma once
#include <cstdint>

namespace Printers {

// A printer's settings as a plain record, copied by value. dmFields tells
// which of the values the printer offers and uses; the numbers are those a
// Windows driver would give (paper numbers, orientation 1 or 2, ...).
struct TDeviceMode {
  std::uint32_t dmFields = 0;
  std::int16_t dmOrientation = 0;
  std::int16_t dmPaperSize = 0;
  // Tenths of a millimetre, for the paper number DMPAPER_USER.
  std::int16_t dmPaperLength = 0;
  std::int16_t dmPaperWidth = 0;
  std::int16_t dmScale = 0;
  std::int16_t dmCopies = 0;
  std::int16_t dmDefaultSource = 0;
  // Positive: dots per inch; negative: a named quality.
  std::int16_t dmPrintQuality = 0;
  std::int16_t dmColor = 0;
  std::int16_t dmDuplex = 0;
  std::int16_t dmYResolution = 0;
  std::int16_t dmCollate = 0;

  friend bool operator==(const TDeviceMode& a, const TDeviceMode& b) {
    return a.dmFields == b.dmFields && a.dmOrientation == b.dmOrientation && a.dmPaperSize == b.dmPaperSize &&
           a.dmPaperLength == b.dmPaperLength && a.dmPaperWidth == b.dmPaperWidth && a.dmScale == b.dmScale &&
           a.dmCopies == b.dmCopies && a.dmDefaultSource == b.dmDefaultSource &&
           a.dmPrintQuality == b.dmPrintQuality && a.dmColor == b.dmColor && a.dmDuplex == b.dmDuplex &&
           a.dmYResolution == b.dmYResolution && a.dmCollate == b.dmCollate;
  }
  friend bool operator!=(const TDeviceMode& a, const TDeviceMode& b) { return !(a == b); }
};

// The flags of dmFields.
constexpr std::uint32_t DM_ORIENTATION = 0x1;
constexpr std::uint32_t DM_PAPERSIZE = 0x2;
constexpr std::uint32_t DM_PAPERLENGTH = 0x4;
constexpr std::uint32_t DM_PAPERWIDTH = 0x8;
constexpr std::uint32_t DM_SCALE = 0x10;
constexpr std::uint32_t DM_COPIES = 0x100;
constexpr std::uint32_t DM_DEFAULTSOURCE = 0x200;
constexpr std::uint32_t DM_PRINTQUALITY = 0x400;
constexpr std::uint32_t DM_COLOR = 0x800;
constexpr std::uint32_t DM_DUPLEX = 0x1000;
constexpr std::uint32_t DM_YRESOLUTION = 0x2000;
constexpr std::uint32_t DM_TTOPTION = 0x4000;
constexpr std::uint32_t DM_COLLATE = 0x8000;
constexpr std::uint32_t DM_FORMNAME = 0x10000;
constexpr std::uint32_t DM_LOGPIXELS = 0x20000;
constexpr std::uint32_t DM_MEDIATYPE = 0x2000000;
constexpr std::uint32_t DM_DITHERTYPE = 0x4000000;

constexpr std::int16_t DMORIENT_PORTRAIT = 1;
constexpr std::int16_t DMORIENT_LANDSCAPE = 2;
// A paper of its own width and length.
constexpr std::int16_t DMPAPER_USER = 256;
constexpr std::int16_t DMCOLOR_MONOCHROME = 1;
constexpr std::int16_t DMCOLOR_COLOR = 2;
constexpr std::int16_t DMDUP_SIMPLEX = 1;
constexpr std::int16_t DMDUP_VERTICAL = 2;
constexpr std::int16_t DMDUP_HORIZONTAL = 3;
constexpr std::int16_t DMCOLLATE_FALSE = 0;
constexpr std::int16_t DMCOLLATE_TRUE = 1;

}  // namespace Printers
