#pragma once
#include "xml/dom/CXmlBaseObject.h"

namespace zx {

// Base of the nodes that carry a text.
class CXmlTextObject : public CXmlBaseObject {
 public:
  explicit CXmlTextObject(CXmlBaseObject* pParent) : CXmlBaseObject(pParent) {}
  CXmlTextObject(const CXmlTextObject& other) = default;
  CXmlTextObject& operator=(const CXmlTextObject& other) = default;

  virtual zelstr::CZelStrW GetText() const = 0;
};

}  // namespace zx
