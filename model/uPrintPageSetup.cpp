/*
 * Gives a page setup its starting values and guards access to its header and footer cells: every
 * read or write by index passes IsCellIndex before it touches an array.
 */
#include "model/uPrintPageSetup.h"

#include <stdexcept>

namespace zel {

namespace {

bool IsCellIndex(int idx) { return idx >= 0 && idx < 3; }

}  // namespace

CHeaderFooterInfo::CHeaderFooterInfo() : _fontName("ＭＳ Ｐゴシック"), _fontSize(11) {}

CHeaderFooterInfo::CHeaderFooterInfo(const AnsiString& text) : _text(text), _fontName("ＭＳ Ｐゴシック"), _fontSize(11) {}

// A new setup prints the diagram name in the left header cell and the page count in the centre
// footer cell; the other four cells have no text.
CPrintPageSetup::CPrintPageSetup()
    : _orientation(0),
      _zoomType(0),
      _magnification(100),
      _pageNumHol(1),
      _pageNumVer(1),
      _pageSize(9),
      _marginHeader(10),
      _marginFooter(10),
      _marginTop(5),
      _marginBottom(5),
      _marginLeft(5),
      _marginRight(5),
      _header{CHeaderFooterInfo("%DgmName%"), CHeaderFooterInfo(), CHeaderFooterInfo()},
      _footer{CHeaderFooterInfo(), CHeaderFooterInfo("%CurrPage% / %TotalPage% ページ"), CHeaderFooterInfo()},
      _printOrder(0) {}

const CHeaderFooterInfo& CPrintPageSetup::Header(int idx) const {
  if (!IsCellIndex(idx)) throw std::invalid_argument("CPrintPageSetup::Header : idxが異常です");
  return _header[idx];
}

const CHeaderFooterInfo& CPrintPageSetup::Footer(int idx) const {
  if (!IsCellIndex(idx)) throw std::invalid_argument("CPrintPageSetup::Footer : idxが異常です");
  return _footer[idx];
}

void CPrintPageSetup::SetHeader(int idx, const CHeaderFooterInfo& cell) {
  // Checked before the assignment, so index 3, one past the last cell, throws and no cell changes.
  if (!IsCellIndex(idx)) throw std::invalid_argument("CPrintPageSetup::SetHeader : idxが異常です");
  _header[idx] = cell;
}

void CPrintPageSetup::SetFooter(int idx, const CHeaderFooterInfo& cell) {
  if (!IsCellIndex(idx)) throw std::invalid_argument("CPrintPageSetup::SetFooter : idxが異常です");
  _footer[idx] = cell;
}

}  // namespace zel
