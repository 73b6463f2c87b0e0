// With ZEL_PROJECTVIEW_DIR naming a folder: each project file directly in
// it is opened through the real frame and worked on through the project
// view's menus, the object view and the keys, and the views are written
// beside it for a person to look at: "<project>.tree", ".saved.tree",
// ".closed.tree", ".undone.tree", "<diagram>.objects" and the frame as
// "<project>.png".
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ToolWindowsWorld.h"
#include "base/string/OsPath.h"
#include "forms/dialogs/EditClass.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "tests/support/KeyInput.h"

namespace projectviewe2e {

using viewtest::Bytes;

// Binary mode keeps line ends as they are in the text. A file that cannot be opened or written
// fails the expectation with its path, and the test goes on.
void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  EXPECT_TRUE(out.good()) << path;
}

// A failed conversion is recorded as a test failure but still returns, with whatever the
// conversion left in the result.
std::string OsPath(const AnsiString& path) {
  std::string os;
  EXPECT_TRUE(zel::ToOsPath(path.c_str(), os)) << path.c_str();
  return os;
}

TEST(ToolWindows, ProjectViewE2E) {
  const char* folder = std::getenv("ZEL_PROJECTVIEW_DIR");
  // The null test comes first, since an unset variable must not reach the path check. Without a
  // folder the test is skipped, not failed.
  if (!folder || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "ZEL_PROJECTVIEW_DIR names no folder";
  // The list is complete before the first project is worked on, because the loop below writes new
  // files into the folder being read.
  std::vector<std::string> projects;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    // Upper-casing lets "p.kwp" and "p.KWP" both match. The cast to unsigned char is needed
    // because toupper is undefined for negative values, which bytes beyond ASCII can give.
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (entry.is_regular_file() && extension == ".KWP") projects.push_back(entry.path().string());
  }
  ASSERT_FALSE(projects.empty()) << folder;
  for (const std::string& osPath : projects) {
    SCOPED_TRACE(osPath);
    zelstr::CZelStr path;
    ASSERT_TRUE(zel::FromOsPath(osPath.c_str(), path));
    // Each project gets its own world and user, so windows, undo steps and messages of one do not
    // reach the next.
    viewtest::CToolWorld w;
    w.tools.RealDiagrams = true;
    viewtest::CViewUser user;
    user.Opens = {path.c_str()};
    ASSERT_TRUE(w.Execute("actProjectOpen"));
    const std::string name = Bytes(g_UmlApp->ActiveProjectName());
    ASSERT_FALSE(name.empty()) << "the project did not open";
    TZelTreeListView& view = *frmProjectView->tlvProjectView;
    Comctrls::TTreeView& tree = *view.TV;
    Write(osPath + ".tree", apptest::DumpTree(view));

    // Reads the selection at the moment of the call, so it has to run right after the command
    // whose new node is wanted.
    const auto selected = [&] { return Bytes(view.GetSelected()->GetText()); };
    viewtest::Choose(user, tree, name + "/クラス図", "クラス図を追加");
    viewtest::Choose(user, tree, name + "/クラス図", "クラス図を追加");
    // Kept now because the use case diagram added next takes the selection. The name depends on
    // what the project already holds.
    const std::string second = selected();
    viewtest::Choose(user, tree, name, "ユースケース図を追加");
    // Only the second added diagram goes. The first stays, so the folder has a child below even if
    // the project came without class diagrams.
    viewtest::Choose(user, tree, name + "/クラス図/" + second, "ダイアグラムを削除(&D)");
    ASSERT_TRUE(w.Execute("actClassDgmNew"));
    if (Comctrls::TTreeNode* dictionary = viewtest::NodeAt(tree, name + "/クラス・ディクショナリ")->getFirstChild()) {
      // The class dialog is accepted through its own OK handler, and any other form is cancelled.
      // The handler stays set for the rest of this project.
      user.OnForm = [](Forms::TForm& form) {
        auto* dialog = dynamic_cast<TfrmEditClass*>(&form);
        if (!dialog) return static_cast<int>(Controls::mrCancel);
        dialog->btnOKClick(dialog->btnOK);
        return dialog->GetModalResult();
      };
      viewtest::Choose(user, tree, name + "/クラス・ディクショナリ/" + Bytes(dictionary->GetText()),
                       "新しいクラスの追加(&A)");
    }
    Comctrls::TTreeNode* firstDiagram = viewtest::NodeAt(tree, name + "/クラス図")->getFirstChild();
    ASSERT_NE(nullptr, firstDiagram);
    const std::string diagram = Bytes(firstDiagram->GetText());
    viewtest::DoubleClick(tree, name + "/クラス図/" + diagram);
    TZelTreeView& objects = *frmObjectView->trvObjectView;
    for (Comctrls::TTreeNode* kind = objects.GetItems()->GetFirstNode(); kind; kind = kind->getNextSibling())
      for (Comctrls::TTreeNode* object = kind->getFirstChild(); object; object = object->getNextSibling())
        viewtest::LeftClick(objects, Bytes(kind->GetText()) + "/" + Bytes(object->GetText()));

    // Keeps the last slash: "/a/b/P.kwp" gives "/a/b/". Without a slash, npos + 1 is 0 and the
    // folder is empty.
    const std::string projectFolder = std::string(path.c_str()).substr(0, std::string(path.c_str()).rfind('/') + 1);
    // Puts a file beside the project whatever folder was proposed: "x/Class" with extension "abc"
    // becomes the project folder plus "Class.abc".
    user.OnSave = [&](Dialogs::TOpenDialog& dialog) {
      const std::string proposed = Bytes(dialog.GetFileName());
      return projectFolder + proposed.substr(proposed.find_last_of('/') + 1) + "." + Bytes(dialog.GetDefaultExt());
    };
    frmProjectView->ShowAll();
    tree.SetFocus();
    testsupport::SendKey(viewtest::Rows(tree), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    Write(osPath + ".saved.tree", apptest::DumpTree(view));
    const TUML::CUmlObject* shown =
        g_UmlApp->Project(name.c_str())->GetContainer("CUmlClassDgm")->Find(diagram.c_str());
    ASSERT_NE(nullptr, shown);
    Write(OsPath(shown->GetFileName()) + ".objects", apptest::DumpTree(objects));
    EXPECT_TRUE(w.frame->Widget()->grab().toImage().save(QString::fromStdString(osPath + ".png")));

    viewtest::Choose(user, tree, name, "プロジェクトを閉じる(&K)");
    EXPECT_FALSE(w.IsOpen(name.c_str()));
    Write(osPath + ".closed.tree", apptest::DumpTree(view));
    testsupport::SendKey(viewtest::Rows(tree), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w.IsOpen(name.c_str()));
    Write(osPath + ".undone.tree", apptest::DumpTree(view));
    // Checked last, so a message from any step above fails the project. This expectation lets the
    // next project run, while a failed ASSERT ends the whole test.
    EXPECT_EQ(viewtest::Texts(), user.Messages());
  }
}

}  // namespace projectviewe2e
