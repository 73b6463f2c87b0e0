#pragma once
// A diagram window in the running main window, edited as the user edits
// it: real presses, drags and keys on its screen, menu picks of its
// actions, Ctrl+Z and Ctrl+Y of the main window, and the diagram's
// document as its file would hold it after each step.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include "tests/support/KeyInput.h"
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "DgmWindowTestSupport.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawPackage.h"
#include "model/DocumentReading.h"
#include "model/UmlClassDgm.h"

namespace dgmedit {

using dgmtest::Bytes;
using Lines = std::vector<std::string>;

inline TPoint Offset(const TPoint& p, int dx, int dy) { return TPoint(p.x + dx, p.y + dy); }

// A figure of kind T at (left, top), sized when width and height are given.
template <class T>
std::unique_ptr<T> Placed(const char* id, int left, int top, int width = 0, int height = 0,
                          const char* parent = "") {
  auto figure = apptest::Figure<T>(id, left);
  figure->SetTop(top);
  if (width > 0) figure->SetWidth(width);
  if (height > 0) figure->SetHeight(height);
  figure->hierarchyParentID_ = parent;
  return figure;
}

class CEditWorld {
 public:
  // The figures front-most first, as a diagram "編集" of project "P".
  // Other documents of the project may be given.
  explicit CEditWorld(const std::vector<const TUML::CDrawUMLBase*>& figures,
                      std::vector<const TUML::CUmlObject*> documents = {})
      : CEditWorld(Build(figures), std::move(documents)) {}
  CEditWorld(const TUML::CUmlClassDgm& diagram, std::vector<const TUML::CUmlObject*> documents)
      : id("P", diagram.GetName(), "CUmlClassDgm") {
    documents.push_back(&diagram);
    w.Open(apptest::MakeProject("P", documents));
    window = w.Show(id);
    EXPECT_NE(window, nullptr);
    screen = window->umsScreen;
    // Positions are checked exactly: no snapping to the grid.
    screen->SetGridAlignment(false);
    QApplication::setActiveWindow(w.frame->Widget());
    // The screen takes the focus as a press gives it.
    screen->SetFocus();
    QCoreApplication::processEvents();
    w.app.SetProjectDataModified(id, false);
    w.recorder.Lines.clear();
  }

  // The image control under the screen's scroll bars.
  QWidget* Image() const {
    QWidget* view = screen->Widget();
    QWidget* image = view->childAt(QPoint(5, 5));
    EXPECT_NE(image, nullptr);
    return image ? image : view;
  }
  QPoint At(const TPoint& virtualPoint) const {
    const TPoint p = screen->VirtualToClient(virtualPoint);
    return QPoint(p.x, p.y);
  }
  TPoint Centre(const char* objectID) const {
    const TUML::CDrawObject* object = screen->FindDrawObject(objectID);
    EXPECT_NE(object, nullptr) << objectID;
    return object ? TPoint(object->Left() + object->Width() / 2, object->Top() + object->Height() / 2) : TPoint();
  }

  void Mouse(QEvent::Type type, const TPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* image = Image();
    const QPoint p = At(at);
    QMouseEvent event(type, p, image->mapToGlobal(p), button, held, mods);
    QCoreApplication::sendEvent(image, &event);
  }
  void Click(const TPoint& at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
  }
  // A click on each object, the later ones with Shift held.
  void Select(const std::vector<const char*>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) Click(Centre(ids[i]), i ? Qt::ShiftModifier : Qt::NoModifier);
  }
  // Pressed at from, moved in steps to to; released unless told not to.
  void Drag(const TPoint& from, const TPoint& to, bool release = true) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k)
      Mouse(QEvent::MouseMove, TPoint(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4),
            Qt::NoButton, Qt::LeftButton);
    if (release) Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  void DoubleClick(const TPoint& at) {
    Click(at);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  // Pressed and released where the focus is. A modal form the hook
  // answered gives no focus back: the user clicks the screen again.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!QApplication::focusWidget()) {
      QApplication::setActiveWindow(w.frame->Widget());
      screen->SetFocus();
    }
    testsupport::KeyToFocus(key, QString(), mods);
  }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
  // A pick in the window's menu.
  void Pick(Actnlist::TAction* action) {
    action->Update();
    if (action->GetEnabled()) action->Execute();
  }

  // The document as its file would hold it, the screen stored first. The
  // selection is no edit: it is stored as none, as closing the window
  // stores it.
  std::string Document() {
    EXPECT_TRUE(w.app.SaveUmlDgm(id));
    zelstr::CZelStrW xml;
    AnsiString error;
    EXPECT_TRUE(w.Diagram(id).SaveToXML(xml, error)) << Bytes(error);
    std::string text = Bytes(TUML::DocumentReading::Narrow(xml));
    const std::string selected = "\"Selected\"><dpdData Data=\"true\"", none = "\"Selected\"><dpdData Data=\"false\"";
    for (std::size_t at = text.find(selected); at != std::string::npos; at = text.find(selected, at))
      text.replace(at, selected.size(), none);
    return text;
  }
  Lines ScreenIDs() const { return apptest::ScreenIDs(*screen); }
  Lines SelectedIDs() const {
    Lines ids;
    for (const TUML::CDrawObject* object : screen->GetSelectedList()) ids.push_back(Bytes(object->ID()));
    return ids;
  }
  TPoint Position(const char* objectID) const {
    const TUML::CDrawObject* object = screen->FindDrawObject(objectID);
    return object ? TPoint(object->Left(), object->Top()) : TPoint(-1, -1);
  }
  std::string Parent(const char* objectID) const {
    const TUML::CDrawObject* object = screen->FindDrawObject(objectID);
    return object ? Bytes(object->hierarchyParentID_) : "(none)";
  }
  bool Modified() { return w.app.ProjectData(id)->IsModified(); }
  bool CanUndo() { return w.app.UndoRedoList().CanUndo(); }

  static TUML::CUmlClassDgm Build(const std::vector<const TUML::CDrawUMLBase*>& figures) {
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("編集");
    for (const TUML::CDrawUMLBase* figure : figures) builder.Add(*figure);
    return builder.diagram;
  }

  dgmtest::CDgmWindowWorld w;
  const TUML::CPrjDataID id;
  TfrmChildDgm* window = nullptr;
  TZelUmlScreen* screen = nullptr;
};

// Two documents equal byte for byte; else where they part.
inline ::testing::AssertionResult SameDocument(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t from = at > 300 ? at - 300 : 0;
  return ::testing::AssertionFailure() << "documents part at byte " << at << "\n  actual: ..."
                                       << actual.substr(from, 500) << "\nexpected: ..." << expected.substr(from, 500);
}

}  // namespace dgmedit
