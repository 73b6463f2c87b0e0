/*
 * Places a button with a sub-window's icon and a strip of three title bar buttons in the corners
 * of a menu bar, and sends their clicks to that QMdiSubWindow. Show builds the controls when there
 * are none in the bar and otherwise only changes the sub-window and icon; Remove takes them down,
 * also for a null argument and at destruction. The widgets are children of the bar, so they are
 * held by QPointer and turn null if Qt deletes them first.
 */
#include "forms/MdiMaximizedControls.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include "bridge/EventGuard.h"

namespace Forms {

namespace {

QToolButton* NewButton(QWidget* parent, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  // A click must not take the keyboard focus from the control in use in the child.
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(parent->style()->standardIcon(icon, nullptr, button));
  return button;
}

// The child's own icon, else the one Qt gives its sub-window.
QIcon WindowIcon(const QMdiSubWindow* window) {
  const QWidget* widget = window->widget();
  return widget && !widget->windowIcon().isNull() ? widget->windowIcon() : window->windowIcon();
}

}  // namespace

TMdiMaximizedControls::~TMdiMaximizedControls() { Remove(); }

void TMdiMaximizedControls::Show(QMenuBar* bar, QMdiSubWindow* window) {
  if (!bar || !window) {
    Remove();
    return;
  }
  // Remove nulls both control pointers, so another bar makes the next line build anew.
  if (bar != m_Bar) Remove();
  if (!m_SystemMenu || !m_Buttons) Build(bar);
  m_Window = window;
  m_SystemMenu->setIcon(WindowIcon(window));
}

void TMdiMaximizedControls::Build(QMenuBar* bar) {
  // One of the two controls may have gone without the other; the one left is cleared before a new
  // pair is made.
  Remove();
  m_Bar = bar;
  m_SystemMenu = NewButton(bar, QStyle::SP_TitleBarMenuButton);
  // m_Window is read at the click, so the button serves whichever sub-window Show named last.
  QObject::connect(m_SystemMenu, &QToolButton::clicked, m_SystemMenu, [this] {
    if (!m_Window || !m_SystemMenu) return;
    if (QMenu* menu = m_Window->systemMenu()) menu->popup(m_SystemMenu->mapToGlobal(QPoint(0, m_SystemMenu->height())));
  });
  m_Buttons = new QWidget(bar);
  auto* layout = new QHBoxLayout(m_Buttons);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const struct {
    QStyle::StandardPixmap icon;
    void (*move)(QMdiSubWindow*);
  } buttons[] = {
      {QStyle::SP_TitleBarMinButton, [](QMdiSubWindow* w) { w->showMinimized(); }},
      {QStyle::SP_TitleBarNormalButton, [](QMdiSubWindow* w) { w->showNormal(); }},
      {QStyle::SP_TitleBarCloseButton, [](QMdiSubWindow* w) { w->close(); }},
  };
  for (const auto& b : buttons) {
    QToolButton* button = NewButton(m_Buttons, b.icon);
    layout->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, button, [this, move = b.move] { Act(move); });
  }
  bar->setCornerWidget(m_SystemMenu, Qt::TopLeftCorner);
  bar->setCornerWidget(m_Buttons, Qt::TopRightCorner);
  m_SystemMenu->show();
  m_Buttons->show();
}

void TMdiMaximizedControls::Act(void (*move)(QMdiSubWindow*)) {
  // The move reaches the form's handlers, which may end it.
  const QPointer<QMdiSubWindow> window = m_Window;
  Vcl::CallGuarded([&] {
    if (window) move(window);
  });
}

void TMdiMaximizedControls::Remove() {
  m_Window = nullptr;
  if (m_Bar) {
    // A corner is emptied only while it still holds this object's control; a widget put there
    // since then stays.
    if (m_Bar->cornerWidget(Qt::TopLeftCorner) == m_SystemMenu) m_Bar->setCornerWidget(nullptr, Qt::TopLeftCorner);
    if (m_Bar->cornerWidget(Qt::TopRightCorner) == m_Buttons) m_Bar->setCornerWidget(nullptr, Qt::TopRightCorner);
  }
  // Gone later: a click of one of them may be what removes them.
  for (QWidget* control : {static_cast<QWidget*>(m_SystemMenu.data()), m_Buttons.data()})
    if (control) {
      control->hide();
      control->deleteLater();
    }
  m_SystemMenu = nullptr;
  m_Buttons = nullptr;
  m_Bar = nullptr;
}

}  // namespace Forms
