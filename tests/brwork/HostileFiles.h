#pragma once
// Damaged documents of our own, each with what opening it must give, and
// the repository's own fixture files from which the mutation tool
// (scripts/hostile-mutate.py) makes damaged copies.
#include <string>
#include <vector>

namespace hostile {

struct TDamagedFile {
  const char* what;
  // The file name; the extension says how it is opened.
  std::string name;
  std::string content;
  // "ok", or a part of the refusal in UTF-8 (the result starts with
  // "refused: " and holds one message).
  std::string expected;
};

std::vector<TDamagedFile> DamagedFiles();

// The fixtures as files in the folder: the diagrams of the round-trip test,
// a project listing two of them, a type list, the two dictionaries of the
// test data and the shipped settings as "application.xml".
void WriteSeedFiles(const std::string& folder);

}  // namespace hostile
