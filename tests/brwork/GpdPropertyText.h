#pragma once
// One scalar property as the writer stores it, for the texts of property
// lists and of whole files alike.
#include <string>

namespace gpdtext {

inline std::string P(const std::string& name, const std::string& data) {
  return "<gpdProperty Name=\"" + name + "\"><dpdData Data=\"" + data + "\"/></gpdProperty>";
}

}  // namespace gpdtext
