// The scenario "classinfo": a class dictionary "クラス①" with one class
// and a class diagram "図①" with its box, saved; the box clicked, then the
// class info window's popup and double click at work: an operation added,
// one moved up, an attribute cloned, a typedef deleted, an attribute made
// public in the member dialog; saved, undone five steps and saved, redone
// and saved. The tree after each step goes to "<n>.members" (level, text,
// index, kind, image, selected image, 1 on the selected node; TAB between,
// LF after, UTF-8), the saved dictionary to "<phase>/" and the main window
// to "main.png", under "classinfo/" of ZEL_E2E_OUT (else the temporary
// folder).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ClassInfoWorld.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/TempFolder.h"

namespace classinfotest {

namespace {

TUML::CUmlClassModel Order() {
  const TUML::CUmlClassModelMethod settle = Operation("確定", "-", "bool", {{"int", "数量", "1"}});
  const TUML::CUmlClassModelMethod cancel = Operation("取消", "+", "void");
  const TUML::CUmlClassModelMethod total = Operation("合計", "+", "int", {{"int", "a", ""}, {"int", "b", ""}});
  return Class("販売::受付::注文", {settle, cancel, total},
               {Attribute("数量", "-", "int"), Attribute("名前", "#", "string"), Attribute("状態", "~", "int"),
                Attribute("備考", "")},
               {Typedef("int", "数量", "-")});
}

// Where the scenario's files go.
class COut {
 public:
  COut() {
    const char* out = std::getenv("ZEL_E2E_OUT");
    m_Folder = out && *out ? QDir(QString::fromUtf8(out)).filePath(QStringLiteral("classinfo")).toStdString()
                           : (m_Temp / "classinfo");
    QDir().mkpath(QString::fromStdString(m_Folder));
  }
  std::string Path(const std::string& name) const { return m_Folder + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    QDir().mkpath(QString::fromStdString(Path(name)).section(QLatin1Char('/'), 0, -2));
    std::ofstream file(Path(name), std::ios::binary);
    file << text;
    EXPECT_TRUE(file.good()) << Path(name);
  }

 private:
  testsupport::TempFolder m_Temp;
  std::string m_Folder;
};

std::string Members(TZelTreeView& tree) {
  std::string out;
  for (Comctrls::TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->GetNext()) {
    const auto* member = static_cast<const TZelTreeNode*>(node);
    out += std::to_string(node->GetLevel()) + "\t" + apptest::Utf8(node->GetText()) + "\t" +
           std::to_string(member->GetIntValue()) + "\t" + std::to_string(member->GetDwordValue()) + "\t" +
           std::to_string(node->GetImageIndex()) + "\t" + std::to_string(node->GetSelectedIndex()) + "\t" +
           (node == tree.GetSelected() ? "1" : "0") + "\n";
  }
  return out;
}

}  // namespace

TEST(ToolWindowE2E, ClassInfo) {
  const COut out;
  CClassInfoWorld w({Order()}, "クラス①", "図①");
  const std::string file = w.files.Path("P/Classes.kcd");
  const auto key = [&](int k, Qt::KeyboardModifiers mods) {
    w.Tree().SetFocus();
    testsupport::SendKey(viewtest::Rows(w.Tree()), k, mods);
    QCoreApplication::processEvents();
  };
  // The project saved as the user saves it; the dictionary's file kept.
  const auto save = [&](const std::string& phase) {
    key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    const std::string text = modeltest::ReadFile(file);
    out.Write(phase + "/Classes.kcd", text);
    return text;
  };
  int step = 0;
  const auto dump = [&] { out.Write(std::to_string(++step) + ".members", Members(w.Tree())); };

  const std::string start = save("start");
  w.ChooseOnDiagram(0);
  dump();
  EXPECT_EQ(u8"0\tpublic\t0\t0\t3\t3\t1\n"
            "1\t取消 (  ) : void\t1\t0\t0\t0\t0\n"
            "1\t合計 ( int a , int b ) : int\t2\t0\t0\t0\t0\n"
            "0\tprotected\t0\t0\t4\t4\t0\n"
            "1\t名前 : string\t1\t1\t1\t1\t0\n"
            "0\tprivate\t0\t0\t5\t5\t0\n"
            "1\tint : 数量\t0\t2\t2\t2\t0\n"
            "1\t確定 ( int 数量 = 1 ) : bool\t0\t0\t0\t0\t0\n"
            "1\t数量 : int\t0\t1\t1\t1\t0\n"
            "0\tpackage\t0\t0\t6\t6\t0\n"
            "1\t状態 : int\t2\t1\t1\t1\t0\n"
            "1\t備考 : \t3\t1\t1\t1\t0\n",
            Members(w.Tree()));

  w.AnswerDialogs(&CClassInfoWorld::PressOk);
  w.Choose("private", "操作を追加(&W)");
  dump();
  w.Choose("合計 ( int a , int b ) : int", "上に移動(&Q)");
  EXPECT_EQ("合計 ( int a , int b ) : int", w.Selected());
  dump();
  w.Choose("名前 : string", "複製(&C)");
  dump();
  w.Choose("int : 数量", "削除(&D)");
  dump();
  w.AnswerDialogs(CClassInfoWorld::Typed("AttrAccess", "+"));
  w.DoubleClick("備考 : ");
  dump();
  EXPECT_EQ("op: 確定- 合計+ 取消+ NewMethod- | att: 数量- 名前# 状態~ 備考+ 名前# | td:",
            w.MembersOf("販売::受付::注文"));
  EXPECT_EQ((Lines{"クラスの操作の編集 0 NewMethod (  ) :  -", "クラスの属性の編集 1 備考 :  "}), w.DialogsSeen);
  EXPECT_EQ(5, w.Steps());

  const std::string edited = save("edited");
  EXPECT_NE(start, edited);
  frmClassInfo->ShowAll();
  QCoreApplication::processEvents();
  const QImage picture = w.frame->Widget()->grab().toImage();
  picture.save(QString::fromStdString(out.Path("main.png")));
  testsupport::KeepPicture(picture, "zelmo-classinfo-pictures", "main.png");

  for (int i = 0; i < 5; ++i) key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(start, save("undone"));
  for (int i = 0; i < 5; ++i) key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(edited, save("redone"));
  EXPECT_TRUE(w.user.Messages().empty()) << w.user.Messages().front();
}

}  // namespace classinfotest
