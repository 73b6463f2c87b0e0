#pragma once
// A diagram window in the running main window, driven by real mouse and
// key input: tools chosen, drags on its screen, Ctrl+Z and Ctrl+Y.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "DgmEditTestSupport.h"
#include "drawing/shapes/DrawActorBox.h"
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawPackage.h"
#include "drawing/shapes/DrawStart.h"
#include "drawing/shapes/DrawSwimlane.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

namespace dgmtest {

// A figure of the diagram at a place in virtual units.
struct TFigure {
  const char* kind;  // "CDrawPackage", "CDrawClass", "CDrawActorBox", "CDrawStart", "CDrawMemo"
  const char* id;
  int left, top, width, height;
  const char* parent = "";
};

// A connection line of the diagram from one connection point to another.
struct TLine {
  const char* id;
  const char* from;
  int fromPnt;
  const char* to;
  int toPnt;
  TUML::CDrawCnctLine::LineKindType kind = TUML::CDrawCnctLine::lkShortest;
};

inline std::unique_ptr<TUML::CDrawUMLBase> MakeFigure(const TFigure& f) {
  std::unique_ptr<TUML::CDrawUMLBase> figure;
  const std::string kind = f.kind;
  if (kind == "CDrawPackage") figure = std::make_unique<TUML::CDrawPackage>();
  if (kind == "CDrawClass") figure = std::make_unique<TUML::CDrawClass>();
  if (kind == "CDrawActorBox") figure = std::make_unique<TUML::CDrawActorBox>();
  if (kind == "CDrawStart") figure = std::make_unique<TUML::CDrawStart>();
  if (kind == "CDrawMemo") figure = std::make_unique<TUML::CDrawMemo>();
  EXPECT_NE(figure, nullptr) << kind;
  figure->SetID(f.id);
  figure->SetLeft(f.left);
  figure->SetTop(f.top);
  if (auto* sized = dynamic_cast<TUML::CDrawSetSizeIF*>(figure.get())) {
    sized->SetWidth(f.width);
    sized->SetHeight(f.height);
  }
  figure->hierarchyParentID_ = f.parent;
  return figure;
}

// Project "P" with the class diagram "Class" of the lines and the figures
// (in that order, the first front-most), shown maximized in its window in the main window.
class CDrawingWorld {
 public:
  // A size of the diagram's paper of 0 keeps the default one.
  explicit CDrawingWorld(const std::vector<TFigure>& figures, const std::vector<TLine>& lines = {},
                         TSize paper = TSize()) {
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("Class");
    // Without snapping the pointer's pixel is the point the screen reports.
    builder.diagram.SetGridFitFlag(false);
    if (paper.cx > 0) {
      builder.diagram.SetDiagramWidth(paper.cx);
      builder.diagram.SetDiagramHeight(paper.cy);
    }
    for (const TLine& l : lines) {
      auto line = apptest::Figure<TUML::CDrawCnctLine>(l.id);
      line->SetLineKind(l.kind);
      line->ChangeCnctPnt(0, TUML::CDrawCnctInfo(l.from, l.fromPnt));
      line->ChangeCnctPnt(1, TUML::CDrawCnctInfo(l.to, l.toPnt));
      builder.Add(*line);
    }
    for (const TFigure& f : figures) builder.Add(*MakeFigure(f));
    w.Open(apptest::MakeProject("P", {&builder.diagram}));
    window = w.Show(id);
    EXPECT_NE(window, nullptr);
    window->SetWindowState(Forms::wsMaximized);
    QCoreApplication::processEvents();
  }

  TZelUmlScreen* Screen() { return window->umsScreen; }
  // The screen's image control, which takes the mouse.
  QWidget* Image() {
    QWidget* image = Screen()->Widget()->childAt(QPoint(10, 10));
    EXPECT_NE(image, nullptr);
    return image;
  }
  QPoint At(const TPoint& virt) {
    const TPoint c = Screen()->VirtualToClient(virt);
    return QPoint(c.x, c.y);
  }
  // A press at from, the pointer moved halfway and on to to, the release.
  void Drag(const TPoint& from, const TPoint& to) {
    QWidget* image = Image();
    testsupport::Move(image, At(from));
    testsupport::Press(image, At(from));
    testsupport::Move(image, At(TPoint((from.x + to.x) / 2, (from.y + to.y) / 2)), Qt::LeftButton);
    testsupport::Move(image, At(to), Qt::LeftButton);
    testsupport::Release(image, At(to));
    QCoreApplication::processEvents();
  }
  void ClickAt(const TPoint& point) {
    const QPoint at = At(point);
    testsupport::Move(Image(), at);
    testsupport::Click(Image(), at);
    QCoreApplication::processEvents();
  }
  // The tool as the user picks it.
  void Choose(Actnlist::TAction* tool);
  // The line type of new connection lines.
  void ChooseLineType(Actnlist::TAction* lineType);
  // Ctrl+Z and Ctrl+Y as the main window takes them.
  void Undo() { Key(Qt::Key_Z); }
  void Redo() { Key(Qt::Key_Y); }
  std::wstring Document() { return DocumentText(w, id); }
  int Steps() { return w.app.UndoRedoList().GetCurPos(); }
  TUML::CDrawObject* Object(const char* objectID) { return Screen()->FindDrawObject(objectID); }

  // Ctrl and the key, as the main window takes it.
  void Key(int key) {
    // The screen has the focus after a press on it.
    testsupport::SendKey(Screen()->Widget(), key, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }

  TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  CDgmWindowWorldOf<CRefusingApp> w;
  TfrmChildDgm* window = nullptr;
};

// The handle of the object that lies farthest right and down.
inline int CornerHandle(const TUML::CDrawObject& obj) {
  int best = 0;
  for (int i = 1; i < obj.ResizePntCnt(); ++i) {
    const TPoint p = obj.ResizePnt(i), b = obj.ResizePnt(best);
    if (p.x + p.y > b.x + b.y) best = i;
  }
  return best;
}

// Until the window's tools put the screen into their run modes, the test
// does what a tool does: its check mark alone, and the screen's run mode.
inline void CDrawingWorld::Choose(Actnlist::TAction* tool) {
  for (int i = 0; i < window->aclMain->GetActionCount(); ++i) {
    auto* action = dynamic_cast<Actnlist::TAction*>(window->aclMain->GetActions(i));
    if (action && (action->GetCategory() == "RunMode" || action->GetCategory() == "NewObject"))
      action->SetChecked(false);
  }
  tool->SetChecked(true);
  if (tool == window->actNormalArrow) {
    Screen()->SetRunMode(TUML::CUmlScreenModel::rmNormal);
  } else if (tool->GetCategory() == "NewObject") {
    Screen()->SetSelectLocationKind(tool == window->actNewLine ? TUML::CUmlScreenModel::slkLine
                                                                : TUML::CUmlScreenModel::slkRect);
    Screen()->SetRunMode(TUML::CUmlScreenModel::rmRectPos);
  } else {
    Screen()->SetRunMode(window->actLineTypeAbout->GetChecked() ? TUML::CUmlScreenModel::rmFreeCnct
                                                                : TUML::CUmlScreenModel::rmCnct);
  }
}

inline void CDrawingWorld::ChooseLineType(Actnlist::TAction* lineType) {
  for (Actnlist::TAction* action : {window->actLineTypeShortest, window->actLineTypeSmart, window->actLineTypeBreak,
                                    window->actLineTypeAbout})
    action->SetChecked(action == lineType);
}

}  // namespace dgmtest
