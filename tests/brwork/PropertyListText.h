#pragma once
// Property lists laid out by hand as the writer stores them (a scalar
// property, one entry of a list property, a list property, a whole item),
// and items written into and read from elements as whole XML text.
#include <gtest/gtest.h>

#include <string>

#include "GpdPropertyText.h"
#include "base/refcnt/SerializeIF.h"
#include "base/string/ZelStr.h"
#include "xml/dom/CXmlElement.h"

namespace modeltest {

using gpdtext::P;
inline std::string Entry(const std::string& properties) {
  return properties.empty() ? "<dpdData/>" : "<dpdData>" + properties + "</dpdData>";
}
inline std::string S(const std::string& name, const std::string& entries) {
  if (entries.empty()) return "<gpdProperty Name=\"" + name + "\"/>";
  return "<gpdProperty Name=\"" + name + "\">" + entries + "</gpdProperty>";
}
inline std::string Item(const std::string& properties) {
  return "<GeneralPropertyData>" + properties + "</GeneralPropertyData>";
}

using Handle = zel::CZelRefCnt<zx::CXmlElement*>;

// The element's text as the writer puts it, in Shift-JIS.
inline std::string Source(const zx::CXmlElement& element) {
  zx::TXmlStrBuf buf;
  element.GetSource(buf);
  const zelstr::CZelStr text(buf.ToString());
  return std::string(text.c_str(), static_cast<std::size_t>(text.Length()));
}

inline Handle Parse(const std::string& text) {
  Handle element(new zx::CXmlElement(nullptr));
  EXPECT_TRUE(element->ParseFromMemory(zelstr::CZelStrW(zelstr::CZelStr(text.c_str())), nullptr)) << text;
  return element;
}

// The item written into a new "GeneralPropertyData" element.
inline std::string Written(zel::CSerializeIF& item) {
  Handle element(new zx::CXmlElement(nullptr));
  element->SetName(L"GeneralPropertyData");
  EXPECT_TRUE(item.ToXML(element));
  return Source(*element.Get());
}

}  // namespace modeltest
