#pragma once
#include <cstdint>
#include <vector>

#include "model/PrjDataID.h"

namespace TUML {

// The choices of one print job: all pages or a range (-1: not given), the
// diagrams to print, the number of copies and whether to collate.
class CPrintInfo {
 public:
  CPrintInfo();
  virtual ~CPrintInfo();

  // Whether a diagram of that name and type is chosen (exact texts).
  bool IsExists(const CProjectDataName& pair) const;

  std::int8_t _printRange;
  std::int32_t _pageFrom;
  std::int32_t _pageTo;
  std::vector<CProjectDataName> _diagrams;
  std::int32_t _copies;
  bool _collate;
};

}  // namespace TUML
