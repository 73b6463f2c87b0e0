#pragma once
#include <string>

#include "base/string/ZelStr.h"
#include "xml/dom/CXmlBaseObject.h"

namespace xmltest {

// Whole length, NUL units included, so gtest shows and compares everything.
inline std::wstring W(const zelstr::CZelStrW& s) { return std::wstring(s.c_str(), s.Length()); }

inline std::wstring Source(const zx::CXmlBaseObject& node) {
  zx::TXmlStrBuf buf;
  return W(node.GetSource(buf).ToString());
}

}  // namespace xmltest
