/*
 * Keeps a list of tab texts and a Qt tab bar in step, index for index. Insertions, deletions and a
 * tab chosen by the program reach the bar with its signals blocked; the user's input goes to the
 * bar through WidgetEvent, and the currentChanged signal that follows runs Change and so OnChange.
 * Icons go by position, so they are set again after an insertion or deletion, and when the image
 * list changes or goes.
 */
#include "comctrls/TTabControl.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <vector>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtInput.h"
#include "bridge/QtText.h"
#include "bridge/WidgetEventSink.h"
#include "classes/TStrings.h"
#include "imglist/TCustomImageList.h"

namespace Comctrls {
namespace {

// A tab bar that also draws its tabs as buttons, raised or flat, the
// selected one pressed.
class TTabBarWidget : public QTabBar {
 public:
  TTabStyle style = tsTabs;

 protected:
  // The program sizes the control from its font's character height, as the
  // native tabs need; Qt's tabs reckon with the whole line spacing and
  // would reach below the control, cutting their labels. They fit it.
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    // A hint of 24 in a control 21 high becomes 21; a height of zero sets no limit, or the tabs
    // would vanish.
    if (height() > 0) size.setHeight(std::min(size.height(), height()));
    return size;
  }
  void paintEvent(QPaintEvent* event) override {
    if (style == tsTabs) {
      QTabBar::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab tab;
      initStyleOption(&tab, i);
      const bool selected = i == currentIndex();
      // Raised style gives each tab a button panel; the flat one gives it to the selected tab
      // alone, and the rest show just their labels.
      if (style == tsButtons || selected) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = tab.rect.adjusted(1, 1, -1, -1);
        button.state |= selected ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, button);
      }
      painter.drawControl(QStyle::CE_TabBarTabLabel, tab);
    }
  }
};

}  // namespace

// The tabs' texts, each with an object, kept beside the tab bar's tabs.
class TTabControl::TTabStrings : public Classes::TStrings {
 public:
  explicit TTabStrings(TTabControl* control) : m_Control(control) {}

  AnsiString Get(int Index) const override {
    Check(Index, GetCount());
    return m_Items[static_cast<std::size_t>(Index)].text;
  }
  int GetCount() const override { return static_cast<int>(m_Items.size()); }
  System::TObject* GetObject(int Index) const override {
    Check(Index, GetCount());
    return m_Items[static_cast<std::size_t>(Index)].object;
  }
  void Put(int Index, const AnsiString& S) override {
    Check(Index, GetCount());
    m_Items[static_cast<std::size_t>(Index)].text = S;
    if (QTabBar* bar = m_Control->TabBar()) bar->setTabText(Index, Vcl::ToQString(S));
  }
  void PutObject(int Index, System::TObject* AObject) override {
    Check(Index, GetCount());
    m_Items[static_cast<std::size_t>(Index)].object = AObject;
  }
  void Insert(int Index, const AnsiString& S) override {
    // One more than the count, since an insertion may also append: with 3 items, 0 to 3 are valid.
    Check(Index, GetCount() + 1);
    m_Items.insert(m_Items.begin() + Index, TItem{S, nullptr});
    if (QTabBar* bar = m_Control->TabBar()) {
      // Qt makes the first tab inserted the current one and signals it, which would reach OnChange
      // as if the user had chosen.
      const QSignalBlocker blocker(bar);
      bar->insertTab(Index, Vcl::ToQString(S));
    }
    // The tabs after the new one moved up by one, so their icons no longer match their positions.
    m_Control->UpdateImages();
  }
  void Delete(int Index) override {
    Check(Index, GetCount());
    m_Items.erase(m_Items.begin() + Index);
    if (QTabBar* bar = m_Control->TabBar()) {
      // Removing the current tab makes Qt select another and signal that.
      const QSignalBlocker blocker(bar);
      bar->removeTab(Index);
    }
    m_Control->UpdateImages();
  }
  // Goes from the last tab down, so no remaining tab changes its index, and list and bar agree
  // after each step.
  void Clear() override {
    while (GetCount() > 0) Delete(GetCount() - 1);
  }

