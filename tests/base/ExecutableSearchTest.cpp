// The search of PATH for a program, as the options dialog and reverse
// engineering use it to find Doxygen.
#include "base/process/ExecutableSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "tests/support/StrBytes.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of its statement, so the content is written before
// the permissions can forbid it. fs::permissions replaces the whole mode, which makes the result
// independent of the umask.
void MakeFile(const std::string& path, fs::perms permissions) {
  std::ofstream(path) << "#!/bin/sh\n";
  fs::permissions(path, permissions);
}

// Sets PATH (or unsets it) and the current folder for one case.
class CSearchScope {
 public:
  // Both old values are stored before anything changes. PATH is copied into a string because
  // setenv may invalidate the pointer that getenv returned.
  CSearchScope(const std::optional<std::string>& path, const std::string& folder) {
    if (const char* old = std::getenv("PATH")) m_OldPath = old;
    m_OldFolder = fs::current_path();
    if (path) {
      setenv("PATH", path->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
    fs::current_path(folder);
  }
  // An empty m_OldPath means that PATH was unset, and it is restored as such: to the search, an
  // unset PATH and an empty one are different cases.
  ~CSearchScope() {
    if (m_OldPath) {
      setenv("PATH", m_OldPath->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
    fs::current_path(m_OldFolder);
  }

 private:
  std::optional<std::string> m_OldPath;
  fs::path m_OldFolder;
};

TEST(ExecutableSearchTest, FindsTheFirstExecutableRegularFileOfAnAbsoluteEntry) {
  testsupport::TempFolder temp;
  const std::string plain = temp / "plain", runnable = temp / "runnable", folder = temp / "folder",
                    linked = temp / "linked", japanese = temp / u8"ツール";
  // folder/doxygen is itself a folder. Folders normally carry execute permission too, so a search
  // that tested permission alone would stop there instead of going on to runnable.
  for (const std::string& path : {plain, runnable, folder + "/doxygen", linked, japanese}) fs::create_directories(path);
  MakeFile(plain + "/doxygen", fs::perms::owner_read | fs::perms::owner_write);
  MakeFile(runnable + "/doxygen", fs::perms::owner_all);
  MakeFile(japanese + "/doxygen", fs::perms::owner_all);
  fs::create_symlink(runnable + "/doxygen", linked + "/doxygen");

  const struct {
    const char* name;
    std::optional<std::string> path;
    std::string current;  // the current folder during the search
    std::string expected;
  } cases[] = {
      {"found", runnable, temp.Path(), runnable + "/doxygen"},
      {"a trailing slash", runnable + "/", temp.Path(), runnable + "/doxygen"},
      {"not executable, then found", plain + ":" + runnable, temp.Path(), runnable + "/doxygen"},
      {"a folder of that name, then found", folder + ":" + runnable, temp.Path(), runnable + "/doxygen"},
      {"only a file that is not executable", plain, temp.Path(), ""},
      {"not on PATH", temp.Path(), temp.Path(), ""},
      {"a link to the program counts", linked, temp.Path(), linked + "/doxygen"},
      // The current folder holds the program: empty and relative entries
      // would find it there, and the stored path would mean nothing later.
      {"empty entries", "::", runnable, ""},
      {"empty entries around a real one", ":" + runnable + ":", plain, runnable + "/doxygen"},
      {"a relative entry", ".:runnable", temp.Path(), ""},
      {"an empty PATH", "", runnable, ""},
      {"Japanese folder names come back as Shift-JIS", japanese, temp.Path(),
       temp.Path() + "/ツール/doxygen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The scope ends with each iteration, so every case starts from the original PATH and current
    // folder.
    CSearchScope scope(c.path, c.current);
    EXPECT_EQ(c.expected, Bytes(zel::SearchExecutableOnPath("doxygen")));
  }
  // runnable/doxygen exists below this current folder, and /bin/sh is absolute, so both names lead
  // to a file. They are refused for their slash, not because nothing is there.
  CSearchScope scope(runnable, temp.Path());
  // Only a bare name is searched for.
  for (const char* name : {"", "runnable/doxygen", "/bin/sh"})
    EXPECT_EQ("", Bytes(zel::SearchExecutableOnPath(name))) << name;
  EXPECT_EQ("", Bytes(zel::SearchExecutableOnPath(nullptr)));
}

TEST(ExecutableSearchTest, WithoutPathTheSystemsDefaultFoldersAreSearched) {
  // nullopt unsets PATH, while the current folder is merely set to itself. Which of the two
  // folders comes first in the default list depends on the system, so both results are accepted.
  CSearchScope scope(std::nullopt, fs::current_path().string());
  const std::string found = Bytes(zel::SearchExecutableOnPath("env"));
  EXPECT_TRUE(found == "/bin/env" || found == "/usr/bin/env") << found;
}

}  // namespace
