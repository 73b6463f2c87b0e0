/*
 * Filters a window's drag events and turns each into one synchronous message to the owner.
 * DragEvent collects position, keys and possible actions, SendMessageA picks the data and narrows
 * those actions by the owner's answer, and DragEvent then reports the outcome to Qt. One m_Notify
 * block serves the whole registration, so a dwEffect set at one event still holds at the next,
 * while its data pointers last only for the message.
 */
#include "base/dragdrop/ZelDropTarget.h"

#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

#include <utility>

#include "base/dragdrop/ZelDropData.h"
#include "bridge/EventGuard.h"

namespace {

std::uint32_t KeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  std::uint32_t state = 0;
  if (buttons & Qt::LeftButton) state |= MK_LBUTTON;
  if (buttons & Qt::RightButton) state |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) state |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) state |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) state |= MK_CONTROL;
  if (modifiers & Qt::AltModifier) state |= MK_ALT;
  return state;
}

// Qt takes one action: the one the user asks for (by the keys held) when it
// is allowed, else move before copy before link.
Qt::DropAction ChooseAction(std::uint32_t effect, Qt::DropAction proposed) {
  // The effect bits and Qt's actions share their values (copy 1, move 2, link 4), so the casts
  // suffice. SendMessageA never leaves move and copy both set, so the proposal matters only
  // against link: effect 6 with link proposed gives link, with copy proposed it gives move.
  if (effect & static_cast<std::uint32_t>(proposed)) return proposed;
  for (const Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction})
    if (effect & static_cast<std::uint32_t>(action)) return action;
  return Qt::IgnoreAction;
}

}  // namespace

std::unique_ptr<CZelDropTarget> CZelDropTarget::Regist(QWidget* window, TDropTargetMessage message,
                                                       const CZelDropFormats& formats) {
  if (!window || !message) return nullptr;
  return std::unique_ptr<CZelDropTarget>(new CZelDropTarget(window, std::move(message), formats));
}

CZelDropTarget::CZelDropTarget(QWidget* window, TDropTargetMessage message, const CZelDropFormats& formats)
    : m_Window(window), m_Message(std::move(message)), m_Formats(formats) {
  window->installEventFilter(this);
  window->setAcceptDrops(true);
}

CZelDropTarget::~CZelDropTarget() { Revoke(); }

void CZelDropTarget::Revoke() {
  // The window is null after an earlier Revoke, or when it was destroyed first; the destructor can
  // therefore call this in either case.
  if (!m_Window) return;
  m_Window->removeEventFilter(this);
  m_Window->setAcceptDrops(false);
  m_Window = nullptr;
}

bool CZelDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_Window) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
      DragEvent(deEnter, static_cast<QDropEvent*>(event));
      return true;
    case QEvent::DragMove:
      DragEvent(deOver, static_cast<QDropEvent*>(event));
      return true;
    case QEvent::DragLeave:
      // A leave has no effect pointer, so the owner's dwEffect stays as it is.
      SendMessageA(deLeave, nullptr, 0, nullptr, nullptr);
      event->accept();
      return true;
    case QEvent::Drop:
      DragEvent(deDrop, static_cast<QDropEvent*>(event));
      return true;
    default:
      return false;
  }
}

void CZelDropTarget::DragEvent(std::uint32_t eventCode, QDropEvent* event) {
  const QPoint global = m_Window->mapToGlobal(event->position().toPoint());
  const TPoint point(global.x(), global.y());
  std::uint32_t effect = static_cast<std::uint32_t>(event->possibleActions());
  // Overs pass no data, so the payload is not read and converted again at every mouse move.
  SendMessageA(eventCode, eventCode == deOver ? nullptr : event->mimeData(),
               KeyState(event->buttons(), event->modifiers()), &point, &effect);
  const Qt::DropAction action = ChooseAction(effect, event->proposedAction());
  event->setDropAction(action);
  // An enter is taken whatever the effect, so that the drag's moves keep
  // coming (the owner usually decides at the first over).
  if (action != Qt::IgnoreAction || eventCode == deEnter)
    event->accept();
  else
    event->ignore();
}

void CZelDropTarget::SendMessageA(std::uint32_t eventCode, const QMimeData* data, std::uint32_t keyState,
                                  const TPoint* point, std::uint32_t* effect) {
  // The first format the drag offers; when it cannot be read, none.
  std::unique_ptr<CZelDropData> chosen;
  if (data) {
    for (const std::uint32_t format : m_Formats) {
      if (!CZelDropData::Offered(*data, format)) continue;
      // The search stops at the first offered format even if reading it fails; later formats are
      // not tried.
      chosen = CZelDropData::Read(*data, format);
      break;
    }
  }
  // The caller's point is a local variable, so the block points to a member copy that outlives the
  // call.
  if (point) m_Point = *point;
  m_Notify.pt = point ? &m_Point : nullptr;
  m_Notify.grfKeyState = keyState;
  m_Notify.cfFormat = chosen ? chosen->format : 0;
  m_Notify.hData = chosen.get();
  m_Notify.pDataObj = data;
  Vcl::CallGuarded([&] { m_Message(eventCode, &m_Notify); });
  // The block outlives this call, but the chosen data is freed on return and the MIME data belongs
  // to the drag, so neither pointer may stay in it.
  m_Notify.hData = nullptr;
  m_Notify.pDataObj = nullptr;
  if (!effect) return;
  *effect &= m_Notify.dwEffect;
  // With 3 (copy and move) possible and dwEffect 3, both end as 2. If the drag allows only copy,
  // the effect is 1 and dwEffect keeps its 3.
  if ((*effect & DROPEFFECT_MOVE) && (*effect & DROPEFFECT_COPY)) {
    *effect &= ~DROPEFFECT_COPY;
    m_Notify.dwEffect &= ~DROPEFFECT_COPY;
  }
}
