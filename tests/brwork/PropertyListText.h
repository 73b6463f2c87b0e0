#pragma once
// Property lists laid out by hand as the writer stores them: a scalar
// property, one entry of a list property, and a list property.
#include <string>

namespace modeltest {

inline std::string P(const std::string& name, const std::string& data) {
  return "<gpdProperty Name=\"" + name + "\"><dpdData Data=\"" + data + "\"/></gpdProperty>";
}
inline std::string Entry(const std::string& properties) {
  return properties.empty() ? "<dpdData/>" : "<dpdData>" + properties + "</dpdData>";
}
inline std::string S(const std::string& name, const std::string& entries) {
  if (entries.empty()) return "<gpdProperty Name=\"" + name + "\"/>";
  return "<gpdProperty Name=\"" + name + "\">" + entries + "</gpdProperty>";
}

}  // namespace modeltest
