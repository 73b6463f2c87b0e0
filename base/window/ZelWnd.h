#pragma once
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <memory>

#include "bridge/WidgetEventSink.h"
#include "classes/Types.h"

class QEvent;
class QRect;
class QWidget;
namespace Graphics {
class TCanvas;
}
namespace Vcl {
class TBackBuffer;
}

// A plain window without the VCL: a Qt widget whose events go to the
// object's overridable members before the widget sees them. The object
// outlives its window, by the layer's rule for controls: closing or
// deleting the window ends it (OnDestroy) and leaves the object an empty
// shell without one.
class CZelWnd : private Vcl::IWidgetEventSink {
 public:
  // What the window is made with, as OnCreate receives it.
  struct CreateParams {
    const char* title;  // Shift-JIS
    int x;
    int y;
    int width;
    int height;
    QWidget* parent;
  };

  CZelWnd();
  // Destroys a window that is left, without OnDestroy.
  virtual ~CZelWnd();
  CZelWnd(const CZelWnd&) = delete;
  CZelWnd& operator=(const CZelWnd&) = delete;

  // Makes the window, hidden until it is shown: a top-level window whose
  // corner is at (x, y) on the screen, or a child at (x, y) in the parent's
  // client area, with a client area of width x height. A null title is
  // "None Title". 0 once the window exists; -1 when the object has a window
  // already or OnCreate refused the new one.
  int Create(const char* title, int x, int y, int width, int height, QWidget* parent = nullptr);

  // The window; null while there is none.
  QWidget* GetHandle() const { return m_hWnd; }

  // Runs the events that are waiting, without waiting for more. Qt keeps
  // one queue for all windows, so those of other windows run too.
  void DoEvent() const;
  // Runs events until the window is destroyed: then 0. -1 at once without a
  // window, and when the application quits first (Qt's quit ends every
  // event loop).
  int DoMessageLoop() const;
  // Moves and sizes the window so that its client area is the rectangle:
  // in screen coordinates for a top-level window, in the parent's client
  // coordinates for a child. False without a window.
  bool SetClientRect(int left, int top, int right, int bottom);

 protected:
  // The window exists: 0 keeps it; -1 destroys it again and fails Create.
  virtual int OnCreate(const CreateParams& params);
  // The window is being destroyed; nothing may be drawn on it any more.
  virtual void OnDestroy();
  // Every event of the window but its paint, before the window sees it;
  // true when dealt with, so that neither the window nor its parent sees
  // it.
  virtual bool OnMessage(QEvent* event);
  // Paints the update rectangle (client coordinates). The canvas's drawing
  // is cut to it and it was erased in the window colour; the rest of the
  // window keeps what was painted there before.
  virtual void OnPaint(Graphics::TCanvas* canvas, const TRect& updateRect);

 private:
  bool WidgetEvent(QWidget* widget, QEvent* event) override;
  void Paint(const QRect& update);
  void WindowDestroyed();

  QPointer<QWidget> m_hWnd;
  QMetaObject::Connection m_Destroyed;
  // What the window shows, kept between paints as a screen keeps it.
  std::unique_ptr<Vcl::TBackBuffer> m_Buffer;
};
