// The scenario "dictionary": a project with a class dictionary, two
// association dictionaries and a class diagram, saved; then the user drags
// the class C2 from the class view onto a package, stores a line's
// model in the second dictionary, takes another's out of the dictionaries,
// has the missing lines of a class drawn, and inserts, moves and deletes
// middle points of a line; saved again. Seven steps undone give the first
// files byte for byte, redone the second; closed and reopened the diagram
// is the same. The files of every phase and pictures of the screen go to
// "dictionary/" of ZEL_E2E_OUT (else the temporary folder).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QMouseEvent>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DgmEditTestSupport.h"
#include "DgmModelEditWorld.h"
#include "ProjectFileText.h"
#include "ToolWindowsWorld.h"
#include "drawing/shapes/DrawPackage.h"
#include "forms/diagram/uArranger.h"
#include "forms/tools/ufmClassView.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/TempFolder.h"

namespace {

using dgmmodel::Lines;

// The documents of the project, in their files beside the project file.
const char* const kDocumentFiles[] = {"dgm.kwd", "rel1.kad", "rel2.kad"};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files of the phase, kept under dictionary/<phase>/ of ZEL_E2E_OUT.
std::map<std::string, std::string> KeepPhase(const testsupport::TempFolder& folder, const std::string& phase) {
  std::map<std::string, std::string> files;
  const char* out = std::getenv("ZEL_E2E_OUT");
  QString keep;
  if (out && *out) {
    keep = QDir(QString::fromUtf8(out)).filePath(QString::fromStdString("dictionary/" + phase));
    QDir().mkpath(keep);
  }
  for (const char* name : kDocumentFiles) {
    files[name] = ReadWhole(folder / name);
    if (!keep.isEmpty()) {
      QFile::remove(QDir(keep).filePath(name));
      QFile::copy(QString::fromStdString(folder / name), QDir(keep).filePath(name));
    }
  }
  return files;
}

// The files of two phases equal byte for byte; else where they part.
void ExpectSameFiles(const std::map<std::string, std::string>& actual,
                     const std::map<std::string, std::string>& expected) {
  for (const auto& [name, text] : expected) EXPECT_TRUE(dgmedit::SameDocument(actual.at(name), text)) << name;
}

void ScreenPicture(TfrmChildDgm* window, const std::string& name) {
  const QImage image = window->umsScreen->Widget()->grab().toImage();
  if (const char* out = std::getenv("ZEL_E2E_OUT"); out && *out) {
    const QString folder = QDir(QString::fromUtf8(out)).filePath(QStringLiteral("dictionary"));
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(QString::fromStdString(name)));
  }
  testsupport::KeepPicture(image, "zelmo-dgm-dictionary-pictures", name);
}

void WriteDocument(const TUML::CUmlObject& document, const std::string& path) {
  std::unique_ptr<TUML::CUmlObject> copy(document.Clone());
  AnsiString error;
  ASSERT_TRUE(copy->SaveToFile(path.c_str(), error, false)) << dgmedit::Bytes(error);
}

// The project "辞書" as the scenario starts; gives the project file.
std::string WriteDictionaryProject(const testsupport::TempFolder& folder) {
  TUML::CUmlClassDictionary classes;
  classes.SetName("クラス①");
  for (const char* objectName : {"::A", "A::B", "P::C2", "販売::受付::注文"}) {
    AnsiString package, name;
    TUML::CUmlClassModel::SplitObjectID(objectName, &package, &name);
    TUML::CUmlClassModel model;
    model.SetPackageName(package);
    model.SetClassName(name);
    classes._items.Add(model);
  }
  TUML::CUmlAssociationDictionary first, second;
  first.SetName("関連①");
  first._items.Add(dgmmodel::Association({"P::C2", 3, "::A"}));
  first._items.Add(dgmmodel::Association({"A::B", 7, "::A"}));
  second.SetName("関連②");
  second._items.Add(dgmmodel::Association({"P::C2", 3, "::A"}));
  second._items.Add(dgmmodel::Association({"::A", 6, "A::B"}));

  auto package = dgmedit::Placed<TUML::CDrawPackage>("PK", 2000, 2000, 30000, 20000);
  package->m_sPackageName = "P";
  auto ca = dgmmodel::Box("CA", "", "A", 42500, 1500, 15000, 9000);
  auto cb = dgmmodel::Box("CB", "A", "B", 42500, 33500, 15000, 9000);
  auto co = dgmmodel::Box("CO", "販売::受付", "注文", 5000, 35000, 15000, 9000);
  auto l1 = dgmmodel::Link("L1", *co, *ca, 6, {TPoint(40000, 30000), TPoint(40000, 15000)});
  auto l2 = dgmmodel::Link("L2", *cb, *ca, 7);
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("図①");
  builder.diagram.SetZoom(100);
  builder.diagram.SetGridFitFlag(false);
  for (const TUML::CDrawUMLBase* figure :
       std::vector<const TUML::CDrawUMLBase*>{l1.get(), l2.get(), ca.get(), cb.get(), co.get(), package.get()})
    builder.Add(*figure);

  WriteDocument(builder.diagram, folder / "dgm.kwd");
  WriteDocument(classes, folder / "classes.kcd");
  WriteDocument(first, folder / "rel1.kad");
  WriteDocument(second, folder / "rel2.kad");
  const std::string entries = prjtext::Entry("ClassDgm", "dgm.kwd") + prjtext::Entry("ClassDictionary", "classes.kcd") +
                              prjtext::Entry("AssociationDictionary", "rel1.kad") +
                              prjtext::Entry("AssociationDictionary", "rel2.kad");
  std::ofstream(folder / "dictionary.kwp", std::ios::binary) << prjtext::ProjectFile("辞書", entries);
  return folder / "dictionary.kwp";
}

