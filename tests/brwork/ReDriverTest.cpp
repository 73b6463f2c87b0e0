// Starting a run: the configuration written for Doxygen, the refusals
// before any folder is made, and the work folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ReRunSupport.h"
#include "ReXmlFixture.h"
#include "reverse/DoxygenSetup.h"

namespace {

using retest::CRunSetup;
using retest::CSinkDouble;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The value of a setting in a Doxygen configuration text.
std::string DoxyfileValue(const std::string& configuration, const std::string& name) {
  // The blank after the name keeps "INPUT" from matching "INPUT_FILTER" or "INPUT_ENCODING". The
  // value starts two characters after the '=', so "INPUT = " gives an empty string, while a
  // setting that is not in the text gives "?". That lets the tests tell an empty setting from an
  // absent one.
  std::istringstream lines(configuration);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(name + " ", 0) == 0) return line.substr(line.find('=') + 2);
  return "?";
}

TEST(ReDriverTest, TheConfigurationQuotesFullPathsAndTheFilterLine) {
  const struct {
    const char* name;
    std::deque<AnsiString> inputs, includes;
    bool euc;
    // The expected values are functions because they contain folders that are known only once the
    // row's CRunSetup exists.
    std::function<std::string(const CRunSetup&)> input, include;
  } cases[] = {
      {"no entries", {}, {}, false, [](const CRunSetup&) { return ""; }, [](const CRunSetup&) { return ""; }},
      {"blanks and relative entries counted from the dictionary's folder",
       {"/tmp/with blank/src", "sub\\ソース"},
       {"../include"},
       true,
       [](const CRunSetup& run) { return "\"/tmp/with blank/src\" \"" + run.Temp(u8"dictionaries/sub/ソース") + "\" "; },
       [](const CRunSetup& run) { return "\"" + run.Temp("include") + "\" "; }},
      {"a Windows path stays as it stands",
       {"C:\\src"},
       {},
       false,
       [](const CRunSetup&) { return "\"C:/src\" "; },
       [](const CRunSetup&) { return ""; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CRunSetup run("program", true);  // debug: the folder stays
    // The dictionary lies in the "dictionaries" folder, so "sub\ソース" is expected below that folder
    // and "../include" one level above it.
    run.Dictionary().SetFileName((run.Temp("dictionaries") + "/Classes.KCD").c_str());
    for (const AnsiString& entry : c.inputs) run.Dictionary()._inputList.push_back(entry);
    for (const AnsiString& entry : c.includes) run.Dictionary()._includeList.push_back(entry);
    CSinkDouble sink;
    {
      // The inner scope ends the run object before the work folder and the log are looked at.
      TUML::re::UseDoxygen re(&sink);
      ASSERT_TRUE(run.Start(re, c.euc));
      ASSERT_TRUE(CRunSetup::AwaitEnds(sink, 1));
    }
    // Stops the test here when there is no folder, because the next line takes the first one.
    ASSERT_EQ(1u, run.WorkFolders().size());
    const std::string work = run.WorkFolders()[0];
    const std::string configuration = retest::ReadFile(work + "/Doxyfile");
    EXPECT_EQ(c.input(run), DoxyfileValue(configuration, "INPUT"));
    EXPECT_EQ(c.include(run), DoxyfileValue(configuration, "INCLUDE_PATH"));
    EXPECT_EQ("\"" + work + "\"", DoxyfileValue(configuration, "OUTPUT_DIRECTORY"));
    // The plain template has no filter setting at all, hence "?". With the EUC template the whole
    // line stands in double quotes for Doxygen, and the program's path inside it in single quotes
    // for the shell.
    EXPECT_EQ(c.euc ? "\"'" + run.ProgramFolder() + "recoder' < \" " : "?", DoxyfileValue(configuration, "INPUT_FILTER"));
    EXPECT_EQ(c.euc ? "EUC-JP" : "CP932", DoxyfileValue(configuration, "INPUT_ENCODING"));
    // The work folder must lie directly in the cache's brwork/re folder: only its last name is
    // taken from the result, the rest is built anew.
    EXPECT_EQ(work, run.Cache() + "/brwork/re/" + fs::path(work).filename().string());
    struct stat st;
    ASSERT_EQ(0, ::stat(work.c_str(), &st));
    // Only the owner may enter the folder. The mask takes away the file type bits that st_mode
    // also holds.
    EXPECT_EQ(0700u, st.st_mode & 0777u);
    // Only the first four lines are compared, as what follows depends on how Doxygen fares. The
    // log must hold at least four lines for the range to be valid.
    const Lines log = sink.Untimed();
    EXPECT_EQ((Lines{"作業フォルダの作成完了", "Doxygen設定ファイルの生成完了", "Doxygenの起動完了",
                     "Doxygenによる解析中..."}),
              Lines(log.begin(), log.begin() + 4));
  }
}

TEST(ReDriverTest, RefusedRunsEndBeforeAnyFolderIsMade) {
  const struct {
    const char* name;
    std::function<void(CRunSetup&)> prepare;
    bool euc;
    Lines lines;
    // Rows that leave this out name the existing dictionary; only the row with "Other" asks for a
    // missing one.
    const char* dictionary = "Classes";
  } cases[] = {
      {"no Doxygen path", [](CRunSetup& run) { run.SetDoxygenPath(""); }, false,
       {"Doxygenの設定が行われていません。", "メニューの[ツール]-[環境オプション]から行ってください。"}},
      {"no such dictionary", [](CRunSetup&) {}, false, {"存在しないクラス・ディクショナリが指定されたためエラー発生"}, "Other"},
      {"a double quote in an input path",
       [](CRunSetup& run) { run.Dictionary()._inputList.push_back("/src/a\"b"); },
       false,
       {"Doxygenの設定に書けない文字を含むため実行できません : /src/a\"b"}},
      {"an environment variable in an include path",
       [](CRunSetup& run) { run.Dictionary()._includeList.push_back("/src/$(HOME)"); },
       false,
       {"Doxygenの設定に書けない文字を含むため実行できません : /src/$(HOME)"}},
      {"a control character", [](CRunSetup& run) { run.Dictionary()._inputList.push_back("/src/a\tb"); }, false,
       {"Doxygenの設定に書けない文字を含むため実行できません : /src/a\tb"}},
      {"a source the filter's shell would run, with the EUC template",
       [](CRunSetup& run) {
         // The folders come first because an ofstream does not create them. The input path itself
         // is harmless here, so the refusal shows that the names of the files below it are looked
         // at too.
         fs::create_directories(run.Temp("tree/sub"));
         std::ofstream(run.Temp("tree/sub/a$(touch pwned).h")) << "class A {};\n";
         run.Dictionary()._inputList.push_back(run.Temp("tree").c_str());
       },
       true,
       {"入力フィルタに渡せない文字を含むため実行できません : /tree/sub/a$(touch pwned).h"}},
      {"a header the filter's shell would run, below an include path",
       [](CRunSetup& run) {
         // The same for include paths, with the older backquote form of command substitution.
         fs::create_directories(run.Temp("include"));
         std::ofstream(run.Temp("include/b`touch pwned`.h")) << "class B {};\n";
         run.Dictionary()._includeList.push_back(run.Temp("include").c_str());
       },
       true,
       {"入力フィルタに渡せない文字を含むため実行できません : /include/b`touch pwned`.h"}},
      {"a backquote in the input path itself",
       [](CRunSetup& run) {
         // No file is needed here: the folder's own name is enough for the refusal.
         fs::create_directories(run.Temp("tr`ee"));
         run.Dictionary()._inputList.push_back(run.Temp("tr`ee").c_str());
       },
       true,
       {"入力フィルタに渡せない文字を含むため実行できません : /tr`ee"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CRunSetup run;
    // Must come before Start, since the rows change the settings that Start checks.
    c.prepare(run);
    CSinkDouble sink;
    TUML::re::UseDoxygen re(&sink);
    // A refused run returns false at once, so the log is read below without waiting for an end.
    EXPECT_FALSE(run.Start(re, c.euc, c.dictionary));
    // The temporary folder differs from run to run and is cut out before comparing. Temp("") ends
    // with a slash, and the length less one keeps that slash: with "/tmp/t/" as the folder,
    // "/tmp/t/tree/sub" becomes "/tree/sub".
    Lines lines = sink.Untimed();
    // Paths below the test's temporary folder are named relative to it.
    for (std::string& line : lines)
      if (const std::size_t at = line.find(run.Temp("")); at != std::string::npos)
        line.replace(at, run.Temp("").size() - 1, "");
    EXPECT_EQ(c.lines, lines);
    EXPECT_TRUE(run.WorkFolders().empty());
    // This file would appear if a shell had run the command held in the header's name.
    EXPECT_FALSE(fs::exists(run.Temp("tree/sub/pwned")));
  }
}

TEST(ReDriverTest, TheFolderCharactersRefusedDependOnTheTemplate) {
  // A program folder with a single quote breaks only the filter line; the
  // plain template reads a tree with shell-special names.
  const struct {
    const char* program;
    bool euc;
    bool started;
  } cases[] = {{"prog'ram", true, false}, {"prog'ram", false, true}, {"program", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + (c.euc ? " EUC" : " plain"));
    CRunSetup run(c.program);
    fs::create_directories(run.Temp("tree"));
    std::ofstream(run.Temp("tree/a$b.h")) << "class A {};\n";
    // The EUC row gets no input folder. Its refusal can then come only from the program folder,
    // not from the '$' in the header's name.
    if (!c.euc) run.Dictionary()._inputList.push_back(run.Temp("tree").c_str());
    CSinkDouble sink;
    bool read = false;
    // Notes during the end notification whether the class from "a$b.h" was read; without a
    // notification the flag stays false.
    sink.OnEnded = [&](TUML::CUmlClassDictionary& classes, TUML::CUmlAssociationDictionary&) {
      read = classes._items.IsExists("::A");
    };
    TUML::re::UseDoxygen re(&sink);
    EXPECT_EQ(c.started, run.Start(re, c.euc));
    if (c.started) {
      ASSERT_TRUE(CRunSetup::AwaitEnds(sink, 1));
      EXPECT_EQ(!c.euc, read);
    } else {
      // The refusal names the program folder, the only path at fault in this row.
      EXPECT_EQ(Lines{"Doxygenの設定に書けない文字を含むため実行できません : " + run.ProgramFolder()}, sink.Untimed());
    }
  }
}

TEST(ReDriverTest, ALeftoverOfTheNextFolderNameIsRemovedALinkAsALink) {
  // The debug setting keeps each run's folder, so the names can be read and the results inspected.
  CRunSetup run("program", true);
  CSinkDouble sink;
  TUML::re::UseDoxygen re(&sink);
  ASSERT_TRUE(run.Start(re, false));
  ASSERT_TRUE(CRunSetup::AwaitEnds(sink, 1));
  ASSERT_EQ(1u, run.WorkFolders().size());
  const std::string first = fs::path(run.WorkFolders()[0]).filename().string();
  // The name is eight characters followed by a three-digit counter, which stoi reads as decimal
  // despite leading zeros.
  const int counter = std::stoi(first.substr(8));
  const auto name = [&](int step) {
    char text[16];
    // The counter wraps at 1000, so 999 is followed by 000. Eight characters, three digits and the
    // end mark make 12 bytes, which fit the 16 of the buffer.
    std::snprintf(text, sizeof text, "%s%03d", first.substr(0, 8).c_str(), (counter + step) % 1000);
    return run.Cache() + "/brwork/re/" + text;
  };
  // The next two names: a folder with content, and a link to a folder
  // outside that must survive.
  fs::create_directories(name(1) + "/xml");
  // A class file from an earlier run; if it stayed, it would lie among the new run's results.
  std::ofstream(name(1) + "/xml/classStale.xml") << "<doxygen/>";
  fs::create_directories(run.Temp("outside"));
  std::ofstream(run.Temp("outside/kept.txt")) << "kept";
  fs::create_directory_symlink(run.Temp("outside"), name(2));
  for (int step : {1, 2}) {
    ASSERT_TRUE(run.Start(re, false));
    // The sink counts the ends of all runs together, so the second run waits for 2 and the third
    // for 3.
    ASSERT_TRUE(CRunSetup::AwaitEnds(sink, 1 + step));
    // The existence check below follows links, so a link left in place could pass it. This one
    // demands a real folder under the name.
    EXPECT_FALSE(fs::is_symlink(name(step)));
    EXPECT_TRUE(fs::exists(name(step) + "/Doxyfile"));
    EXPECT_FALSE(fs::exists(name(step) + "/xml/classStale.xml"));
  }
  // Had the removal followed the link, the content of the outside folder would be gone.
  EXPECT_EQ("kept", retest::ReadFile(run.Temp("outside/kept.txt")));
}

}  // namespace
