// Damaged and hostile documents, each opened as the program opens it, in a
// child process of its own limited to 10 s of CPU time and 2 GB of memory
// (more in a sanitizer build: HostileChild.h), which writes "<name>.result" beside the file: "ok" or
// "refused: " with the message the user was shown. A crash, a sanitizer
// report, a limit passed or a missing result fails the test. The files are
// those directly in the folder ZEL_HOSTILE_DOC_DIR names, or else damaged
// files of our own, each with the result it must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HostileChild.h"
#include "HostileFiles.h"
#include "HostileOpen.h"
#include "ModelTestSupport.h"

namespace {

const char kFileVariable[] = "ZEL_HOSTILE_DOC_FILE";

std::string Tail(const std::string& text) { return text.size() > 4000 ? text.substr(text.size() - 4000) : text; }

// Each file in a child of its own; the results by file name. A child that
// did not end well fails the test and leaves "failed: <why>" as its result.
std::map<std::string, std::string> OpenEach(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && hostile::KindOf(entry.path().string()) != hostile::TFileKind::kNone)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string> results;
  for (const std::filesystem::path& file : files) {
    const std::string resultPath = file.string() + ".result";
    std::filesystem::remove(resultPath);
    const hostile::TChildOutcome outcome =
        hostile::RunTestInChild("HostileDocuments.OpenOneFile", {std::string(kFileVariable) + "=" + file.string()});
    std::string result = modeltest::ReadFile(resultPath);
    if (!outcome.passed || result.empty()) {
      result = "failed: " + (outcome.passed ? std::string("no result") : outcome.what);
      modeltest::WriteFile(resultPath, result);
      ADD_FAILURE() << file.string() << ": " << result << " (peak " << (outcome.peakBytes >> 20) << " MB)\n"
                    << Tail(outcome.output);
    }
    results[file.filename().string()] = result;
  }
  return results;
}

}  // namespace

// The child's part: one file, named by ZEL_HOSTILE_DOC_FILE.
TEST(HostileDocuments, OpenOneFile) {
  const char* file = std::getenv(kFileVariable);
  if (!file || !*file) GTEST_SKIP() << "run by HostileDocuments.OpenEveryFile in a child process";
  modeltest::WriteFile(std::string(file) + ".result", hostile::OpenAsTheProgramDoes(file));
}

TEST(HostileDocuments, OpenEveryFile) {
  const char* folder = std::getenv("ZEL_HOSTILE_DOC_DIR");
  if (folder && *folder) {
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    OpenEach(folder);
    return;
  }
  modeltest::TempFolder dir;
  const std::vector<hostile::TDamagedFile> files = hostile::DamagedFiles();
  for (const hostile::TDamagedFile& f : files) modeltest::WriteFile(dir / f.name, f.content);
  const std::map<std::string, std::string> results = OpenEach(dir.Path());
  for (const hostile::TDamagedFile& f : files) {
    SCOPED_TRACE(f.what);
    const auto found = results.find(f.name);
    ASSERT_NE(results.end(), found) << f.name;
    const std::string& result = found->second;
    if (f.expected == "ok") {
      EXPECT_EQ("ok", result);
      continue;
    }
    EXPECT_EQ(0u, result.rfind("refused: ", 0)) << result;
    EXPECT_NE(std::string::npos, result.find(f.expected)) << result;
    // One failure, one message.
    EXPECT_EQ(std::string::npos, result.find("\n----\n")) << result;
  }
}

// The files the mutation tool starts from, written when
// ZEL_HOSTILE_SEED_DIR names a folder (scripts/hostile-mutate.py).
TEST(HostileDocuments, WriteSeedFiles) {
  const char* folder = std::getenv("ZEL_HOSTILE_SEED_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_HOSTILE_SEED_DIR is not set";
  std::filesystem::create_directories(folder);
  hostile::WriteSeedFiles(folder);
}
