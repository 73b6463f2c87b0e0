#pragma once
#include "xml/dom/CXmlBaseObject.h"

namespace zx {

// Schema node: declared for the model, but it implements no node operation,
// so it cannot be instantiated.
class CXsd : public CXmlBaseObject {
 public:
  explicit CXsd(CXmlBaseObject* pParent) : CXmlBaseObject(pParent) {}
};

}  // namespace zx
