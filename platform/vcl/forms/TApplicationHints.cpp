#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/WidgetEventSink.h"
#include "controls/HintText.h"
#include "controls/TControl.h"
#include "controls/TWinControl.h"
#include "forms/TApplication.h"

namespace Forms {
namespace {

// Sees the pointer enter and move over the program's widgets and tells the
// application which control is under it.
class THintWatch : public QObject {
 public:
  explicit THintWatch(TApplication& application) : m_Application(application) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseMove && type != QEvent::Leave) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (type == QEvent::Leave) {
      // Out of a window of the program: no control is under the pointer.
      if (widget->isWindow()) Vcl::CallGuarded([&] { m_Application.HintMouseMoved(nullptr); });
      return false;
    }
    // A move that a child left alone comes on to its parents: the child
    // is the one under the pointer.
    if (type == QEvent::MouseMove && widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
      return false;
    for (QWidget* w = widget; w; w = w->parentWidget())
      if (auto* control = dynamic_cast<Controls::TControl*>(Vcl::EventSinkOf(w))) {
        Vcl::CallGuarded([&] { m_Application.HintMouseMoved(control); });
        break;
      }
    return false;
  }

 private:
  TApplication& m_Application;
};

bool SameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void TApplication::WatchHints() {
  if (m_HintWatch) return;
  Vcl::EnsureQtApplication();
  m_HintWatch = std::make_unique<THintWatch>(*this);
  qApp->installEventFilter(m_HintWatch.get());
}

void TApplication::SetHint(const AnsiString& hint) {
  if (hint == m_Hint) return;
  m_Hint = hint;
  if (OnHint) {
    OnHint(this);
    return;
  }
  // A copy: a listener may end a status bar.
  const auto listeners = m_HintListeners;
  for (const auto& listener : listeners) listener.second(hint);
}

void TApplication::AddHintListener(const void* who, std::function<void(const AnsiString&)> listener) {
  RemoveHintListener(who);
  m_HintListeners.emplace_back(who, std::move(listener));
  WatchHints();
}

void TApplication::RemoveHintListener(const void* who) {
  m_HintListeners.erase(std::remove_if(m_HintListeners.begin(), m_HintListeners.end(),
                                       [who](const auto& listener) { return listener.first == who; }),
                        m_HintListeners.end());
}

void TApplication::HintMouseMoved(Controls::TControl* control) {
  if (!control) {
    m_HintControl.reset();
    SetHint(AnsiString());
    return;
  }
  if (SameLife(m_HintControl, control->LifeToken())) return;
  m_HintControl = control->LifeToken();
  const Controls::TControl* from = control;
  while (from && from->GetHint().IsEmpty()) from = from->GetParent();
  SetHint(from ? Controls::GetLongHint(from->GetHint()) : AnsiString());
}

}  // namespace Forms