TEST(DgmWindowE2E, Dictionary) {
  testsupport::TempFolder folder;
  const std::string projectFile = WriteDictionaryProject(folder);
  dgmmodel::CModelWorld world(std::vector<const TUML::CDrawUMLBase*>{}, {});
  TUML::CConnectorArranger arranger;
  // The program's class view in place of the frame's stand-in.
  world.w.frame->FindComponent("frmClassView")->SetName("frmClassViewStandIn");
  ::CreateClassView(world.w.frame);
  ASSERT_NE(frmClassView, nullptr);
  world.w.frame->SetBounds(0, 0, 1280, 1024);
  AnsiString projectName;
  ASSERT_TRUE(world.w.app.OpenProject(projectFile.c_str(), projectName));
  const TUML::CPrjDataID id(projectName, "図①", "CUmlClassDgm");
  TfrmChildDgm* window = world.w.Show(id);
  ASSERT_NE(window, nullptr);
  window->SetWindowState(Forms::wsMaximized);
  world.window = window;
  world.screen = window->umsScreen;
  world.screen->SetViewRectLeftTop(TPoint(0, 0));
  world.screen->SetFocus();
  QCoreApplication::processEvents();
  // Client pixels at zoom 100, the view at its origin.
  const auto px = [](int x, int y) { return TPoint(x * 100, y * 100); };

  // The program's class view, its switch on at start, on the project of the
  // diagram, as the program's tool windows pass it on (the frame's stand-ins
  // here pass nothing).
  frmClassView->ClassView().SetProjectName(projectName);
  frmClassView->ShowAll();
  // Beside the screen, where it cannot take the drop.
  frmClassView->SetBounds(1100, 0, 250, 500);
  QCoreApplication::processEvents();
  // The keys go on reaching the screen.
  QApplication::setActiveWindow(world.w.frame->Widget());
  world.screen->SetFocus();
  TZelTreeView& classTree = *frmClassView->trvClassView;
  Comctrls::TTreeNode* c2 = viewtest::NodeAt(classTree, "ｸﾞﾛｰﾊﾞﾙ/P/C2");
  ASSERT_NE(c2, nullptr);
  EXPECT_TRUE(frmClassView->actClassViewAutoCreateCnct->GetChecked());

  const auto save = [&](const std::string& phase) {
    world.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(world.w.app.SaveProjectToFile(projectFile.c_str(), projectName)) << phase;
    return KeepPhase(folder, phase);
  };
  for (const char* dictionary : {"関連①", "関連②"})
    world.w.app.SetProjectDataModified(TUML::CPrjDataID(projectName, dictionary, "CUmlAssociationDictionary"), true);
  const auto start = save("start");

  // The node pressed in the class view, carried onto the package.
  EXPECT_TRUE(dgmmodel::DragOnto(world, &classTree, TPoint(200, 120), classTree.Tree()->viewport(),
                                 viewtest::RowPoint(classTree, c2)));
  EXPECT_EQ(world.Parent("クラス 1"), "PK");
  EXPECT_EQ(dgmtest::LineTexts(*world.screen, {"L1", "L2"}).size(), 1u);
  world.PopupPick(px(400, 225), {"関連・ディクショナリ", "指定のディクショナリに追加", "関連②"});
  world.PopupPick(px(500, 220), {"関連・ディクショナリ", "ディクショナリから削除"});
  world.PopupPick(px(450, 410), {"関連・ディクショナリ", "コネクタの自動生成"});
  EXPECT_EQ(dgmtest::LineTexts(*world.screen, {"L1", "L2"}).size(), 2u);
  world.Click(px(400, 225));
  world.Drag(px(400, 225), px(430, 225));
  world.Drag(px(400, 150), px(420, 120));
  world.Drag(px(430, 225), px(410, 210));
  world.Key(Qt::Key_Escape);
  auto* l1 = dynamic_cast<TUML::CDrawCnctLine*>(world.screen->FindDrawObject("L1"));
  ASSERT_NE(l1, nullptr);
  ASSERT_EQ(l1->MiddlePointCount(), 2);
  EXPECT_EQ(l1->MiddlePoint(0), TPoint(40000, 30000));
  EXPECT_EQ(l1->MiddlePoint(1), TPoint(42000, 12000));
  const auto edited = save("edited");
  ScreenPicture(window, "edited.png");
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
  EXPECT_NE(edited, start);

  for (int i = 0; i < 7; ++i) world.Undo();
  EXPECT_FALSE(world.CanUndo());
  world.Key(Qt::Key_Escape);
  ExpectSameFiles(save("undone"), start);
  for (int i = 0; i < 7; ++i) world.Redo();
  world.Key(Qt::Key_Escape);
  ExpectSameFiles(save("redone"), edited);

  world.w.Close(window);
  ASSERT_EQ(world.w.Window(id), nullptr);
  TfrmChildDgm* reopened = world.w.Show(id);
  ASSERT_NE(reopened, nullptr);
  reopened->SetWindowState(Forms::wsMaximized);
  world.window = reopened;
  world.screen = reopened->umsScreen;
  QCoreApplication::processEvents();
  world.w.app.SetProjectDataModified(id, true);
  ExpectSameFiles(save("reopened"), edited);
  ScreenPicture(reopened, "reopened.png");
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
}

}  // namespace
