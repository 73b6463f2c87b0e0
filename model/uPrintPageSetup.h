#pragma once
#include <cstdint>

#include "system/AnsiString.h"

namespace zel {

// One header or footer cell of a printed page: its text (which may hold the
// placeholders "%FileName%", "%DgmName%", "%Date%", "%Time%", "%DateTime%",
// "%CurrPage%", "%TotalPage%") and its font.
class CHeaderFooterInfo {
 public:
  CHeaderFooterInfo();
  explicit CHeaderFooterInfo(const AnsiString& text);

  AnsiString _text;
  AnsiString _fontName;
  std::int32_t _fontSize;
};

// How a diagram is printed: paper, orientation, scaling, margins in mm, the
// three header and three footer cells (0 left, 1 centre, 2 right) and the
// order of the sheets.
class CPrintPageSetup {
 public:
  CPrintPageSetup();

  // std::invalid_argument "CPrintPageSetup::Header : idxが異常です" (and so on)
  // for an index outside 0..2; the setup is then unchanged.
  const CHeaderFooterInfo& Header(int idx) const;
  const CHeaderFooterInfo& Footer(int idx) const;
  void SetHeader(int idx, const CHeaderFooterInfo& cell);
  void SetFooter(int idx, const CHeaderFooterInfo& cell);

  std::int8_t _orientation;
  std::int8_t _zoomType;
  std::int32_t _magnification;
  std::int32_t _pageNumHol;
  std::int32_t _pageNumVer;
  std::int32_t _pageSize;
  std::int32_t _marginHeader;
  std::int32_t _marginFooter;
  std::int32_t _marginTop;
  std::int32_t _marginBottom;
  std::int32_t _marginLeft;
  std::int32_t _marginRight;

 private:
  CHeaderFooterInfo _header[3];
  CHeaderFooterInfo _footer[3];

 public:
  std::int8_t _printOrder;
};

}  // namespace zel
