#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/string/ZelStr.h"
#include "xml/dom/CXmlBaseObject.h"
#include "xml/dom/CXmlElement.h"

namespace xmltest {

// Whole length, NUL units included, so gtest shows and compares everything.
inline std::wstring W(const zelstr::CZelStrW& s) { return std::wstring(s.c_str(), s.Length()); }

inline std::wstring Source(const zx::CXmlBaseObject& node) {
  zx::TXmlStrBuf buf;
  return W(node.GetSource(buf).ToString());
}

// An element of that name, without a parent.
inline zx::CXmlElement Element(const wchar_t* name) {
  zx::CXmlElement node(nullptr);
  node.SetName(name);
  return node;
}

// Runs f and expects std::out_of_range with the text what.
template <class F>
void ExpectOutOfRange(F f, const char* what) {
  try {
    f();
    FAIL() << "no exception, expected " << what;
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(what, e.what());
  }
}

}  // namespace xmltest
