#pragma once
#include "base/refcnt/ZelRefCnt.h"

namespace zx {
class CXmlElement;
}

namespace zel {

// Model items that write themselves into an XML element and read themselves
// back from one.
class CSerializeIF {
 public:
  CSerializeIF() = default;
  CSerializeIF(const CSerializeIF&) = default;
  CSerializeIF& operator=(const CSerializeIF&) = default;
  virtual ~CSerializeIF();

  virtual bool ToXML(zel::CZelRefCnt<zx::CXmlElement*> element) = 0;
  virtual bool FromXML(zel::CZelRefCnt<zx::CXmlElement*> element) = 0;
};

}  // namespace zel
