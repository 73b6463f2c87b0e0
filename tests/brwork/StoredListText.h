#pragma once
// Reading and editing a stored property list as text: its property names in
// order, a value, the list without a property or with another value.
#include <regex>
#include <string>
#include <vector>

namespace storedlist {

// Every property name, nested ones too, in the order written.
inline std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  const std::regex name("<gpdProperty Name=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

inline std::string Value(const std::string& text, const std::string& key) {
  std::smatch m;
  const std::regex value("<gpdProperty Name=\"" + key + "\"><dpdData Data=\"([^\"]*)\"");
  return std::regex_search(text, m, value) ? m[1].str() : "(none)";
}

// The text without the key's property, members and all.
inline std::string Without(const std::string& text, const std::string& key) {
  const std::string open = "<gpdProperty Name=\"" + key + "\">";
  const std::size_t from = text.find(open);
  if (from == std::string::npos) return text;
  std::size_t depth = 0, at = from;
  do {
    const std::size_t nextOpen = text.find("<gpdProperty ", at + 1);
    const std::size_t nextClose = text.find("</gpdProperty>", at + 1);
    if (nextOpen < nextClose) {
      ++depth;
      at = nextOpen;
    } else {
      at = nextClose;
      if (depth-- == 0) break;
    }
  } while (true);
  return text.substr(0, from) + text.substr(at + std::string("</gpdProperty>").size());
}

inline std::string WithValue(std::string text, const std::string& key, const std::string& value) {
  const std::string at = "<gpdProperty Name=\"" + key + "\"><dpdData Data=\"";
  const std::size_t from = text.find(at) + at.size();
  return text.replace(from, text.find('"', from) - from, value);
}

}  // namespace storedlist
