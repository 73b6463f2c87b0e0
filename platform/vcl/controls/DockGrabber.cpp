/*
 * Paints a caption bar for a control and turns presses on it into a dock drag or a hide. The press
 * decides which: inside the close box it is remembered until the release, elsewhere it starts the
 * drag. The control can end before the bar does, so each use goes through Client(), which gives
 * null from then on.
 */
#include "controls/DockGrabber.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include "bridge/EventGuard.h"
#include "bridge/QtText.h"
#include "controls/TControl.h"
#include "controls/TDragSession.h"

namespace Controls {

TDockGrabber::TDockGrabber(QWidget* parent, TControl* client, bool closable)
    : QWidget(parent), m_Client(client), m_ClientLife(client->LifeToken()), m_Closable(closable) {
  // Qt no longer clears the background, so paintEvent has to fill the whole bar.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TControl* TDockGrabber::Client() const { return m_ClientLife.expired() ? nullptr : m_Client; }

QRect TDockGrabber::CloseBox() const {
  if (!m_Closable) return QRect();
  // At a height of 18 the side is 12; in a bar 200 wide the box starts at x = 185, leaving 3
  // pixels on each outer side.
  const int side = height() - 6;
  return QRect(width() - side - 3, 3, side, side);
}

void TDockGrabber::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Mid));
  painter.setPen(pal.color(QPalette::Dark));
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  TControl* client = Client();
  if (!client) return;
  QRect text = rect().adjusted(4, 0, -4, 0);
  if (m_Closable) text.setRight(CloseBox().left() - 3);
  painter.setPen(pal.color(QPalette::WindowText));
  painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   painter.fontMetrics().elidedText(Vcl::ToQString(client->GetCaption()), Qt::ElideRight,
                                                    text.width()));
  if (m_Closable) {
    const QRect box = CloseBox();
    // QPainter's outline reaches one pixel past the rectangle's size, hence the -1.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawLine(box.left() + 3, box.top() + 3, box.right() - 3, box.bottom() - 3);
    painter.drawLine(box.right() - 3, box.top() + 3, box.left() + 3, box.bottom() - 3);
  }
}

void TDockGrabber::mousePressEvent(QMouseEvent* event) {
  TControl* client = Client();
  if (!client || event->button() != Qt::LeftButton) return;
  if (m_Closable && CloseBox().contains(event->position().toPoint())) {
    m_ClosePressed = true;
    return;
  }
  if (client->GetDragKind() != dkDock) return;
  const QPoint global = event->globalPosition().toPoint();
  // The press is noted in screen coordinates before BeginDrag, which is not given a position.
  TDragSession::NotePress(TPoint(global.x(), global.y()));
  client->BeginDrag(false);
}

void TDockGrabber::mouseReleaseEvent(QMouseEvent* event) {
  const bool close = m_ClosePressed && CloseBox().contains(event->position().toPoint());
  // Cleared on each release, so a press in the box that ends outside it hides nothing later.
  m_ClosePressed = false;
  if (!close) return;
  // The close box hides the client; it stays docked and comes back with Show.
  if (TControl* client = Client()) Vcl::CallGuarded([client] { client->SetVisible(false); });
}

}  // namespace Controls
