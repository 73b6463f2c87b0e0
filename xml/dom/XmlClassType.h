#pragma once

namespace zx {

// Node kinds of the document model. Other libraries pass these as plain
// numbers (1 for elements above all), so the values are fixed.
enum eXmlClassType : signed char {
  xctDocument = 0,
  xctElement = 1,
  xctAttribute = 2,
  xctCData = 3,
  xctEntity = 4,
  xctParsedEntity = 5,
  xctCDSect = 6,
  xctListContainer = 9,
  xctDtd = 10,
};

}  // namespace zx
