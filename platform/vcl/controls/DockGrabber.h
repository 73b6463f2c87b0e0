#pragma once
#include <QtWidgets/QWidget>

#include <memory>

namespace Controls {

class TControl;

// The caption bar the layer draws for a docked client (with a close box
// that hides it) or for a floating dock form (without): the window
// system's own title bar reports no drags, so a dock drag starts here.
class TDockGrabber : public QWidget {
 public:
  static constexpr int kHeight = 18;

  TDockGrabber(QWidget* parent, TControl* client, bool closable);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect CloseBox() const;
  TControl* Client() const;

  TControl* m_Client;
  std::weak_ptr<const void> m_ClientLife;
  bool m_Closable;
  bool m_ClosePressed = false;
};

}  // namespace Controls
