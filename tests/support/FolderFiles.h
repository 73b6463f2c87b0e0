#pragma once
// The regular files directly in a folder whose extension is the given one
// in any letter case, by name: the inputs of the tests that run over a
// folder a person names.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& folder,
                                                             const std::string& upperExtension) {
  std::vector<std::filesystem::path> out;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (entry.is_regular_file() && extension == upperExtension) out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace testsupport
