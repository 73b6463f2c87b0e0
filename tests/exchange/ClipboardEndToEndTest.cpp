// Copy, cut and paste in the running program: the real main window with the
// program's own windows, two projects opened from their files through the
// File menu's open, documents opened from the project view, and the user's
// clicks on diagrams, type lists and dictionary trees. The Edit commands are
// given once as Ctrl+C, Ctrl+X and Ctrl+V on the focused control and once
// as clicks on the Edit menu's items. Every result is read back from the
// file Ctrl+S saves; the main window is pictured after each paste into
// "clipboard/" of ZEL_E2E_OUT (else the temporary folder).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "FrameWorld.h"
#include "ToolWindowsWorld.h"
#include "documents/ClassDictionaryWorld.h"
#include "documents/ClassEditorSteps.h"
#include "documents/DocumentWindowWorld.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawCnctLine.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/documents/FrmChildTypeList.h"
#include "main/ProgramWindows.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/UmlData.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/ZelTreeListView.h"

namespace cbe2e {
namespace {

using modeltest::Bytes;
using Lines = std::vector<std::string>;

// How the user gives the Edit commands.
enum class TWay { Keys, Menu };
const struct {
  TWay way;
  const char* name;
} kWays[] = {{TWay::Keys, "keys"}, {TWay::Menu, "menu"}};

const char kOrders[] = "受注システム";
const char kShipping[] = "出荷システム";
const char kQuestion[] =
    "貼り付け処理を行おうとしましたが同名のクラス・モデルが存在します。\n[はい]なら上書き、[いいえ]なら名前変更";

std::unique_ptr<TUML::CDrawClass> Class(const char* id, const char* name, int left, int top) {
  auto shape = apptest::ClassShape(id, name, left);
  shape->SetTop(top);
  shape->SetWidth(12000);
  shape->SetHeight(8000);
  return shape;
}

// The first project: classes 受注 and 顧客 joined by a line with a note
// below them, both classes in its dictionary, three types.
TUML::CUmlClassDgm OrdersDiagram() {
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("受注の図");
  builder.Add(*Class("A", "受注", 2000, 2000));
  builder.Add(*Class("B", "顧客", 30000, 2000));
  builder.Add(*apptest::Line("L", "A", "B"));
  auto note = apptest::Figure<TUML::CDrawBoxStr>("T", 2000);
  note->SetTop(12000);
  note->SetWidth(20000);
  note->SetHeight(3000);
  note->SetText("締め日は月末");
  builder.Add(*note);
  return builder.diagram;
}

// The second project: the class 出荷 low enough to leave room for a paste.
TUML::CUmlClassDgm ShippingDiagram() {
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("出荷の図");
  builder.Add(*Class("C", "出荷", 2000, 40000));
  return builder.diagram;
}

// A saved diagram's objects by ID, sorted; a line with the IDs of its ends.
Lines DiagramObjects(const std::string& path) {
  TUML::CUmlClassDgm diagram;
  AnsiString error;
  EXPECT_TRUE(diagram.LoadFromFile(path.c_str(), error)) << Bytes(error);
  Lines out;
  const TUML::CUmlObjectContainer& objects = diagram.GetUmlObjList();
  for (int i = 0; i < objects.Count(); ++i) {
    const auto& data = dynamic_cast<const TUML::CUmlData&>(objects.GetAt(i));
    std::string text = Bytes(data.GetName());
    const std::unique_ptr<TUML::CDrawUMLBase> object = data.CreateDrawObject();
    if (const auto* line = dynamic_cast<const TUML::CDrawCnctLine*>(object.get())) {
      TUML::CDrawCnctInfo from, to;
      line->CnctPnt(0, &from);
      line->CnctPnt(1, &to);
      text += "(" + Bytes(from.ObjID()) + "-" + Bytes(to.ObjID()) + ")";
    }
    out.push_back(text);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A saved type list as "name|implementation|comment" in its order.
Lines TypeRows(const std::string& path) {
  TUML::CUmlAttTypeList list;
  AnsiString error;
  EXPECT_TRUE(list.LoadFromFile(path.c_str(), error)) << Bytes(error);
  Lines out;
  for (int i = 0; i < list._types.Count(); ++i) {
    const auto& type = dynamic_cast<const TUML::CUmlAttType&>(list._types.GetAt(i));
    out.push_back(Bytes(type.GetName()) + "|" + Bytes(type._impName) + "|" + Bytes(type._comment));
  }
  return out;
}

// A saved class dictionary as "object name|comment" in its order.
Lines ClassRows(const std::string& path) {
  TUML::CUmlClassDictionary dictionary;
  AnsiString error;
  EXPECT_TRUE(dictionary.LoadFromFile(path.c_str(), error)) << Bytes(error);
  Lines out;
  for (int i = 0; i < dictionary._items.Count(); ++i) {
    const auto* model = dynamic_cast<const TUML::CUmlClassModel*>(&dictionary._items.GetAt(i));
    if (model) out.push_back(Bytes(model->GetName()) + "|" + Bytes(model->Comment()._comment));
  }
  return out;
}

// The program's formats on the clipboard, joined by " ".
std::string ClipboardFormats() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  std::string formats;
  if (data)
    for (const QString& format : data->formats())
      if (format.startsWith(QStringLiteral("application/x-Brantis")))
        formats += (formats.empty() ? "" : " ") + format.mid(14).toStdString();
  return formats;
}

// The program over two projects in files, "p1/" and "p2/", both open.
class CProgram {
 public:
  explicit CProgram(TWay way, const char* name) : m_Way(way), m_Name(name) {
    w.frame->SetBounds(0, 0, 1280, 900);
    QApplication::setActiveWindow(w.frame->Widget());
    WriteProject("p1", kOrders, OrdersDiagram(),
                 classdictest::Dictionary("クラス辞書", {classdictest::Model("::受注", "注文一件"),
                                                         classdictest::Model("::顧客", "得意先")}),
                 prjtext::Type("金額", "long", "円単位") + prjtext::Type("日付", "time_t", "年月日") +
                     prjtext::Type("数量", "int", ""));
    WriteProject("p2", kShipping, ShippingDiagram(),
                 classdictest::Dictionary("クラス辞書", {classdictest::Model("::出荷", "発送一件")}),
                 prjtext::Type("文字列", "std::string", "可変長"));
    OpenProject("p1", kOrders);
    OpenProject("p2", kShipping);
  }

  // The document's window, opened by a double click on its node in the
  // project view ("<project>/<kind>/<name>").
  template <class TWindow>
  TWindow* Open(const std::string& node) {
    viewtest::DoubleClick(*frmProjectView->tlvProjectView->TV, node);
    auto* window = dynamic_cast<TWindow*>(w.frame->ActiveMDIChild());
    EXPECT_NE(nullptr, window) << node;
    return window;
  }

  // A key pressed where the focus is.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(w.frame->Widget());
    testsupport::KeyToFocus(key, QString(), mods);
    QCoreApplication::processEvents();
  }
  // Copy, cut or paste, the user's way.
  void Edit(const char* action) {
    const std::string name = action;
    if (m_Way == TWay::Keys)
      Key(name == "actEditCopy" ? Qt::Key_C : name == "actEditCut" ? Qt::Key_X : Qt::Key_V);
    else
      PickFromEditMenu(w.frame->FindAction(action));
  }
  // Ctrl+S, then the file's bytes.
  std::string Save(const std::string& file) {
    Key(Qt::Key_S);
    return w.files.Read(file);
  }
  std::string Path(const std::string& file) { return w.files.Path(file); }

  void Picture(const std::string& name) {
    const QImage image = w.frame->Widget()->grab().toImage();
    const std::string file = std::string(m_Name) + "-" + name + ".png";
    if (const char* out = std::getenv("ZEL_E2E_OUT"); out && *out) {
      const QString folder = QDir(QString::fromUtf8(out)).filePath(QStringLiteral("clipboard"));
      QDir().mkpath(folder);
      image.save(QDir(folder).filePath(QString::fromStdString(file)));
    }
    testsupport::KeepPicture(image, "zelmo-clipboard-pictures", file);
  }

  frametest::CFrameWorldOf<brwork::CProgramWindows> w;
  viewtest::CViewUser user;

 private:
  void WriteProject(const std::string& folder, const char* project, const TUML::CUmlClassDgm& diagram,
                    const TUML::CUmlClassDictionary& dictionary, const std::string& types) {
    std::filesystem::create_directories(w.files.OsPath(folder));
    AnsiString error;
    std::unique_ptr<TUML::CUmlObject> copy(diagram.Clone());
    ASSERT_TRUE(copy->SaveToFile(Path(folder + "/Class.kwd").c_str(), error, false)) << Bytes(error);
    copy.reset(dictionary.Clone());
    ASSERT_TRUE(copy->SaveToFile(Path(folder + "/Classes.kcd").c_str(), error, false)) << Bytes(error);
    w.files.Write(folder + "/Types.kwl", prjtext::TypeListFile("型一覧", types));
    w.files.Write(folder + "/" + folder + ".kwp",
                  prjtext::ProjectFile(project, prjtext::Entry("ClassDgm", "Class.kwd") +
                                                    prjtext::Entry("AttTypeList", "Types.kwl") +
                                                    prjtext::Entry("ClassDictionary", "Classes.kcd")));
  }
  // Through the File menu's open, the file chosen in its dialog.
  void OpenProject(const std::string& folder, const char* project) {
    user.Opens = {Path(folder + "/" + folder + ".kwp")};
    w.Execute("actProjectOpen");
    ASSERT_TRUE(w.IsOpen(project)) << project;
  }
  // The Edit menu opened with a click on the menu bar, then a click on the
  // action's item.
  void PickFromEditMenu(Actnlist::TAction* action) {
    Menus::TMenuItem* edit = nullptr;
    Menus::TMenuItem* bar = w.frame->mamMain->GetItems();
    for (int i = 0; i < bar->GetCount(); ++i)
      if (bar->GetItems(i)->GetName() == "mitEdit") edit = bar->GetItems(i);
    ASSERT_NE(nullptr, edit);
    Menus::TMenuItem* item = nullptr;
    for (int i = 0; i < edit->GetCount(); ++i)
      if (edit->GetItems(i)->GetAction() == action) item = edit->GetItems(i);
    ASSERT_NE(nullptr, item) << Bytes(action->GetName());
    auto* menuBar = w.frame->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(nullptr, menuBar);
    testsupport::Click(menuBar, menuBar->actionGeometry(edit->QtAction()).center());
    QCoreApplication::processEvents();
    QMenu* menu = edit->QtSubMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(item->QtAction()->isEnabled()) << Bytes(action->GetName());
    testsupport::Click(menu, menu->actionGeometry(item->QtAction()).center());
    QCoreApplication::processEvents();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  TWay m_Way;
  const char* m_Name;
};

// The mouse on a diagram window's screen, in the screen's virtual units.
class CDiagramMouse {
 public:
  explicit CDiagramMouse(TfrmChildDgm* window) : m_Screen(window->umsScreen) {}

  void Click(const TPoint& at) {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  // Pressed at from, moved in steps to to and released.
  void Drag(const TPoint& from, const TPoint& to) {
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k)
      Send(QEvent::MouseMove, TPoint(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4),
           Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  TPoint Centre(const char* id) const {
    const TUML::CDrawObject* object = m_Screen->FindDrawObject(id);
    EXPECT_NE(nullptr, object) << id;
    return object ? TPoint(object->Left() + object->Width() / 2, object->Top() + object->Height() / 2) : TPoint();
  }
  Lines Selected() const {
    Lines ids;
    for (const TUML::CDrawObject* object : m_Screen->GetSelectedList()) ids.push_back(Bytes(object->ID()));
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  bool Has(const char* id) const { return m_Screen->FindDrawObject(id) != nullptr; }

 private:
  void Send(QEvent::Type type, const TPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* view = m_Screen->Widget();
    QWidget* image = view->childAt(QPoint(5, 5));
    if (!image) image = view;
    const TPoint p = m_Screen->VirtualToClient(at);
    testsupport::SendMouse(image, type, QPoint(p.x, p.y), button, held);
    QCoreApplication::processEvents();
  }

  TZelUmlScreen* m_Screen;
};

const std::string kOrdersDiagram = std::string(kOrders) + "/クラス図/受注の図";
const std::string kShippingDiagram = std::string(kShipping) + "/クラス図/出荷の図";

// Objects copied and pasted in one diagram take free IDs and stay joined;
// pasted into the other project's diagram they keep theirs. A cut deletes
// what it placed, undo gives the file back byte for byte, and the cut
// objects paste back.
TEST(ClipboardEndToEnd, DiagramObjectsWithinOneDiagramAndAcrossProjects) {
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    CProgram p(way.way, way.name);
    TfrmChildDgm* orders = p.Open<TfrmChildDgm>(kOrdersDiagram);
    ASSERT_NE(nullptr, orders);
    CDiagramMouse mouse(orders);
    mouse.Click(TPoint(60000, 50000));

    // A, B and their line in a band.
    mouse.Drag(TPoint(1000, 1000), TPoint(44000, 11000));
    EXPECT_EQ((Lines{"A", "B", "L"}), mouse.Selected());
    p.Edit("actEditCopy");
    EXPECT_EQ("BrantisUMLObjects", ClipboardFormats());
    p.Edit("actEditPaste");
    EXPECT_EQ((Lines{"A 1", "B 1", "L 1"}), mouse.Selected());
    // The copies lie on the originals: moved down to be seen.
    mouse.Drag(mouse.Centre("A 1"), TPoint(mouse.Centre("A 1").x, mouse.Centre("A 1").y + 20000));
    p.Picture("diagram-1-pasted");
    p.Save("p1/Class.kwd");
    EXPECT_EQ((Lines{"A", "A 1", "B", "B 1", "L 1(A 1-B 1)", "L(A-B)", "T"}), DiagramObjects(p.Path("p1/Class.kwd")));

    TfrmChildDgm* shipping = p.Open<TfrmChildDgm>(kShippingDiagram);
    ASSERT_NE(nullptr, shipping);
    CDiagramMouse(shipping).Click(TPoint(60000, 50000));
    p.Edit("actEditPaste");
    p.Picture("diagram-2-other-project");
    p.Save("p2/Class.kwd");
    EXPECT_EQ((Lines{"A", "B", "C", "L(A-B)"}), DiagramObjects(p.Path("p2/Class.kwd")));

    // A cut of A takes its line along.
    ASSERT_EQ(orders, p.Open<TfrmChildDgm>(kOrdersDiagram));
    mouse.Click(TPoint(60000, 50000));
    const std::string beforeCut = p.Save("p1/Class.kwd");
    mouse.Click(mouse.Centre("A"));
    p.Edit("actEditCut");
    EXPECT_EQ("BrantisUMLObjects", ClipboardFormats());
    EXPECT_FALSE(mouse.Has("A"));
    EXPECT_FALSE(mouse.Has("L"));
    const std::string cut = p.Save("p1/Class.kwd");
    EXPECT_EQ((Lines{"A 1", "B", "B 1", "L 1(A 1-B 1)", "T"}), DiagramObjects(p.Path("p1/Class.kwd")));
    p.Key(Qt::Key_Z);
    EXPECT_TRUE(mouse.Has("A"));
    EXPECT_TRUE(dgmedit::SameDocument(p.Save("p1/Class.kwd"), beforeCut));
    p.Key(Qt::Key_Y);
    EXPECT_TRUE(dgmedit::SameDocument(p.Save("p1/Class.kwd"), cut));
    p.Edit("actEditPaste");
    EXPECT_EQ((Lines{"A"}), mouse.Selected());
    p.Picture("diagram-3-cut-and-pasted");
    p.Save("p1/Class.kwd");
    EXPECT_EQ((Lines{"A", "A 1", "B", "B 1", "L 1(A 1-B 1)", "T"}), DiagramObjects(p.Path("p1/Class.kwd")));

    // A move to the back, the other step that puts the diagram back whole,
    // is undone to the file as saved with nothing selected.
    mouse.Click(TPoint(60000, 50000));
    const std::string beforeMove = p.Save("p1/Class.kwd");
    mouse.Click(mouse.Centre("A"));
    orders->actMoveMostBack->Execute();
    EXPECT_NE(beforeMove, p.Save("p1/Class.kwd"));
    p.Key(Qt::Key_Z);
    EXPECT_TRUE(dgmedit::SameDocument(p.Save("p1/Class.kwd"), beforeMove));
    EXPECT_EQ(Lines{}, p.user.Messages());
  }
}

// The node of the dictionary's tree that shows the class.
Comctrls::TTreeNode* ClassNode(TfrmChildClassDictionary& window, const char* caption) {
  Comctrls::TTreeNodes* nodes = window.tlvMain->GetItems();
  for (int i = 0; i < nodes->GetCount(); ++i)
    if (Bytes(nodes->GetItem(i)->GetText()) == caption) return nodes->GetItem(i);
  ADD_FAILURE() << caption;
  return nullptr;
}

// The platform gives the focus to the control clicked before the click
// reaches it; a click sent as a test sends it does not.
void ClickClass(TfrmChildClassDictionary& window, const char* caption) {
  window.tlvMain->TV->SetFocus();
  if (Comctrls::TTreeNode* node = ClassNode(window, caption)) classdictest::ClickNode(window, node);
}

// A class pasted into its own dictionary clashes with itself: the user
// renames the copy. A cut class goes without a question and comes back by
// undo byte for byte, and pastes into the other project's dictionary.
TEST(ClipboardEndToEnd, ClassModelsWithinOneDictionaryAndAcrossProjects) {
  const std::string kOrdersDictionary = std::string(kOrders) + "/クラス・ディクショナリ/クラス辞書";
  const std::string kShippingDictionary = std::string(kShipping) + "/クラス・ディクショナリ/クラス辞書";
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    CProgram p(way.way, way.name);
    auto* orders = p.Open<TfrmChildClassDictionary>(kOrdersDictionary);
    ASSERT_NE(nullptr, orders);
    ClickClass(*orders, "受注");
    p.Save("p1/Classes.kcd");

    p.Edit("actEditCopy");
    EXPECT_EQ("BrantisClassModelList", ClipboardFormats());
    p.user.MessageAnswer = Controls::mrNo;
    p.user.OnForm = classdictest::RenameTo("OrderCopy");
    p.Edit("actEditPaste");
    p.user.OnForm = nullptr;
    p.Picture("dictionary-1-pasted");
    p.Save("p1/Classes.kcd");
    EXPECT_EQ((Lines{"::受注|注文一件", "::顧客|得意先", "::OrderCopy|注文一件"}), ClassRows(p.Path("p1/Classes.kcd")));

    ClickClass(*orders, "顧客");
    const std::string beforeCut = p.Save("p1/Classes.kcd");
    p.Edit("actEditCut");
    EXPECT_EQ("BrantisClassModelList", ClipboardFormats());
    p.Save("p1/Classes.kcd");
    EXPECT_EQ((Lines{"::受注|注文一件", "::OrderCopy|注文一件"}), ClassRows(p.Path("p1/Classes.kcd")));
    p.Key(Qt::Key_Z);
    EXPECT_EQ(beforeCut, p.Save("p1/Classes.kcd"));

    auto* shipping = p.Open<TfrmChildClassDictionary>(kShippingDictionary);
    ASSERT_NE(nullptr, shipping);
    ClickClass(*shipping, "出荷");
    p.Edit("actEditPaste");
    p.Picture("dictionary-2-other-project");
    p.Save("p2/Classes.kcd");
    EXPECT_EQ((Lines{"::出荷|発送一件", "::顧客|得意先"}), ClassRows(p.Path("p2/Classes.kcd")));
    EXPECT_EQ(Lines{kQuestion}, p.user.Messages());
  }
}

// A click on the row of the type list that shows the type, the list
// focused first as the platform does; with Ctrl it joins the selection.
void ClickType(TfrmChildTypeList& window, const char* name, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  window.lsvTypeList->SetFocus();
  QTreeView* view = window.lsvTypeList->View();
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row)
    if (testsupport::S(model->data(model->index(row, 0)).toString()) == name)
      return dicwindowtest::CDocumentWindowWorld::ClickRow(view, row, mods);
  ADD_FAILURE() << name;
}

// Types pasted over themselves change nothing; a cut removes them, undo
// brings the file back byte for byte, and they paste back into their list
// and into the other project's.
TEST(ClipboardEndToEnd, AttributeTypesWithinOneListAndAcrossProjects) {
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    CProgram p(way.way, way.name);
    auto* orders = p.Open<TfrmChildTypeList>(std::string(kOrders) + "/タイプ一覧/型一覧");
    ASSERT_NE(nullptr, orders);
    ClickType(*orders, "金額");
    ClickType(*orders, "日付", Qt::ControlModifier);
    const std::string start = p.Save("p1/Types.kwl");
    const Lines rows = TypeRows(p.Path("p1/Types.kwl"));

    p.Edit("actEditCopy");
    EXPECT_EQ("BrantisAttTypeList", ClipboardFormats());
    const int steps = p.w.History().GetStepCount();
    p.Edit("actEditPaste");
    EXPECT_EQ(steps + 1, p.w.History().GetStepCount());
    EXPECT_EQ(start, p.Save("p1/Types.kwl"));

    p.Edit("actEditCut");
    p.Save("p1/Types.kwl");
    EXPECT_EQ((Lines{"数量|int|"}), TypeRows(p.Path("p1/Types.kwl")));
    p.Key(Qt::Key_Z);
    EXPECT_EQ(start, p.Save("p1/Types.kwl"));
    p.Key(Qt::Key_Y);
    p.Edit("actEditPaste");
    p.Picture("types-1-cut-and-pasted");
    p.Save("p1/Types.kwl");
    Lines pasted = TypeRows(p.Path("p1/Types.kwl")), expected = rows;
    std::sort(pasted.begin(), pasted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, pasted);

    auto* shipping = p.Open<TfrmChildTypeList>(std::string(kShipping) + "/タイプ一覧/型一覧");
    ASSERT_NE(nullptr, shipping);
    ClickType(*shipping, "文字列");
    p.Edit("actEditPaste");
    p.Picture("types-2-other-project");
    p.Save("p2/Types.kwl");
    EXPECT_EQ((Lines{"文字列|std::string|可変長", "金額|long|円単位", "日付|time_t|年月日"}),
              TypeRows(p.Path("p2/Types.kwl")));
    EXPECT_EQ(Lines{}, p.user.Messages());
  }
}

}  // namespace
}  // namespace cbe2e
