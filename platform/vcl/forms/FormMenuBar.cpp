#include "forms/FormMenuBar.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>

#include <algorithm>

#include "bridge/WidgetEventSink.h"
#include "menus/TMainMenu.h"

namespace Forms {

TFormMenuBar::TFormMenuBar(QWidget* window, Vcl::IWidgetEventSink* form)
    : m_Bar(new QMenuBar(window)), m_Client(new QWidget(window)) {
  // The bar stays in the window, also where the desktop has a menu bar of its own.
  m_Bar->setNativeMenuBar(false);
  m_Bar->hide();
  m_Client->setMouseTracking(true);
  m_Client->setGeometry(window->rect());
  m_Client->show();
  Vcl::AttachEventSink(m_Client, form);
}

TFormMenuBar::~TFormMenuBar() {
  // The window may outlive the form for a moment; its client area must not
  // reach the form meanwhile.
  if (m_Client) Vcl::DetachEventSink(m_Client);
}

void TFormMenuBar::Show(Menus::TMainMenu* menu, bool shown) {
  if (!m_Bar) return;
  if (menu) {
    menu->FillBar(m_Bar);
  } else {
    for (QAction* action : m_Bar->actions()) m_Bar->removeAction(action);
  }
  m_Bar->setVisible(menu && shown);
}

int TFormMenuBar::Height() const { return m_Bar ? m_Height : 0; }

void TFormMenuBar::Layout(int width, int height) {
  if (!m_Bar || !m_Client) return;
  m_Height = 0;
  if (!m_Bar->isHidden()) {
    // A narrow window wraps the bar into more rows.
    const int rows = m_Bar->heightForWidth(width);
    m_Height = rows > 0 ? rows : m_Bar->sizeHint().height();
  }
  m_Bar->setGeometry(0, 0, width, m_Height);
  m_Client->setGeometry(0, m_Height, width, std::max(height - m_Height, 0));
}

}  // namespace Forms
