#include "forms/MdiClient.h"

#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <cmath>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "forms/FormMenuBar.h"
#include "forms/TCustomForm.h"
#include "menus/TMainMenu.h"

namespace Forms {
namespace {

// A sub-window holds a form's widget but never deletes it: going, it lets
// the widget go first, as a hidden window without a parent.
class TMdiSubWindow : public QMdiSubWindow {
 public:
  TMdiSubWindow() {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The program dispatches its keys itself (Ctrl+F4 too): a second
    // binding in Qt would make Qt fire neither.
    if (QMenu* menu = systemMenu())
      for (QAction* action : menu->actions()) action->setShortcuts({});
  }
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
    if (child.window) QObject::disconnect(child.window, nullptr, m_Area, nullptr);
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
    QObject::connect(entry.window, &QMdiSubWindow::windowStateChanged, m_Area,
                     [this] { Vcl::CallGuarded([&] { UpdateMaximized(); }); });
  }
  m_Children.push_back(entry);
  PlaceChild(child, child->GetBoundsRect());
}

void TMdiClient::Forget(TCustomForm* child) {
  const auto it = Find(child);
  if (it == m_Children.end()) return;
  const TChild entry = *it;
  m_Children.erase(it);
  if (m_Active == child) {
    m_Active = nullptr;
    MergeMenu();
  }
  {
    const QSignalBlocker quiet = Quiet();
    HandBack(entry);
    // Later: the sub-window may be on its way through Qt (its click
    // activated the child whose handler ended it).
    if (entry.window) {
      QObject::disconnect(entry.window, &QMdiSubWindow::windowStateChanged, m_Area, nullptr);
      entry.window->hide();
      Vcl::PostToEventLoop([window = entry.window] { delete window.data(); });
    }
  }
  ActivateNext();
  UpdateMaximized();
}

void TMdiClient::ShowChild(TCustomForm* child, bool visible) {
  const auto it = Find(child);
  if (it == m_Children.end()) return;
  if (it->window) {
    const QSignalBlocker quiet = Quiet();
    it->window->setVisible(visible);
    if (visible && it->state != wsNormal) ApplyState(*it);
  }
  UpdateMaximized();
  if (visible || m_Active != child) return;
  m_Active = nullptr;
  MergeMenu();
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
  FitWidget(child);
}

// The form may have moved its widget inside the sub-window meanwhile.
void TMdiClient::FitWidget(TCustomForm* child) {
  const auto it = Find(child);
  if (it == m_Children.end() || !it->window) return;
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
  MergeMenu();
  if (previous) previous->Deactivate();
  if (frameLife.expired() || life.expired() || m_Active != child) return;
  child->Activate();
  // Qt gives the child the widget it remembered, which its own moves of
  // the focus may have changed; the VCL gives it the active control.
  if (!frameLife.expired() && !life.expired() && m_Active == child) child->FocusActiveControl();
}

void TMdiClient::MergeMenu() {
  if (Menus::TMainMenu* menu = m_Frame.GetMenu()) menu->Merge(m_Active ? m_Active->GetMenu() : nullptr);
  UpdateMaximized();
}

void TMdiClient::UpdateMaximized() {
  QMenuBar* bar = m_Frame.m_MenuBar ? m_Frame.m_MenuBar->Bar() : nullptr;
  // Without a bar to take its buttons, a maximized child keeps its title bar.
  if (bar && bar->isHidden()) bar = nullptr;
  QMdiSubWindow* front = nullptr;
  for (const TChild& child : m_Children) {
    if (!child.window) continue;
    const bool bare = bar && child.window->isMaximized();
    if (child.window->windowFlags().testFlag(Qt::FramelessWindowHint) != bare)
      child.window->setWindowFlag(Qt::FramelessWindowHint, bare);
    // The children come the last activated first.
    if (bare && !front && !child.window->isHidden()) front = child.window;
  }
  m_MaximizedControls.Show(bar, front);
}

void TMdiClient::SetChildState(TCustomForm* child, int state) {
  const auto it = Find(child);
  if (it == m_Children.end() || !it->window) return;
  it->state = state;
  if (!it->window->isVisible()) return;
  const QSignalBlocker quiet = Quiet();
  ApplyState(*it);
}

void TMdiClient::ApplyState(const TChild& child) {
  if (child.state == wsMinimized)
    child.window->showMinimized();
  else if (child.state == wsMaximized)
    child.window->showMaximized();
  else if (child.window->isMinimized() || child.window->isMaximized())
    child.window->showNormal();
}

int TMdiClient::ChildState(const TCustomForm* child) const {
  for (const TChild& c : m_Children) {
    if (c.form != child) continue;
    if (!c.window || !c.window->isVisible()) return c.state;
    return c.window->isMinimized() ? wsMinimized : c.window->isMaximized() ? wsMaximized : wsNormal;
  }
  return wsNormal;
}

bool TMdiClient::ChildMinimized(const TCustomForm* child) const {
  for (const TChild& c : m_Children)
    if (c.form == child) return c.window && c.window->isMinimized();
  return false;
}

std::vector<TMdiClient::TChild> TMdiClient::Arranged(bool minimized) const {
  std::vector<TChild> arranged;
  for (const TChild& c : m_Children)
    if (c.window && c.form->GetVisible() && c.window->isMinimized() == minimized) arranged.push_back(c);
  return arranged;
}

std::vector<TMdiClient::TChild> TMdiClient::Restored() const {
  std::vector<TChild> children = Arranged(false);
  // A maximized child comes back to its own frame before it is placed.
  for (const TChild& c : children)
    if (c.window->isMaximized()) c.window->showNormal();
  return children;
}

void TMdiClient::PlaceWindow(const TChild& child, const QRect& rect) {
  const QMargins frame = child.window->contentsMargins();
  child.form->SetBounds(rect.x(), rect.y(), rect.width() - frame.left() - frame.right(),
                        rect.height() - frame.top() - frame.bottom());
}

void TMdiClient::Cascade() {
  const std::vector<TChild> children = Restored();
  if (!m_Area || children.empty()) return;
  const QRect area = m_Area->viewport()->rect();
  // Each one a title bar further in; the active one last, in front.
  const int step = std::max(children.front().window->contentsMargins().top(), 1);
  const int n = static_cast<int>(children.size());
  const int width = std::max(area.width() - (n - 1) * step, area.width() / 2);
  const int height = std::max(area.height() - (n - 1) * step, area.height() / 2);
  for (int i = 0; i < n; ++i) {
    const TChild& child = children[static_cast<std::size_t>(n - 1 - i)];
    PlaceWindow(child, QRect(i * step, i * step, width, height));
    child.window->raise();
  }
}

void TMdiClient::Tile(bool horizontal) {
  const std::vector<TChild> children = Restored();
  if (!m_Area || children.empty()) return;
  const QRect area = m_Area->viewport()->rect();
  const int n = static_cast<int>(children.size());
  // Up to three lie in strips; more in strips of a grid, the last strips
  // holding one more each.
  const int strips = n <= 3 ? 1 : static_cast<int>(std::sqrt(static_cast<double>(n)));
  const int across = horizontal ? area.width() : area.height();
  const int along = horizontal ? area.height() : area.width();
  int index = 0;
  for (int s = 0; s < strips; ++s) {
    const int count = n / strips + (s >= strips - n % strips ? 1 : 0);
    const int from = across * s / strips;
    const int to = across * (s + 1) / strips;
    for (int k = 0; k < count; ++k, ++index) {
      const int start = along * k / count;
      const int end = along * (k + 1) / count;
      const QRect cell = horizontal ? QRect(from, start, to - from, end - start) : QRect(start, from, end - start, to - from);
      PlaceWindow(children[static_cast<std::size_t>(index)], cell);
    }
  }
}

void TMdiClient::ArrangeIcons() {
  const std::vector<TChild> icons = Arranged(true);
  if (!m_Area || icons.empty()) return;
  const QRect area = m_Area->viewport()->rect();
  // Along the bottom from the left, rows upward when one is full.
  int x = 0;
  int y = area.bottom() + 1;
  int rowHeight = 0;
  for (const TChild& icon : icons) {
    const QSize size = icon.window->size();
    if (x > 0 && x + size.width() > area.width()) {
      x = 0;
      y -= rowHeight;
      rowHeight = 0;
    }
    if (x == 0) rowHeight = size.height();
    icon.window->move(x, y - rowHeight);
    x += size.width();
  }
}

void TMdiClient::Next() {
  if (!m_Active || m_Children.size() < 2) return;
  TCustomForm* current = m_Active;
  for (std::size_t i = 1; i < m_Children.size(); ++i) {
    if (!m_Children[i].form->GetVisible()) continue;
    Activate(m_Children[i].form);
    // The one that was active goes to the back.
    const auto it = Find(current);
    if (it != m_Children.end()) std::rotate(it, it + 1, m_Children.end());
    if (it != m_Children.end() && m_Children.back().window) m_Children.back().window->lower();
    return;
  }
}

void TMdiClient::Previous() {
  for (auto it = m_Children.rbegin(); it != m_Children.rend(); ++it)
    if (it->form != m_Active && it->form->GetVisible()) {
      Activate(it->form);
      return;
    }
}

void TMdiClient::ListIn(QMenu* menu) {
  // Going, an action leaves every menu it was in.
  m_Listed.clear();
  if (!m_Area) return;
  int number = 0;
  for (QMdiSubWindow* window : m_Area->subWindowList(QMdiArea::CreationOrder)) {
    const auto it = Find(window);
    if (it == m_Children.end() || !it->form->GetVisible()) continue;
    if (m_Listed.empty()) {
      m_Listed.push_back(std::make_unique<QAction>());
      m_Listed.back()->setSeparator(true);
    }
    ++number;
    QString text = Vcl::ToQString(it->form->GetCaption());
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (number <= 9) text = QStringLiteral("&%1 ").arg(number) + text;
    auto action = std::make_unique<QAction>(text);
    // Only the active one shows a mark, as menu items do.
    action->setCheckable(it->form == m_Active);
    action->setChecked(it->form == m_Active);
    TCustomForm* form = it->form;
    const auto life = form->LifeToken();
    const auto frameLife = m_Frame.LifeToken();
    QObject::connect(action.get(), &QAction::triggered, m_Area, [this, form, life, frameLife] {
      // Once the menu has closed, as a menu item's click.
      Vcl::PostToEventLoop([this, form, life, frameLife] {
        if (life.expired() || frameLife.expired() || Find(form) == m_Children.end()) return;
        if (ChildMinimized(form)) SetChildState(form, wsNormal);
        Activate(form);
      });
    });
    m_Listed.push_back(std::move(action));
  }
  for (const auto& action : m_Listed) menu->addAction(action.get());
}

TCustomForm* TMdiClient::Child(int index) const {
  return index >= 0 && index < ChildCount() ? m_Children[static_cast<std::size_t>(index)].form : nullptr;
}

}  // namespace Forms