 private:
  struct TItem {
    AnsiString text;
    System::TObject* object;
  };
  void Check(int index, int count) const {
    if (index < 0 || index >= count) IndexError(index);
  }

  TTabControl* m_Control;
  std::vector<TItem> m_Items;
};

TTabControl::TTabControl(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<TTabBarWidget>()),
      m_Tabs(std::make_unique<TTabStrings>(this)),
      m_ImageLink(std::make_unique<Imglist::TChangeLink>()) {
  QTabBar* bar = TabBar();
  // Tabs keep their own width from the left, and show their whole caption.
  bar->setExpanding(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setUsesScrollButtons(true);
  bar->setDrawBase(true);
  // The program's own changes block the bar's signals, so Change runs for the user's choice. A new
  // path that changes the current tab needs a QSignalBlocker too.
  QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int) { Vcl::CallGuarded([this] { Change(); }); });
  m_ImageLink->OnChange = [this](System::TObject*) { UpdateImages(); };
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TTabControl::~TTabControl() {
  // The connected lambda holds this; a late currentChanged must not call Change while the control
  // is being taken apart.
  if (TabBar()) TabBar()->blockSignals(true);
}

// The cast rests on the constructor having made the widget a TTabBarWidget. Callers check for null
// before using the bar.
QTabBar* TTabControl::TabBar() const { return static_cast<QTabBar*>(Widget()); }

Classes::TStrings* TTabControl::GetTabs() const { return m_Tabs.get(); }

void TTabControl::SetTabs(Classes::TStrings* tabs) { m_Tabs->Assign(tabs); }

int TTabControl::GetTabIndex() const { return TabBar() ? TabBar()->currentIndex() : -1; }

void TTabControl::SetTabIndex(int index) {
  QTabBar* bar = TabBar();
  if (!bar) return;
  // An index of -1 is refused as well, so the selection can't be cleared this way.
  if (index < 0 || index >= bar->count()) return;
  const QSignalBlocker blocker(bar);
  bar->setCurrentIndex(index);
}

void TTabControl::SetStyle(TTabStyle style) {
  m_Style = style;
  if (auto* bar = static_cast<TTabBarWidget*>(TabBar())) {
    bar->style = style;
    // The base line belongs under real tabs only; buttons stand without it.
    bar->setDrawBase(style == tsTabs);
    bar->update();
  }
}

void TTabControl::SetImages(Imglist::TCustomImageList* images) {
  if (!m_ImageLink->Relink(this, m_Images, images)) return;
  UpdateImages();
}

void TTabControl::UpdateImages() {
  QTabBar* bar = TabBar();
  if (!bar) return;
  if (m_Images) bar->setIconSize(QSize(m_Images->GetWidth(), m_Images->GetHeight()));
  for (int i = 0; i < bar->count(); ++i) {
    // Without an image the tab gets an empty icon, which also clears an old picture once the list
    // is gone. The pixmap is a copy, so a change in the list shows only after another pass here.
    const QImage* image = m_Images ? m_Images->QtImage(i) : nullptr;
    bar->setTabIcon(i, image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
  }
}

bool TTabControl::WidgetEvent(QWidget* widget, QEvent* event) {
  // Taken before the base class runs, because a handler called there may destroy the control. Once
  // the token has expired no member may be touched, and the event counts as handled.
  const auto life = LifeToken();
  if (TWinControl::WidgetEvent(widget, event) || life.expired()) return true;
  if (!Vcl::IsUserInput(*event)) return false;
  // A click changes the tab, whose handler may end the control.
  Vcl::HandleInWidget(widget, event);
  // Nothing of the control is used after the widget has handled the input, since the control may
  // no longer exist.
  return true;
}

int TTabControl::IndexOfTabAt(int X, int Y) const { return TabBar() ? TabBar()->tabAt(QPoint(X, Y)) : -1; }

void TTabControl::Change() {
  if (OnChange) OnChange(this);
}

void TTabControl::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_Images) {
    // Cleared first, so that UpdateImages empties the icons instead of reading the list that is
    // going away.
    m_Images = nullptr;
    UpdateImages();
  }
}

}  // namespace Comctrls
