/*
 * Sets a print job's defaults and searches its chosen diagrams.
 */
#include "model/uPrintInfo.h"

namespace TUML {

CPrintInfo::CPrintInfo() : _printRange(0), _pageFrom(-1), _pageTo(-1), _copies(1), _collate(false) {}

CPrintInfo::~CPrintInfo() = default;

bool CPrintInfo::IsExists(const CProjectDataName& pair) const {
  // Name and type must both match; with no diagrams the answer is false.
  for (const CProjectDataName& diagram : _diagrams)
    if (diagram.GetDataName() == pair.GetDataName() && diagram.GetDataType() == pair.GetDataType()) return true;
  return false;
}

}  // namespace TUML
