/*
 * Shows one of several pages under a Qt tab bar and keeps the bar in step with m_Pages, in which a
 * page may be without a tab. The user's choice comes from the bar's watcher to TabChosen;
 * SetActivePage then shows that page alone and has UpdateTabs rebuild the bar. Tab numbers count
 * only pages with a visible tab, so PageOfTab must turn them into pages. Docking builds on this:
 * m_DockSheets ties each docked control to the sheet made for it.
 */
#include "comctrls/TPageControl.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabBar>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "comctrls/TTabSheet.h"
#include "controls/TDragSession.h"
#include "imglist/TCustomImageList.h"

namespace Comctrls {

// Hears the tab bar: the user's choice of a tab and presses that may start
// a dock drag.
class TPageControl::TTabBarWatch : public QObject {
 public:
  TTabBarWatch(TPageControl* control, QTabBar* bar) : m_Control(control), m_Bar(bar) {
    bar->installEventFilter(this);
    QObject::connect(bar, &QTabBar::currentChanged, this,
                     [this](int tab) { Vcl::CallGuarded([this, tab] { m_Control->TabChosen(tab); }); });
  }
  QTabBar* Bar() const { return m_Bar; }

  // Watches without taking: the result is false on every path, so the bar still handles the press
  // itself.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !m_Bar) return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() != Qt::LeftButton) return false;
    const int tab = m_Bar->tabAt(e->position().toPoint());
    const QPoint global = e->globalPosition().toPoint();
    if (tab >= 0) Vcl::CallGuarded([&] { m_Control->TabPressed(tab, TPoint(global.x(), global.y())); });
    return false;
  }

 private:
  TPageControl* m_Control;
  // Turns null by itself when the bar is destroyed; the filter and TabBar's callers test for that.
  QPointer<QTabBar> m_Bar;
};

