#include "base/window/ZelWnd.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>

#include <memory>

#include "bridge/BackBuffer.h"
#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "graphics/TCanvas.h"

CZelWnd::CZelWnd() = default;

CZelWnd::~CZelWnd() {
  if (!m_hWnd) return;
  QObject::disconnect(m_Destroyed);
  Vcl::DeleteWidget(m_hWnd);
}

int CZelWnd::Create(const char* title, int x, int y, int width, int height, QWidget* parent) {
  if (m_hWnd) return -1;
  if (!title) title = "None Title";
  QWidget* window = Vcl::NewWidget<QWidget>(parent);
  window->setWindowTitle(Vcl::ToQString(AnsiString(title)));
  window->move(x, y);
  window->resize(width, height);
  // As a Windows window: every mouse move, the keyboard focus on a click,
  // input methods, and the end of the window when it is closed.
  window->setMouseTracking(true);
  window->setFocusPolicy(Qt::StrongFocus);
  window->setAttribute(Qt::WA_InputMethodEnabled);
  window->setAttribute(Qt::WA_OpaquePaintEvent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  m_hWnd = window;
  m_Buffer = std::make_unique<Vcl::TBackBuffer>(window);
  m_Destroyed = QObject::connect(window, &QObject::destroyed, [this] { WindowDestroyed(); });
  Vcl::AttachEventSink(window, this);
  int result;
  try {
    result = OnCreate(CreateParams{title, x, y, width, height, parent});
  } catch (...) {
    delete window;
    throw;
  }
  if (result == -1) {
    delete window;
    return -1;
  }
  return 0;
}

void CZelWnd::WindowDestroyed() {
  QObject::disconnect(m_Destroyed);
  m_hWnd = nullptr;
  // An exception must not cross Qt's destruction of the widget.
  Vcl::CallGuarded([this] { OnDestroy(); });
}

void CZelWnd::DoEvent() const { QCoreApplication::processEvents(); }

int CZelWnd::DoMessageLoop() const {
  if (!m_hWnd) return -1;
  QEventLoop loop;
  QObject::connect(m_hWnd, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  return m_hWnd ? -1 : 0;
}

bool CZelWnd::SetClientRect(int left, int top, int right, int bottom) {
  if (!m_hWnd) return false;
  m_hWnd->setGeometry(left, top, right - left, bottom - top);
  return true;
}

int CZelWnd::OnCreate(const CreateParams&) { return 0; }

void CZelWnd::OnDestroy() {}

bool CZelWnd::OnMessage(QEvent*) { return false; }

void CZelWnd::OnPaint(Graphics::TCanvas*, const TRect&) {}

bool CZelWnd::WidgetEvent(QWidget*, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    const QRect update = static_cast<QPaintEvent*>(event)->rect();
    if (!update.isEmpty()) Paint(update);
    return true;
  }
  if (!OnMessage(event)) return false;
  // Dealt with: not passed on to the parent either.
  event->accept();
  return true;
}

void CZelWnd::Paint(const QRect& update) {
  // The window's class background brush is the menu colour; every paint
  // redraws its update rectangle, on a fresh canvas as Windows hands out a
  // fresh device.
  m_Buffer->PaintEvent(update, true, clMenu, [this](const Graphics::TRegion& clip) {
    const std::unique_ptr<Graphics::TCanvas> canvas = m_Buffer->NewCanvas();
    canvas->SetClipRegion(clip);
    OnPaint(canvas.get(), clip.GetBounds());
  });
}
