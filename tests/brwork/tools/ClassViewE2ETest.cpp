// The scenario "classview", through the real main window and real Qt
// events: a project of two class dictionaries and a class diagram, saved;
// a class added with the class view's button and its rename refused in
// the property editor; a class moved to another package while the tree
// stands still; a memo's ID refused, then changed; saved; undone three
// times and saved again. The class view goes to "<phase>.classes" (level, text,
// StrValue, image, selected image; TAB, LF, UTF-8), the grid to
// props.tsv, the message boxes to messages.txt, the saved files to
// "<phase>/" and the frame to main.png, all under "classview/" of
// ZEL_E2E_OUT (else a temporary folder).
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ClassViewWorld.h"
#include "bridge/QtText.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/dialogs/EditClass.h"
#include "forms/tools/ufmObjectView.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TempFolder.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace classviewe2e {

using classviewtest::CClassViewWorld;
using classviewtest::Dic;
using classviewtest::Lines;
using modeltest::Bytes;
namespace fs = std::filesystem;

std::string Utf8(const std::string& shiftJis) {
  return Vcl::ToQString(AnsiString(shiftJis.c_str())).toUtf8().toStdString();
}

class COutput {
 public:
  COutput() {
    const char* out = std::getenv("ZEL_E2E_OUT");
    m_Folder = (out && *out ? fs::path(out) : fs::path(m_Temp.Path())) / "classview";
    fs::create_directories(m_Folder);
  }
  // Lines in Shift-JIS, written in UTF-8 with LF.
  void Write(const std::string& name, const Lines& lines) {
    std::ofstream file(m_Folder / name, std::ios::binary);
    for (const std::string& line : lines) file << Utf8(line) << '\n';
    EXPECT_TRUE(file.good()) << name;
  }
  // The project's folder as it lies now.
  void Keep(const std::string& phase, const std::string& projectFolder) {
    const fs::path to = m_Folder / phase;
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(projectFolder, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  std::string Read(const std::string& phase, const std::string& file) {
    std::ifstream in(m_Folder / phase / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path Path(const std::string& name) const { return m_Folder / name; }

 private:
  testsupport::TempFolder m_Temp;
  fs::path m_Folder;
};

void ClickButton(Comctrls::TToolButton* button) {
  QWidget* widget = button->Widget();
  testsupport::Click(widget, widget->rect().center());
  QCoreApplication::processEvents();
}

TEST(ToolWindowE2E, ClassView) {
  COutput out;
  CClassViewWorld world;
  world.w.frame->SetBounds(0, 0, 1400, 900);
  const std::string file = world.Write(
      "P",
      {{"クラス①", {"::A", "A::B", "P::Q::C1", "P::C2", "P::C3", "販売::受付::注文"}}, {"クラス②", {"P::C2", "::Z"}}},
      {{"図①", {"M1", "M2"}}});
  const std::string folder = world.w.files.Path("P");
  out.Keep("start", folder);
  world.w.Open(file);
  world.View().ShowAll();
  out.Write("start.classes", world.TreeLines());
  const Lines start = world.TreeLines();

  // A class added with the class view's button, the dialog confirmed.
  world.user.OnForm = [](Forms::TForm& form) {
    auto& dialog = dynamic_cast<TfrmEditClass&>(form);
    dialog.btnOKClick(dialog.btnOK);
    return dialog.GetModalResult();
  };
  ClickButton(world.View().ToolButton6);
  out.Write("added.classes", world.TreeLines());
  const Lines added = world.TreeLines();
  EXPECT_NE(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/NewClassName"), nullptr);

  // The new class in its dictionary's window, renamed in the editor.
  auto* dictionary = dynamic_cast<TfrmChildClassDictionary*>(world.Show(Dic("クラス①")));
  ASSERT_NE(dictionary, nullptr);
  TTreeNode* node = viewtest::NodeAt(*dictionary->tlvMain->TV, "ｸﾞﾛｰﾊﾞﾙ/NewClassName");
  ASSERT_NE(node, nullptr);
  classdictest::ClickNode(*dictionary, node);
  world.Type("ClassName", "A");
  EXPECT_EQ(world.Value("ClassName"), "NewClassName");
  ClickButton(world.View().tlbClassViewStopDrawing);
  // A class of the empty package has no package entry to type into (its
  // list writes none, and an entry the grid adds is gone once the editor
  // is bound again): the class moved is P::C3.
  ASSERT_TRUE(world.Editor().IsElementDummyRow(world.Row("PackageName")));
  node = viewtest::NodeAt(*dictionary->tlvMain->TV, "ｸﾞﾛｰﾊﾞﾙ/P/C3");
  ASSERT_NE(node, nullptr);
  classdictest::ClickNode(*dictionary, node);
  world.Type("PackageName", "P::R");
  EXPECT_EQ(world.Classes("P", "クラス①"),
            (Lines{"::A", "A::B", "P::Q::C1", "P::C2", "P::R::C3", "販売::受付::注文", "::NewClassName"}));
  out.Write("still.classes", world.TreeLines());
  // Standing still, the tree shows the class where it was added.
  EXPECT_EQ(world.TreeLines(), added);
  ClickButton(world.View().tlbClassViewStopDrawing);
  out.Write("moved.classes", world.TreeLines());
  EXPECT_NE(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/P/R/C3"), nullptr);
  EXPECT_EQ(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/P/C3"), nullptr);

  // A memo's ID: another memo's refused, then a new one.
  auto* diagram = dynamic_cast<TfrmChildDgm*>(world.Show(TUML::CPrjDataID("P", "図①", "CUmlClassDgm")));
  ASSERT_NE(diagram, nullptr);
  diagram->SetWindowState(Forms::wsMaximized);
  TZelTreeView& objects = *frmObjectView->trvObjectView;
  Comctrls::TTreeNode* memo = nullptr;
  for (Comctrls::TTreeNode* kind = objects.GetItems()->GetFirstNode(); kind && !memo; kind = kind->getNextSibling())
    for (Comctrls::TTreeNode* object = kind->getFirstChild(); object; object = object->getNextSibling())
      if (Bytes(object->GetText()) == "M1") memo = object;
  ASSERT_NE(memo, nullptr);
  viewtest::LeftClick(objects, classviewtest::CClassViewWorld::Path(memo));
  world.Type("ObjectID", "M2");
  EXPECT_EQ(world.Value("ObjectID"), "M1");
  world.Type("ObjectID", "M1改");
  EXPECT_EQ(world.Value("ObjectID"), "M1改");
  out.Write("props.tsv", world.GridRows());
  // Left and right: the class view docks below the project view.
  ASSERT_TRUE(world.w.Execute("actDesktopLeftRight"));
  world.View().ShowAll();
  QCoreApplication::processEvents();
  const QImage picture = world.w.frame->Widget()->grab().toImage();
  EXPECT_TRUE(picture.save(QString::fromStdString(out.Path("main.png").string())));

  // Keys on the screen, which takes the focus as a click gives it.
  const auto key = [&](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(world.w.frame->Widget());
    diagram->umsScreen->SetFocus();
    testsupport::KeyToFocus(code, QString(), modifiers);
    QCoreApplication::processEvents();
  };
  key(Qt::Key_Escape);
  key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  out.Keep("edited", folder);

  for (int i = 0; i < 3; ++i) key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_Escape);
  key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  out.Keep("undone", folder);
  out.Write("undone.classes", world.TreeLines());
  out.Write("messages.txt", world.user.Boxes);

  // Three steps back: the memo's ID, the move and the new class.
  EXPECT_EQ(world.TreeLines(), start);
  EXPECT_EQ(world.user.Boxes, (Lines{"エラー\t既に同名のオブジェクトが存在します", "エラー\t既に同名のオブジェクトが存在します"}));
  // Undone, the documents are saved as they started, byte for byte.
  for (const char* saved : {"d1.kcd", "d2.kcd", "g3.kwd"}) {
    SCOPED_TRACE(saved);
    EXPECT_EQ(out.Read("undone", saved), out.Read("start", saved));
  }
  EXPECT_NE(out.Read("edited", "d1.kcd").find("P::R::C3"), std::string::npos);
  EXPECT_NE(out.Read("edited", "d1.kcd").find("::NewClassName"), std::string::npos);
  EXPECT_NE(out.Read("edited", "g3.kwd"), out.Read("start", "g3.kwd"));
}

}  // namespace classviewe2e
