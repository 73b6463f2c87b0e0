#pragma once
// What a PDF file that Qt wrote says of itself (its dictionaries are plain
// text): the page sizes and the title.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using PdfPages = std::vector<std::pair<int, int>>;
// Sheets in points, as PDF pages measure them.
inline constexpr std::pair<int, int> kA4Portrait{595, 842};
inline constexpr std::pair<int, int> kA4Landscape{842, 595};
inline constexpr std::pair<int, int> kA5Portrait{420, 595};

inline std::string PdfBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// In points, in page order.
inline PdfPages PdfPageSizes(const std::string& path) {
  const std::string pdf = PdfBytes(path);
  PdfPages pages;
  const std::string key = "/MediaBox [0 0 ";
  for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
    double width = 0;
    double height = 0;
    if (std::sscanf(pdf.c_str() + at + key.size(), "%lf %lf", &width, &height) == 2)
      pages.emplace_back(static_cast<int>(width + 0.5), static_cast<int>(height + 0.5));
  }
  return pages;
}

// The document's title (UTF-16, as Qt writes it); empty when there is none.
inline std::u16string PdfTitle(const std::string& path) {
  const std::string pdf = PdfBytes(path);
  const std::string key = "/Title (\xFE\xFF";
  std::size_t at = pdf.find(key);
  if (at == std::string::npos) return {};
  std::string bytes;
  for (at += key.size(); at < pdf.size() && pdf[at] != ')'; ++at) {
    if (pdf[at] == '\\') ++at;
    bytes += pdf[at];
  }
  std::u16string title;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    title += static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]));
  return title;
}

}  // namespace testsupport