TPageControl::TPageControl(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<QWidget>()), m_ImageLink(std::make_unique<Imglist::TChangeLink>()) {
  auto* bar = new QTabBar(Widget());
  bar->setExpanding(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setUsesScrollButtons(true);
  bar->setDrawBase(true);
  m_Watch = std::make_unique<TTabBarWatch>(this, bar);
  m_ImageLink->OnChange = [this](System::TObject*) { UpdateTabs(); };
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  BeforeDestruction();
  // The bar is a child of the control's widget and can outlast this body, so it must stop
  // reporting to a control that is ending.
  if (QTabBar* bar = TabBar()) bar->blockSignals(true);
}

QTabBar* TPageControl::TabBar() const { return m_Watch ? m_Watch->Bar() : nullptr; }

TTabSheet* TPageControl::GetPages(int index) const {
  if (index < 0 || index >= GetPageCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Pages[static_cast<std::size_t>(index)];
}

int TPageControl::GetActivePageIndex() const {
  const auto it = std::find(m_Pages.begin(), m_Pages.end(), m_ActivePage);
  return it == m_Pages.end() ? -1 : static_cast<int>(it - m_Pages.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < GetPageCount() ? m_Pages[static_cast<std::size_t>(index)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A page that belongs elsewhere counts as none, which hides all pages here.
  if (page && page->GetPageControl() != this) page = nullptr;
  m_ActivePage = page;
  for (TTabSheet* p : m_Pages) p->SetVisible(p == page);
  if (page) page->BringToFront();
  UpdateTabs();
}

int TPageControl::GetTabCount() const {
  return static_cast<int>(std::count_if(m_Pages.begin(), m_Pages.end(), [](TTabSheet* p) { return p->GetTabVisible(); }));
}

// Counts tab down over the pages that have one: with A, a hidden B and C, tab 1 passes A, skips B
// and gives C. A negative tab, as Qt reports when no tab is current, matches nothing and gives
// null.
TTabSheet* TPageControl::PageOfTab(int tab) const {
  for (TTabSheet* p : m_Pages)
    if (p->GetTabVisible() && tab-- == 0) return p;
  return nullptr;
}

// Goes round the pages once and tries the starting page last, so a lone page can be its own next
// page; RemovePage checks for that.
TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const {
  const int count = GetPageCount();
  if (count == 0) return nullptr;
  const auto it = std::find(m_Pages.begin(), m_Pages.end(), CurPage);
  // For an unknown page the search starts one step outside: forward from count - 1 tries page 0
  // first, backward from 0 tries the last page first.
  int start = it == m_Pages.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(it - m_Pages.begin());
  int i = start;
  do {
    // count is added first so that the remainder cannot be negative: with 3 pages, back from 0
    // gives (0 + 2) % 3 = 2.
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TTabSheet* page = m_Pages[static_cast<std::size_t>(i)];
    if (!CheckTabVisible || page->GetTabVisible()) return page;
  } while (i != start);
  return nullptr;
}

void TPageControl::SetImages(Imglist::TCustomImageList* images) {
  if (!m_ImageLink->Relink(this, m_Images, images)) return;
  UpdateTabs();
}

void TPageControl::SetHotTrack(bool hotTrack) {
  m_HotTrack = hotTrack;
  if (QTabBar* bar = TabBar()) bar->setAttribute(Qt::WA_Hover, hotTrack);
}

void TPageControl::InsertPage(TTabSheet* page) {
  m_Pages.push_back(page);
  // A new page stays hidden unless no page is active; then SetActivePage shows it and rebuilds the
  // tabs.
  page->SetVisible(false);
  if (!m_ActivePage) {
    SetActivePage(page);
    return;
  }
  UpdateTabs();
  Realign();
}

void TPageControl::RemovePage(TTabSheet* page) {
  const auto it = std::find(m_Pages.begin(), m_Pages.end(), page);
  if (it == m_Pages.end()) return;
  const bool wasActive = page == m_ActivePage;
  // Searched for before the page leaves m_Pages, since the search starts from its place there.
  TTabSheet* next = wasActive ? FindNextPage(page, true, true) : nullptr;
  m_Pages.erase(it);
  // The page may be a docked control's sheet; its entry goes too, or the map would keep pointing
  // to it.
  for (auto i = m_DockSheets.begin(); i != m_DockSheets.end();)
    i = i->second == page ? m_DockSheets.erase(i) : std::next(i);
  if (GetComponentState().Contains(Classes::csDestroying)) return;
  if (wasActive) {
    SetActivePage(next != page ? next : nullptr);
    return;
  }
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  QTabBar* bar = TabBar();
  // The flag stops a second rebuild from starting inside this one, and TabChosen heeds it as well.
  if (!bar || m_UpdatingTabs) return;
  m_UpdatingTabs = true;
  // An active page that has lost its tab gives way to the next one that has a tab: of A, B and C
  // with B hidden, C follows. With no tab left, no page is active.
  if (m_ActivePage && !m_ActivePage->GetTabVisible()) {
    TTabSheet* next = FindNextPage(m_ActivePage, true, true);
    m_ActivePage = next;
    for (TTabSheet* p : m_Pages) p->SetVisible(p == next);
  }
  {
    // Removing and adding tabs changes the bar's current tab along the way, which must not pass
    // for the user's choice.
    const QSignalBlocker quiet(bar);
    while (bar->count() > 0) bar->removeTab(bar->count() - 1);
    if (m_Images) bar->setIconSize(QSize(m_Images->GetWidth(), m_Images->GetHeight()));
    for (TTabSheet* p : m_Pages) {
      if (!p->GetTabVisible()) continue;
      const QImage* image = m_Images && p->GetImageIndex() >= 0 ? m_Images->QtImage(p->GetImageIndex()) : nullptr;
      const int tab = bar->addTab(Vcl::ToQString(p->GetText()));
      if (image) bar->setTabIcon(tab, QIcon(QPixmap::fromImage(*image)));
      if (p == m_ActivePage) bar->setCurrentIndex(tab);
    }
  }
  m_UpdatingTabs = false;
  // The bar's height depends on its tabs and icons, and without tabs it takes no room, so the
  // pages are laid out again.
  Realign();
}

TRect TPageControl::GetAlignRect() const {
  const QTabBar* bar = TabBar();
  const int top = bar && bar->count() > 0 ? bar->sizeHint().height() : 0;
  // The top is cut to the client height so that the rectangle cannot turn over: a bar of 24 in a
  // client height of 10 gives a top and bottom of 10.
  return TRect(0, std::min(top, GetClientHeight()), GetClientWidth(), GetClientHeight());
}

void TPageControl::AlignControls() {
  const TRect area = GetAlignRect();
  if (QTabBar* bar = TabBar()) {
    bar->setGeometry(0, 0, GetClientWidth(), area.Top);
    bar->setVisible(area.Top > 0);
  }
  for (TTabSheet* p : m_Pages) p->SetBoundsRect(area);
  TWinControl::AlignControls();
}

void TPageControl::TabChosen(int tab) {
  if (m_UpdatingTabs) return;
  TTabSheet* page = PageOfTab(tab);
  if (!page || page == m_ActivePage) return;
  SetActivePage(page);
  // Called here and not in SetActivePage, so a page set by the program does not fire OnChange.
  Change();
}

void TPageControl::TabPressed(int tab, const TPoint& screenPos) {
  TTabSheet* page = PageOfTab(tab);
  if (!GetDockSite() || !page) return;
  for (const auto& [client, sheet] : m_DockSheets) {
    if (sheet != page || client->GetDragKind() != Controls::dkDock) continue;
    // The press fell on the tab bar and not on the client, so its point is noted before the
    // client's drag begins.
    Controls::TDragSession::NotePress(screenPos);
    const_cast<Controls::TControl*>(client)->BeginDrag(false);
    return;
  }
}

void TPageControl::Change() {
  if (OnChange) OnChange(this);
}

TTabSheet* TPageControl::DockSheetOf(const Controls::TControl* client) const {
  const auto it = m_DockSheets.find(client);
  return it == m_DockSheets.end() ? nullptr : it->second;
}

void TPageControl::DoAddDockClient(Controls::TControl* Client, const TRect&) {
  TTabSheet* sheet = DockSheetOf(Client);
  // A client docked again keeps the sheet it has; only a new one gets another.
  if (!sheet) {
    sheet = new TTabSheet(this);
    sheet->SetPageControl(this);
    m_DockSheets[Client] = sheet;
  }
  sheet->SetText(Client->GetCaption());
  sheet->SetTabVisible(Client->GetVisible());
  Client->SetParent(sheet);
  Client->SetAlign(alClient);
  // A hidden client's sheet has no tab, so it must not become the active page.
  if (Client->GetVisible()) SetActivePage(sheet);
}

void TPageControl::DoRemoveDockClient(Controls::TControl* Client) {
  TTabSheet* sheet = DockSheetOf(Client);
  if (!sheet) return;
  m_DockSheets.erase(Client);
  RemovePage(sheet);
  // A sheet that is already being destroyed must not be freed a second time.
  if (sheet->GetComponentState().Contains(Classes::csDestroying)) return;
  sheet->SetPageControl(nullptr);
  // A client that ends on its page is still a child of it: free the page later.
  if (sheet->ContainsControl(Client) && Client != sheet)
    sheet->Release();
  else
    sheet->Free();
}

void TPageControl::DockClientChanged(Controls::TControl* Client) {
  TTabSheet* sheet = DockSheetOf(Client);
  if (!sheet) return;
  sheet->SetText(Client->GetCaption());
  // Read before the change, to tell a client that has just appeared: it fills an empty place but
  // does not push out an active page.
  const bool wasTab = sheet->GetTabVisible();
  sheet->SetTabVisible(Client->GetVisible());
  if (!wasTab && Client->GetVisible() && !m_ActivePage) SetActivePage(sheet);
}

void TPageControl::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_Images) {
    // The image list is going away, so the pointer is dropped before UpdateTabs could read sizes
    // and images from it.
    m_Images = nullptr;
    UpdateTabs();
  }
}

}  // namespace Comctrls
