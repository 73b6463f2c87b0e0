// Runs the class edit dialog over real class dictionaries, for a person to
// compare with the Windows version: nothing runs unless ZEL_CLASSEDIT_DIR
// names a folder. Each class dictionary file directly in it goes into a
// project of its own and is saved at once to its path + ".saved.KCD"; each
// class, in dictionary order, is shown in the dialog on its page "ｸﾗｽ情報",
// its member tree appended to path + ".members" and its picture written to
// path + ".<n>.png"; OK is clicked and the accepted model stored back. Last
// the dictionary is saved to path + ".ok.KCD".
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "EditClassTestSupport.h"
#include "base/string/OsPath.h"
#include "bridge/QtText.h"
#include "forms/dialogs/EditClass.h"
#include "forms/dialogs/EditClassImages.h"
#include "model/UmlProject.h"
#include "model/classes/UmlClassDictionary.h"
#include "tests/support/DumpField.h"
#include "tests/support/FolderFiles.h"

using namespace editclasstest;

namespace classeditdumptest {

namespace fs = std::filesystem;

std::string MemberLines(const AnsiString& objectName, TZelTreeView& tree) {
  std::string lines = "#\t" + testsupport::DumpField(objectName) + "\n";
  for (int i = 0; i < tree.GetItems()->GetCount(); ++i) {
    auto* node = static_cast<TZelTreeNode*>(tree.GetItems()->GetItem(i));
    lines += std::to_string(node->GetLevel()) + "\t" + testsupport::DumpField(node->GetText()) + "\t" +
             std::to_string(node->GetImageIndex()) + "\t" + std::to_string(node->GetSelectedIndex()) + "\t" +
             std::to_string(node->GetIntValue()) + "\t" + std::to_string(node->GetDwordValue()) + "\n";
  }
  return lines;
}

TEST(ClassEditDump, EachClassOfEachDictionaryOfTheFolder) {
  const char* folder = std::getenv("ZEL_CLASSEDIT_DIR");
  if (!folder || !fs::is_directory(folder)) GTEST_SKIP() << "ZEL_CLASSEDIT_DIR names no folder";
  Classes::TComponent owner(nullptr);
  TUML::SetEditClassImages(TUML::CreateEditClassImages(&owner));
  for (const fs::path& file : testsupport::FilesWithExtension(folder, ".KCD")) {
    apptest::CAppWithWindows w;
    zelstr::CZelStr fileName;
    ASSERT_TRUE(zel::FromOsPath(file.c_str(), fileName)) << file;
    TUML::CUmlClassDictionary loaded;
    AnsiString error;
    ASSERT_TRUE(loaded.LoadFromFile(AnsiString(fileName.c_str()), error)) << file << " " << error.c_str();
    ASSERT_TRUE(loaded.SaveToFile((file.string() + ".saved.KCD").c_str(), error, true)) << error.c_str();
    TUML::CUmlProject project;
    project.SetName("Dump");
    project.GetContainer("CUmlClassDictionary")->Add(loaded);
    w.Open(project);
    const TUML::CPrjDataNameID id("Dump", loaded.GetName());
    TUML::CUmlClassDictionary* dictionary = w.app.GetClassDictionaryByID(id);
    ASSERT_NE(nullptr, dictionary);
    std::deque<AnsiString> names;
    dictionary->_items.GetNameList(names);
    std::ofstream members(file.string() + ".members", std::ios::binary);
    int n = 0;
    for (const AnsiString& name : names) {
      const TUML::CUmlClassModel model = *static_cast<TUML::CUmlClassModel*>(dictionary->_items.Find(name));
      TfrmEditClass form(nullptr, model, id, false, true);
      CDialogScript script;
      script.Add([&](Forms::TForm&) {
        ClickTab(form.pgcEditClass, 1);
        members << MemberLines(name, *form.trvEditClass);
        form.Widget()->grab().toImage().save(
            QString::fromStdString(file.string() + "." + std::to_string(++n) + ".png"));
        ClickOn(form.btnOK);
        return mrNone;
      });
      ASSERT_EQ(mrOk, form.ShowModal()) << name.c_str();
      EXPECT_TRUE(script.messages.empty()) << name.c_str();
      ASSERT_TRUE(w.app.UpdateClassModel(id, name, form.m_resultModel)) << name.c_str();
    }
    ASSERT_TRUE(dictionary->SaveToFile((file.string() + ".ok.KCD").c_str(), error, true)) << error.c_str();
  }
  TUML::SetEditClassImages(nullptr);
}

}  // namespace classeditdumptest
