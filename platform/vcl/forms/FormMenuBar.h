#pragma once
#include <QtCore/QPointer>

class QMenuBar;
class QWidget;

namespace Menus {
class TMainMenu;
}
namespace Vcl {
class IWidgetEventSink;
}

namespace Forms {

// The bar of a form's main menu above the client area, and the widget of
// the client area below it, which the form's controls go into. Both are
// children of the form's window; the client area hears through the form.
class TFormMenuBar {
 public:
  TFormMenuBar(QWidget* window, Vcl::IWidgetEventSink* form);
  ~TFormMenuBar();
  TFormMenuBar(const TFormMenuBar&) = delete;
  TFormMenuBar& operator=(const TFormMenuBar&) = delete;

  // Null once Qt has deleted the window.
  QWidget* Client() const { return m_Client; }
  QMenuBar* Bar() const { return m_Bar; }
  // Fills the bar with the menu's top items; the bar shows while there is a
  // menu and shown is true.
  void Show(Menus::TMainMenu* menu, bool shown);
  // The bar's height at the last Layout; 0 while it does not show.
  int Height() const;
  // Places the bar across the top of a window this size, and the client
  // area below it.
  void Layout(int width, int height);

 private:
  QPointer<QMenuBar> m_Bar;
  QPointer<QWidget> m_Client;
  int m_Height = 0;
};

}  // namespace Forms
