#include "forms/MdiClient.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "forms/TCustomForm.h"

namespace Forms {
namespace {

// A sub-window holds a form's widget but never deletes it: going, it lets
// the widget go first, as a hidden window without a parent.
class TMdiSubWindow : public QMdiSubWindow {
 public:
  TMdiSubWindow() { setAttribute(Qt::WA_DeleteOnClose, false); }
  ~TMdiSubWindow() override {
    if (widget()) setWidget(nullptr);
  }
};

}  // namespace

TMdiClient::TMdiClient(TCustomForm& frame) : m_Frame(frame) {
  QWidget* client = frame.ClientWidget();
  if (!client) return;
  m_Area = new QMdiArea(client);
  m_Area->show();
  QObject::connect(m_Area, &QMdiArea::subWindowActivated, m_Area, [this](QMdiSubWindow* window) {
    Vcl::CallGuarded([&] { WindowActivated(window); });
  });
}

TMdiClient::~TMdiClient() {
  if (m_Area) QObject::disconnect(m_Area, nullptr, nullptr, nullptr);
  for (const TChild& child : m_Children) {
    HandBack(child);
    delete child.window;
  }
  delete m_Area;
}

void TMdiClient::HandBack(const TChild& child) {
  if (!child.window || !child.window->widget()) return;
  child.window->setWidget(nullptr);
  child.form->ApplyWindowFlags();
}

std::vector<TMdiClient::TChild>::iterator TMdiClient::Find(const TCustomForm* child) {
  return std::find_if(m_Children.begin(), m_Children.end(), [&](const TChild& c) { return c.form == child; });
}

std::vector<TMdiClient::TChild>::iterator TMdiClient::Find(const QMdiSubWindow* window) {
  return std::find_if(m_Children.begin(), m_Children.end(), [&](const TChild& c) { return c.window == window; });
}

QSignalBlocker TMdiClient::Quiet() const { return QSignalBlocker(m_Area.data()); }

void TMdiClient::SetBounds(const TRect& bounds) {
  if (m_Area) m_Area->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TMdiClient::ClientWidgetChanged() {
  QWidget* client = m_Frame.ClientWidget();
  if (!m_Area || !client || m_Area->parentWidget() == client) return;
  m_Area->setParent(client);
  m_Area->show();
}

void TMdiClient::Adopt(TCustomForm* child) {
  if (!child || Find(child) != m_Children.end()) return;
  TChild entry{child, nullptr};
  if (m_Area && child->Widget()) {
    entry.window = new TMdiSubWindow;
    entry.window->setWidget(child->Widget());
    m_Area->addSubWindow(entry.window);
    entry.window->hide();
  }
  m_Children.push_back(entry);
  PlaceChild(child, child->GetBoundsRect());
}

void TMdiClient::Forget(TCustomForm* child) {
  const auto it = Find(child);
  if (it == m_Children.end()) return;
  const TChild entry = *it;
  m_Children.erase(it);
  if (m_Active == child) m_Active = nullptr;
  {
    const QSignalBlocker quiet = Quiet();
    HandBack(entry);
    // Later: the sub-window may be on its way through Qt (its click
    // activated the child whose handler ended it).
    if (entry.window) {
      entry.window->hide();
      Vcl::PostToEventLoop([window = entry.window] { delete window.data(); });
    }
  }
  ActivateNext();
}

void TMdiClient::ShowChild(TCustomForm* child, bool visible) {
  const auto it = Find(child);
  if (it == m_Children.end()) return;
  if (it->window) {
    const QSignalBlocker quiet = Quiet();
    it->window->setVisible(visible);
  }
  if (visible || m_Active != child) return;
  m_Active = nullptr;
  child->Deactivate();
  ActivateNext();
}

void TMdiClient::ActivateNext() {
  if (m_Active) return;
  for (const TChild& next : m_Children)
    if (next.form->GetVisible()) {
      Activate(next.form);
      return;
    }
}

void TMdiClient::PlaceChild(TCustomForm* child, const TRect& bounds) {
  const auto it = Find(child);
  if (it == m_Children.end() || !it->window) return;
  // The sub-window's frame and title bar lie around the form.
  const QMargins frame = it->window->contentsMargins();
  it->window->setGeometry(bounds.Left, bounds.Top, bounds.Width() + frame.left() + frame.right(),
                          bounds.Height() + frame.top() + frame.bottom());
  // The form may have moved its widget inside the sub-window meanwhile.
  if (QWidget* widget = it->window->widget()) widget->setGeometry(it->window->contentsRect());
}

void TMdiClient::Activate(TCustomForm* child) {
  const auto it = Find(child);
  if (it == m_Children.end()) return;
  if (QMdiSubWindow* window = it->window) {
    window->raise();
    const QSignalBlocker quiet = Quiet();
    if (m_Area) m_Area->setActiveSubWindow(window);
  }
  MakeActive(child);
}

void TMdiClient::WindowActivated(QMdiSubWindow* window) {
  // No window: the frame itself went to the background, which leaves the
  // children as they are.
  const auto it = Find(window);
  if (window && it != m_Children.end()) MakeActive(it->form);
}

void TMdiClient::MakeActive(TCustomForm* child) {
  const auto it = Find(child);
  if (it == m_Children.end()) return;
  std::rotate(m_Children.begin(), it, it + 1);
  TCustomForm* previous = m_Active;
  if (previous == child) return;
  m_Active = child;
  // Either handler may end a form, the frame too: look again after each.
  const auto life = child->LifeToken();
  const auto frameLife = m_Frame.LifeToken();
  if (previous) previous->Deactivate();
  if (!frameLife.expired() && !life.expired() && m_Active == child) child->Activate();
}

TCustomForm* TMdiClient::Child(int index) const {
  return index >= 0 && index < ChildCount() ? m_Children[static_cast<std::size_t>(index)].form : nullptr;
}

}  // namespace Forms
