#pragma once
// A host like the main window (tab sets at the sides, dock-site panels
// that collapse, splitters) and tool windows with trees, driven by real
// mouse drags sent as Qt sends them under its implicit grab.
#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QWidget>

#include <vector>

#include "ComCtrls.h"
#include "DockTabSet.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "controls/DockGrabber.h"
#include "controls/DockOutline.h"
#include "tests/support/DockingArea.h"
#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/docking/ZelPanel.h"
#include "ui/docking/ZelTreeView.h"

namespace dockingtest {

// A tool window as the program's are: a dock site that drags to dock and
// stays on top, with a tree filling it.
class TToolWindow : public TZelDockingFormBase {
 public:
  TToolWindow(TComponent* owner, const char* name, const char* caption) : TZelDockingFormBase(owner) {
    SetName(name);
    SetCaption(caption);
    SetDockSite(true);
    SetFormStyle(fsStayOnTop);
    Tree = new TZelTreeView(this);
    Tree->SetParent(this);
    Tree->SetAlign(alClient);
  }
  TZelTreeView* Tree;
};

// The screen point of a control's client point.
inline TPoint At(const TControl* control, int x, int y) { return control->ClientToScreen(TPoint(x, y)); }

inline void SendTo(QWidget* widget, QEvent::Type type, const TPoint& screen, Qt::MouseButton button,
                   Qt::MouseButtons held) {
  const QPoint global(screen.x, screen.y);
  QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// Presses on the widget at the screen point, moves past the drag threshold
// and on to each point in turn; releases at the last unless asked not to.
inline void Drag(QWidget* grip, const TPoint& from, const std::vector<TPoint>& path, bool release = true) {
  SendTo(grip, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  SendTo(grip, QEvent::MouseMove, TPoint(from.x + 12, from.y + 12), Qt::NoButton, Qt::LeftButton);
  for (const TPoint& p : path) SendTo(grip, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
  if (release) SendTo(grip, QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
}

// The caption strip of a floating dock form, or the caption bar of a
// docked client in its dock manager.
inline QWidget* GripOf(TControl* client) {
  const bool floating = client->GetFloating();
  QWidget* area = floating ? client->Widget() : client->GetHostDockSite()->Widget();
  for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* grabber = dynamic_cast<Controls::TDockGrabber*>(child);
    if (!grabber) continue;
    const QRect g = grabber->geometry();
    if (grabber->isVisible() &&
        (floating || (g.left() == client->GetLeft() && g.top() + g.height() == client->GetTop())))
      return grabber;
  }
  return nullptr;
}

// Drags the dock client by its caption to the screen point and drops it.
inline void DragClientTo(TControl* client, const TPoint& to, bool release = true) {
  QWidget* grip = GripOf(client);
  ASSERT_NE(grip, nullptr);
  Drag(grip, TPoint(grip->mapToGlobal(QPoint(4, 4)).x(), grip->mapToGlobal(QPoint(4, 4)).y()), {to}, release);
}

// The outline a dock drag shows now, on screen; empty when none shows.
inline TRect ShownOutline() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* outline = dynamic_cast<Controls::TDockOutline*>(w); outline && outline->isVisible()) {
      const QRect g = outline->geometry();
      return TRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
    }
  return TRect();
}

// The main window's docking area: tab sets at the left and right edges,
// then a panel on each side and at the bottom, each with a splitter.
class DockHost : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(host);
    host->SetName("frmMain");
    host->SetCaption("Zelmo UML");
    host->SetBounds(0, 0, 900, 600);
    tabsLeft = TabSet("ZelDockTabSetLeft", alLeft, tpLeft);
    tabsRight = TabSet("ZelDockTabSetRight", alRight, tpRight);
    status = new TPanel(host);
    status->SetParent(host);
    status->SetAlign(alBottom);
    status->SetHeight(20);
    panelLeft = Panel("ZelPanelLeft", alLeft, tabsLeft);
    panelRight = Panel("ZelPanelRight", alRight, tabsRight);
    panelBottom = Panel("ZelPanelBottom", alBottom, status);
    tabsLeft->SetDestinationDockSite(panelLeft);
    tabsRight->SetDestinationDockSite(panelRight);
    host->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    FreeWindows();
    host->Free();
    Application->ProcessMessages();
  }
  // The tool windows first: a frame ends with the windows docked in it.
  void FreeWindows() {
    for (TToolWindow* window : windows) window->Free();
    windows.clear();
    Application->ProcessMessages();
    for (TfrmZelPageControl* frame : TfrmZelPageControl::GetPageControlFormList()) frame->Free();
  }

  TZelDockTabSet* TabSet(const char* name, TAlign align, TTabPosition side) {
    TZelDockTabSet* tabs = testsupport::MakeDockTabSet(host, name, align);
    tabs->SetTabPosition(side);
    tabs->SetAutoSelect(true);
    return tabs;
  }
  TZelPanel* Panel(const char* name, TAlign align, TWinControl* stack) {
    return testsupport::MakeDockPanel(host, name, align, stack);
  }
  // A floating tool window at the screen rectangle, with a small tree.
  TToolWindow* Tool(const char* name, const char* caption, const TRect& bounds) {
    auto* window = new TToolWindow(host, name, caption);
    window->SetBoundsRect(bounds);
    TTreeNodes* items = window->Tree->GetItems();
    TTreeNode* root = items->AddObject(nullptr, caption, &marks[0]);
    items->AddChildObject(root, "クラス", &marks[1]);
    items->AddChildObject(root, "属性", &marks[2]);
    window->Tree->FullExpand();
    window->Show();
    windows.push_back(window);
    Application->ProcessMessages();
    return window;
  }

  TForm* host = nullptr;
  TZelDockTabSet* tabsLeft = nullptr;
  TZelDockTabSet* tabsRight = nullptr;
  TPanel* status = nullptr;
  TZelPanel* panelLeft = nullptr;
  TZelPanel* panelRight = nullptr;
  TZelPanel* panelBottom = nullptr;
  std::vector<TToolWindow*> windows;
  int marks[3] = {};
};

}  // namespace dockingtest
