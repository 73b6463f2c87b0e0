#pragma once
// What poppler-utils read back from a PDF file: pdfinfo's page count and
// sizes, pdftotext's text of a page, pdftoppm's pictures of the pages.
#include <cstdio>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The standard output of a command line (paths of these tests need no
// quoting beyond single quotes).
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// pdfinfo's "Pages:"; -1 when it cannot read the file.
inline int PdfPageCount(const std::string& pdf) {
  std::smatch m;
  const std::string info = CommandOutput("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// pdfinfo's size of each page in whole points, width by height.
inline std::vector<std::pair<int, int>> PdfInfoPageSizes(const std::string& pdf) {
  const int pages = PdfPageCount(pdf);
  std::vector<std::pair<int, int>> sizes;
  if (pages < 1) return sizes;
  const std::string info =
      CommandOutput("pdfinfo -f 1 -l " + std::to_string(pages) + " " + Quoted(pdf) + " 2>/dev/null");
  const std::regex line("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts");
  for (std::sregex_iterator it(info.begin(), info.end(), line), end; it != end; ++it)
    sizes.emplace_back(static_cast<int>(std::stod((*it)[1]) + 0.5), static_cast<int>(std::stod((*it)[2]) + 0.5));
  return sizes;
}

// The text of one page (1-based), UTF-8, in reading order.
inline std::string PdfPageText(const std::string& pdf, int page) {
  return CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + Quoted(pdf) +
                       " - 2>/dev/null");
}

// Renders the pages as PNG files "<prefix>-<n>.png" at dpi; their paths.
inline std::vector<std::string> PdfPagePictures(const std::string& pdf, const std::string& prefix, int dpi) {
  CommandOutput("pdftoppm -png -r " + std::to_string(dpi) + " " + Quoted(pdf) + " " + Quoted(prefix) +
                " 2>/dev/null");
  std::vector<std::string> pictures;
  const int pages = PdfPageCount(pdf);
  // pdftoppm pads the number to the width of the last page's.
  const int width = static_cast<int>(std::to_string(pages).size());
  for (int page = 1; page <= pages; ++page) {
    std::string number = std::to_string(page);
    number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    pictures.push_back(prefix + "-" + number + ".png");
  }
  return pictures;
}

}  // namespace testsupport
