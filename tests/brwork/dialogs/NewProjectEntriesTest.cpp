// The new project dialog's results and the checks of its OK, as tables of
// entries: each either passes with its six results or is refused at one
// field with one reason.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "forms/dialogs/NewProjectEntries.h"

namespace newprojecttest {

using modeltest::Bytes;
using TUML::CFieldRefusal;
using TUML::CNewProjectEntries;
using E = CNewProjectEntries;

// Expected for blank text, and equally for a path that ends in a folder, such as "/prj/",
// "/prj/.." or "sub\", because no file name is left there.
const char* const kNotEntered = "未入力です";
// A drive or a share does not count as absolute: "C:\work\p.KWP" and "\\server\share\p.KWP" both
// meet this reason.
const char* const kNotAbsolute = "絶対パス(フルパス)ではありません";
const char* const kRefusedCharacters = "ファイル名として使用できない文字を使用しています(\\/:,;*?\"<>|)";
const char* const kSameFile = "他のファイルと同じファイル名です";

// The dialog as it opens, with a free project name and a project file typed.
CNewProjectEntries Typed(const char* projectFile = "/work/prj/p.KWP") {
  // Both own-path flags keep their defaults here, so the dictionary files are expected in the
  // project file's folder, made from the dictionary name plus .KCD or .KAD.
  CNewProjectEntries entries;
  entries.ProjectNameText = "New";
  entries.ProjectPathText = projectFile;
  entries.ClassDicNameText = "Class Dictionary";
  entries.AssDicNameText = "Association Dictionary";
  return entries;
}

// Flag and text are set together, because a path without its flag is ignored. The entries come by
// value and the default argument is built anew for each call, so cases share no state and the
// helpers can be nested, as in WithAssPath("/d/x", WithClassPath("/d/x")).
CNewProjectEntries WithClassPath(const char* path, CNewProjectEntries entries = Typed()) {
  entries.ClassDicOwnPath = true;
  entries.ClassDicPathText = path;
  return entries;
}

CNewProjectEntries WithAssPath(const char* path, CNewProjectEntries entries = Typed()) {
  entries.AssDicOwnPath = true;
  entries.AssDicPathText = path;
  return entries;
}

// A project "Project" is open.
bool ProjectOpen(const zelstr::CZelStr& name) { return name == "Project"; }

// The order must match the expected lists in the cases: project, class dictionary, association
// dictionary, each as name and then file. A swap here would fail the whole table.
std::vector<std::string> Results(const CNewProjectEntries& e) {
  return {Bytes(e.ProjectName()),      Bytes(e.ProjectFileName()), Bytes(e.ClassDicName()),
          Bytes(e.ClassDicFileName()), Bytes(e.AssDicName()),      Bytes(e.AssDicFileName())};
}

struct CPassingCase {
  // Goes to SCOPED_TRACE, so a failure in the shared loop tells which row it belongs to.
  const char* name;
  CNewProjectEntries entries;
  std::vector<std::string> results;
};

TEST(NewProjectEntries, EntriesThatPassGiveTheirSixResults) {
  // Spaces, tabs and line ends must go from both ends of a text. The trimmed "project" passes
  // although "Project" is open, because the lookup is expected to tell upper and lower case apart.
  CNewProjectEntries blanks = Typed(" \t/work/prj/p.KWP  ");
  blanks.ProjectNameText = "  project\t";
  blanks.ClassDicNameText = " Class ";
  blanks.AssDicNameText = "\tAss\r\n";
  // No file name is made from the project name, so "/" and ":" may stand in it. The project file
  // keeps the name as typed: no extension is added to "/work/MyProject".
  CNewProjectEntries slashName = Typed("/work/MyProject");
  slashName.ProjectNameText = "a/b:c";
  // A slash in a dictionary name matters when the file name is derived from it. Here the file
  // comes from the own path, so "a/b" is accepted as the plain name.
  CNewProjectEntries refusedNameOwnPath = WithClassPath("/dic/x.KCD");
  refusedNameOwnPath.ClassDicNameText = "a/b";
  // 表 and ソ end in the byte of "\": not a separator, not a refused character.
  CNewProjectEntries trailBytes = Typed("/work/表/ソ.KWP");
  trailBytes.ClassDicNameText = "表";
  trailBytes.AssDicNameText = "ソフト";
  CNewProjectEntries typedThenUnchecked = Typed();
  typedThenUnchecked.ClassDicPathText = "/elsewhere/x.KCD";
  // The same-file check looks at the finished file names, not at the dictionary names: Dic.KCD and
  // Dic.KAD do not collide.
  CNewProjectEntries sameNames = Typed();
  sameNames.ClassDicNameText = "Dic";
  sameNames.AssDicNameText = "Dic";

  // A relative own path is resolved from the project file's folder, with backslashes taken as
  // separators: from /work/prj, "..\dic\x.KCD" gives /work/dic/x.KCD and "sub/./x" gives
  // /work/prj/sub/x. The own path gets no extension added, while a file derived from a dictionary
  // name does.
  const std::vector<CPassingCase> cases = {
      {"defaults beside the project",
       Typed(),
       {"New", "/work/prj/p.KWP", "Class Dictionary", "/work/prj/Class Dictionary.KCD", "Association Dictionary",
        "/work/prj/Association Dictionary.KAD"}},
      {"blanks dropped; the open project's name in another case",
       blanks,
       {"project", "/work/prj/p.KWP", "Class", "/work/prj/Class.KCD", "Ass", "/work/prj/Ass.KAD"}},
      {"a project name with a slash; a project file without extension",
       slashName,
       {"a/b:c", "/work/MyProject", "Class Dictionary", "/work/Class Dictionary.KCD", "Association Dictionary",
        "/work/Association Dictionary.KAD"}},
      {"a name with refused characters in its own folder",
       refusedNameOwnPath,
       {"New", "/work/prj/p.KWP", "a/b", "/dic/x.KCD", "Association Dictionary",
        "/work/prj/Association Dictionary.KAD"}},
      {"names whose trail byte is a backslash",
       trailBytes,
       {"New", "/work/表/ソ.KWP", "表", "/work/表/表.KCD", "ソフト", "/work/表/ソフト.KAD"}},
      {"relative with backslashes",
       WithClassPath("..\\dic\\x.KCD"),
       {"New", "/work/prj/p.KWP", "Class Dictionary", "/work/dic/x.KCD", "Association Dictionary",
        "/work/prj/Association Dictionary.KAD"}},
      {"relative without extension, trimmed",
       WithAssPath("  sub/./x  "),
       {"New", "/work/prj/p.KWP", "Class Dictionary", "/work/prj/Class Dictionary.KCD", "Association Dictionary",
        "/work/prj/sub/x"}},
      {"a path in a folder holding ソ",
       WithClassPath("/work/ソ/x.KCD"),
       {"New", "/work/prj/p.KWP", "Class Dictionary", "/work/ソ/x.KCD", "Association Dictionary",
        "/work/prj/Association Dictionary.KAD"}},
      {"an unchecked box ignores the path typed in it",
       typedThenUnchecked,
       {"New", "/work/prj/p.KWP", "Class Dictionary", "/work/prj/Class Dictionary.KCD", "Association Dictionary",
        "/work/prj/Association Dictionary.KAD"}},
      {"dictionaries of one name differ by extension",
       sameNames,
       {"New", "/work/prj/p.KWP", "Dic", "/work/prj/Dic.KCD", "Dic", "/work/prj/Dic.KAD"}},
  };
  for (const CPassingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFieldRefusal refusal;
    // An unexpected refusal is printed with its item and reason. As this is no ASSERT, the results
    // are still compared and the later rows still run.
    EXPECT_TRUE(c.entries.Check(ProjectOpen, refusal)) << Bytes(refusal.Item) << ": " << Bytes(refusal.Reason);
    EXPECT_EQ(c.results, Results(c.entries));
  }
}

struct CRefusedCase {
  const char* name;
  CNewProjectEntries entries;
  // One of the nf constants. It separates the name field from the path field of one dictionary,
  // since a bad file name may be blamed on either, depending on where it came from.
  int field;
  const char* item;
  std::string reason;
};

TEST(NewProjectEntries, TheFirstRefusedEntryIsNamedWithItsReason) {
  // This helper and the next two start from entries that pass and spoil one of them, so the
  // refusal has a single possible cause.
  auto named = [](const char* projectName) {
    CNewProjectEntries e = Typed();
    e.ProjectNameText = projectName;
    return e;
  };
  // The second parameter accepts entries that were already changed, for rows in which a name and a
  // path act together, such as className("p", Typed("/work/prj/p.KCD")).
  auto className = [](const char* name, CNewProjectEntries e = Typed()) {
    e.ClassDicNameText = name;
    return e;
  };
  auto assName = [](const char* name, CNewProjectEntries e = Typed()) {
    e.AssDicNameText = name;
    return e;
  };
  // Adjacent literals join into one text. This reason differs from kRefusedCharacters, which is
  // for a typed path: here the name holds the character, so the file name cannot be left to be
  // derived from it.
  const std::string longClass =
      "ファイル名として使用できない文字(\\/"
      ":,;*?\"<>|)をクラス・ディクショナリ名に使用している場合は、ファイル名は省略できません。";
  const std::string longAss =
      "ファイル名として使用できない文字(\\/"
      ":,;*?\"<>|)を関連・ディクショナリ名に使用している場合は、ファイル名は省略できません。";
  const char* const projectItem = "プロジェクト名のファイル名";
  const char* const classPathItem = "クラス・ディクショナリのファイル名";
  const char* const assPathItem = "関連・ディクショナリのファイル名";
  // Project name, project file and class dictionary name are blank at once, yet the row expects
  // the project name alone, which pins down that the check stops at its first refusal.
  CNewProjectEntries everythingWrong = named(" ");
  everythingWrong.ProjectPathText = "";
  everythingWrong.ClassDicNameText = "";

  // Files are compared after resolving: "/work//x/../prj/p.KWP" becomes /work/prj/p.KWP, the
  // project's own file. The later entry of a colliding pair is blamed, at its path field if it has
  // an own path, otherwise at its name field: "p" beside /work/prj/p.KCD gives that same file and
  // is refused at nfClassDicName.
  const std::vector<CRefusedCase> cases = {
      {"blank project name", named(" \t "), E::nfProjectName, "プロジェクト名", kNotEntered},
      {"the open project's name", named(" Project "), E::nfProjectName, "プロジェクト名",
       "既に同名のプロジェクトが存在します"},
      {"only the first of several", everythingWrong, E::nfProjectName, "プロジェクト名", kNotEntered},
      {"no project file", Typed("  "), E::nfProjectPath, projectItem, kNotEntered},
      {"a relative project file", Typed("work/p.KWP"), E::nfProjectPath, projectItem, kNotAbsolute},
      {"a Windows project file", Typed("C:\\work\\p.KWP"), E::nfProjectPath, projectItem, kNotAbsolute},
      {"a share", Typed("\\\\server\\share\\p.KWP"), E::nfProjectPath, projectItem, kNotAbsolute},
      {"a backslash in the file name", Typed("/work/a\\b.KWP"), E::nfProjectPath, projectItem, kRefusedCharacters},
      {"a comma", Typed("/work/a,b.KWP"), E::nfProjectPath, projectItem, kRefusedCharacters},
      {"a semicolon", Typed("/work/a;b.KWP"), E::nfProjectPath, projectItem, kRefusedCharacters},
      {"a colon", Typed("/work/C:p.KWP"), E::nfProjectPath, projectItem, kRefusedCharacters},
      {"a folder as project file", Typed("/prj/"), E::nfProjectPath, projectItem, kNotEntered},
      {"the folder itself", Typed("/prj/."), E::nfProjectPath, projectItem, kNotEntered},
      {"the folder above", Typed("/prj/.."), E::nfProjectPath, projectItem, kNotEntered},
      {"blank class dictionary name", className(" "), E::nfClassDicName, "クラス・ディクショナリ名", kNotEntered},
      {"blank name with its own folder", className("", WithClassPath("/d/x.KCD")), E::nfClassDicName,
       "クラス・ディクショナリ名", kNotEntered},
      {"a slash in a name that becomes the file name", className("a/b"), E::nfClassDicName, "クラス・ディクショナリ名",
       longClass},
      {"a semicolon in the association name", assName("a;b"), E::nfAssDicName, "関連・ディクショナリ名", longAss},
      {"a blank own path", WithClassPath("   "), E::nfClassDicPath, classPathItem, kNotEntered},
      {"a Windows own path", WithClassPath("D:\\x.KCD"), E::nfClassDicPath, classPathItem, kNotAbsolute},
      {"a share as own path", WithAssPath("\\\\server\\share\\x.KAD"), E::nfAssDicPath, assPathItem, kNotAbsolute},
      {"a refused character in the own path's file", WithClassPath("/d/x|y.KCD"), E::nfClassDicPath, classPathItem,
       kRefusedCharacters},
      {"a folder typed with a slash", WithClassPath("sub/"), E::nfClassDicPath, classPathItem, kNotEntered},
      {"a folder typed with a backslash", WithClassPath("sub\\"), E::nfClassDicPath, classPathItem, kNotEntered},
      {"the folder above typed", WithAssPath(".."), E::nfAssDicPath, assPathItem, kNotEntered},
      {"the root", WithAssPath("/"), E::nfAssDicPath, assPathItem, kNotEntered},
      {"the project's file as class dictionary", WithClassPath("p.KWP"), E::nfClassDicPath, classPathItem, kSameFile},
      {"the project's file spelled otherwise", WithAssPath("/work//x/../prj/p.KWP"), E::nfAssDicPath, assPathItem,
       kSameFile},
      {"a name that makes the project's file", className("p", Typed("/work/prj/p.KCD")), E::nfClassDicName,
       "クラス・ディクショナリ名", kSameFile},
      {"both dictionaries in one file", WithAssPath("/d/x", WithClassPath("/d/x")), E::nfAssDicPath, assPathItem,
       kSameFile},
  };
  for (const CRefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFieldRefusal refusal;
    // ASSERT leaves the test at a row that passes unexpectedly, since the refusal would then hold
    // nothing worth comparing.
    ASSERT_FALSE(c.entries.Check(ProjectOpen, refusal));
    EXPECT_EQ(c.field, refusal.Field);
    EXPECT_EQ(c.item, Bytes(refusal.Item));
    EXPECT_EQ(c.reason, Bytes(refusal.Reason));
  }
}

TEST(NewProjectEntries, ALookupThatFailsIsReportedUnderTheProjectName) {
  CFieldRefusal refusal;
  // The return type has to be spelled out: a body that just throws would be deduced as void, which
  // does not convert to the bool the lookup must give.
  ASSERT_FALSE(Typed().Check([](const zelstr::CZelStr&) -> bool { throw std::runtime_error("読めません"); }, refusal));
  // The exception does not leave Check. It becomes a refusal at the field being looked up, with
  // the exception's text as the reason.
  EXPECT_EQ(E::nfProjectName, refusal.Field);
  EXPECT_EQ("読めません", Bytes(refusal.Reason));
  EXPECT_EQ("「プロジェクト名」 でエラーが発生しました。\n\n原因：読めません",
            Bytes(CNewProjectEntries::RefusalMessage(refusal)));
}

TEST(NewProjectEntries, TheMessageBeforeAnyItemLeavesItsBracketsEmpty) {
  // Item stays empty, and the message must keep its fixed frame around it instead of dropping the
  // brackets.
  CFieldRefusal refusal;
  refusal.Reason = "理由";
  EXPECT_EQ("「」 でエラーが発生しました。\n\n原因：理由", Bytes(CNewProjectEntries::RefusalMessage(refusal)));
}

}  // namespace newprojecttest
