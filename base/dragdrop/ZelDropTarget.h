#pragma once
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstdint>
#include <memory>

#include "base/dragdrop/DropTargetNotify.h"
#include "base/dragdrop/DropTypes.h"

class QDropEvent;
class QMimeData;
class QWidget;

// Makes a window a drop target: every drag event over it (enter, over,
// leave, drop) reaches the owner as one drop-target message, sent at once,
// and the DROPEFFECT bits that the owner leaves in the block decide what
// the drag may do (copy, move or link; move wins over copy). The window
// itself sees no drag event while it is registered.
class CZelDropTarget : private QObject {
 public:
  // Registers the window for the formats (in order of preference); null
  // for a null window or message.
  static std::unique_ptr<CZelDropTarget> Regist(QWidget* window, TDropTargetMessage message,
                                                const CZelDropFormats& formats);
  // Revokes the registration.
  ~CZelDropTarget() override;

  // Ends the registration: the window takes no more drops.
  void Revoke();

 private:
  CZelDropTarget(QWidget* window, TDropTargetMessage message, const CZelDropFormats& formats);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Enter, over and drop: the message, then Qt told what the drag may do.
  void DragEvent(std::uint32_t eventCode, QDropEvent* event);
  // Chooses the data, fills the block, sends the message and applies the
  // block's effect to the drag's effect, when there is one.
  void SendMessageA(std::uint32_t eventCode, const QMimeData* data, std::uint32_t keyState,
                    const TPoint* point, std::uint32_t* effect);

  QPointer<QWidget> m_Window;
  TDropTargetMessage m_Message;
  CZelDropFormats m_Formats;
  _IDROPTARGET_NOTIFY m_Notify;
  TPoint m_Point;
};
