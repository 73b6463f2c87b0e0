/*
 * Keeps a tree of menu entries in step with the Qt actions and submenus that show them. Setters
 * return early on an unchanged value, store the new one and pass it on to the QAction, so the
 * fields here are the truth and Qt holds a copy. Structural changes go through Insert and Delete,
 * which keep m_Items, m_Parent and the Qt container in the same order and end in ItemsChanged.
 * Shown captions come from the parent, which works out accelerators for its sub-items together. A
 * Qt trigger is posted to the event loop and reaches Click there, which runs OnClick or the
 * action.
 */
#include "menus/TMenuItem.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

#include <algorithm>

#include "actnlist/TActionLink.h"
#include "actnlist/TCustomAction.h"
#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "controls/HintText.h"
#include "forms/TApplication.h"
#include "imglist/TCustomImageList.h"
#include "menus/EMenuError.h"
#include "menus/MenuHotkeys.h"
#include "menus/ShortCuts.h"
#include "menus/TMenu.h"

namespace Menus {
namespace {

// A menu item's hold on its action: the item follows each property while
// it still shows the action's value.
class TMenuActionLink : public Actnlist::TActionLink {
 public:
  explicit TMenuActionLink(TMenuItem* client) : m_Client(client) {}

  // The test reads the value the action still holds, so it works when the link is told before the
  // action stores the new one. If the action says "Open" and the item was renamed "Open file", the
  // two differ and the item keeps its own caption. The other setters here follow the same rule.
  void SetCaption(const AnsiString& Value) override {
    if (m_Client->GetCaption() == Action()->GetCaption()) m_Client->SetCaption(Value);
  }
  void SetChecked(bool Value) override {
    if (m_Client->GetChecked() == Action()->GetChecked()) m_Client->SetChecked(Value);
  }
  void SetEnabled(bool Value) override {
    if (m_Client->GetEnabled() == Action()->GetEnabled()) m_Client->SetEnabled(Value);
  }
  // An item that is not a radio item keeps its group index, just as ActionChange leaves it alone.
  void SetGroupIndex(int Value) override {
    if (m_Client->GetRadioItem() && m_Client->GetGroupIndex() == Action()->GetGroupIndex())
      m_Client->SetGroupIndex(Value);
  }
  void SetHint(const AnsiString& Value) override {
    if (m_Client->GetHint() == Action()->GetHint()) m_Client->SetHint(Value);
  }
  void SetImageIndex(int Value) override {
    if (m_Client->GetImageIndex() == Action()->GetImageIndex()) m_Client->SetImageIndex(Value);
  }
  void SetShortCut(Classes::TShortCut Value) override {
    if (m_Client->GetShortCut() == Action()->GetShortCut()) m_Client->SetShortCut(Value);
  }
  void SetVisible(bool Value) override {
    if (m_Client->GetVisible() == Action()->GetVisible()) m_Client->SetVisible(Value);
  }

 private:
  // Only actions with these properties tell of them.
  Actnlist::TCustomAction* Action() const { return static_cast<Actnlist::TCustomAction*>(GetAction()); }

  // Not owned: the item owns this link through m_ActionLink.
  TMenuItem* m_Client;
};

const AnsiString kLine("-");

}  // namespace

TMenuItem::TMenuItem(Classes::TComponent* AOwner) : TComponent(AOwner) {
  // Must come before the QAction below is made.
  Vcl::EnsureQtApplication();
  m_QtAction = std::make_unique<QAction>();
  // The QAction is also the connection's context, so the lambda and its captured pointer go when
  // the item's action goes.
  QObject::connect(m_QtAction.get(), &QAction::triggered, m_QtAction.get(), [this] { Triggered(); });
  // The highlighted item's long hint is the status text.
  QObject::connect(m_QtAction.get(), &QAction::hovered, m_QtAction.get(),
                   [this] { Vcl::CallGuarded([this] { Forms::Application->SetHint(Controls::GetLongHint(m_Hint)); }); });
}

// Called in this body, while virtual calls still reach TMenuItem's overrides and the members still
// exist.
TMenuItem::~TMenuItem() { BeforeDestruction(); }

// The loop ends because each freed sub-item takes itself out of m_Items through its own
// m_Parent->Remove(this). Without that step back() would return the same item again.
void TMenuItem::Dismantle() {
  while (!m_Items.empty()) m_Items.back()->Free();
  // Delete needs this item's QAction to take it out of the Qt container, so the item leaves while
  // m_QtAction is alive. Delete also nulls m_Parent.
  if (m_Parent) m_Parent->Remove(this);
  TComponent::Dismantle();
}

// Looks at the caption as set, not as shown, and wants exactly "-".
bool TMenuItem::IsLine() const { return m_Caption == kLine; }

void TMenuItem::SetCaption(const AnsiString& caption) {
  if (caption == m_Caption) return;
  m_Caption = caption;
  m_QtAction->setSeparator(IsLine());
  // One new caption can change which accelerators the siblings get, so the parent works out all of
  // them and updates the texts that differ.
  if (m_Parent && m_Parent->AutoHotkeysOn()) {
    m_Parent->RethinkHotkeys();
  } else {
    m_ShownCaption = caption;
    UpdateText();
  }
}

void TMenuItem::UpdateText() {
  // A separator's text would show beside its line.
  if (IsLine()) {
    m_QtAction->setText(QString());
    return;
  }
  // A caption "Open" whose shortcut reads "Ctrl+O" becomes "Open", a tab, "Ctrl+O".
  QString text = Vcl::ToQString(m_ShownCaption);
  // The menu shows what follows a tab as the item's key.
  if (m_ShortCut != 0) text += QLatin1Char('\t') + Vcl::ToQString(ShortCutToText(m_ShortCut));
  m_QtAction->setText(text);
}

// Unchecking does not touch the siblings, so the SetChecked(false) calls from TurnSiblingsOff go
// no further.
void TMenuItem::SetChecked(bool checked) {
  if (checked == m_Checked) return;
  m_Checked = checked;
  UpdateChecks();
  if (checked && m_RadioItem) TurnSiblingsOff();
}

void TMenuItem::UpdateChecks() {
  // Only a checked item shows a mark, as in the VCL.
  m_QtAction->setCheckable(m_Checked);
  // Follows setCheckable because Qt shows a checked state on a checkable action.
  m_QtAction->setChecked(m_Checked);
}

// With A and B in group 1 and C in group 2, all radio items, checking B unchecks A and leaves C.
void TMenuItem::TurnSiblingsOff() {
  if (!m_Parent) return;
  for (TMenuItem* item : m_Parent->m_Items)
    if (item != this && item->m_RadioItem && item->m_GroupIndex == m_GroupIndex) item->SetChecked(false);
}

void TMenuItem::SetRadioItem(bool radio) {
  if (radio == m_RadioItem) return;
  m_RadioItem = radio;
  // An exclusive group is what makes Qt draw a bullet instead of a tick.
  if (radio && !m_RadioLook) m_RadioLook = new QActionGroup(m_QtAction.get());
  // The group holds this one action, so it affects the look alone; TurnSiblingsOff does the
  // excluding. The QAction is the group's Qt parent and frees it.
  m_QtAction->setActionGroup(radio ? m_RadioLook : nullptr);
  // An item already checked when it becomes a radio item claims its group at once.
  if (m_Checked && radio) TurnSiblingsOff();
}

void TMenuItem::SetGroupIndex(int index) {
  if (index == m_GroupIndex) return;
  // Comes before the assignment, so a refused index leaves the item as it was.
  if (m_Parent) m_Parent->VerifyGroupIndex(m_Parent->IndexOf(this), index);
  // Needed for lowering the index, since VerifyGroupIndex just raises.
  m_GroupIndex = index;
  if (m_Checked && m_RadioItem) TurnSiblingsOff();
  if (m_Parent) m_Parent->ItemsChanged();
}

// Keeps group indexes from falling along the list. With 0, 1, 1, 3, giving position 1 the value 2
// yields 0, 2, 2, 3; giving position 3 the value 0 throws because of the 1 before it. Earlier
// items are tested first, so a throw comes before any item is raised.
void TMenuItem::VerifyGroupIndex(int position, int value) {
  for (int i = 0; i < GetCount(); ++i) {
    TMenuItem* item = m_Items[static_cast<std::size_t>(i)];
    if (i < position) {
      if (item->m_GroupIndex > value) throw EMenuError("GroupIndex cannot be less than a previous menu item's GroupIndex");
    } else if (item->m_GroupIndex < value) {
      item->m_GroupIndex = value;
    }
  }
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == m_Enabled) return;
  m_Enabled = enabled;
  m_QtAction->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == m_Visible) return;
  m_Visible = visible;
  m_QtAction->setVisible(visible);
}

void TMenuItem::SetHint(const AnsiString& hint) {
  if (hint == m_Hint) return;
  m_Hint = hint;
  m_QtAction->setStatusTip(Vcl::ToQString(Controls::GetLongHint(hint)));
}

void TMenuItem::SetImageIndex(int index) {
  if (index == m_ImageIndex) return;
  m_ImageIndex = index;
  UpdateIcon();
}

// The images belong to the menu at the top of the tree, so the result depends on where the item
// sits. An item with no menu, no image list or a negative index loses its icon.
void TMenuItem::UpdateIcon() {
  const TMenu* menu = GetParentMenu();
  const Imglist::TCustomImageList* images = menu ? menu->GetImages() : nullptr;
  const QImage* image = images && m_ImageIndex >= 0 ? images->QtImage(m_ImageIndex) : nullptr;
  if (image)
    m_QtAction->setIcon(QIcon(QPixmap::fromImage(*image)));
  else if (!m_QtAction->icon().isNull())
    m_QtAction->setIcon(QIcon());
}

void TMenuItem::SetShortCut(Classes::TShortCut shortCut) {
  if (shortCut == m_ShortCut) return;
  m_ShortCut = shortCut;
  UpdateText();
}

void TMenuItem::SetAutoHotkeys(TMenuItemAutoFlag flag) {
  if (flag == m_AutoHotkeys) return;
  m_AutoHotkeys = flag;
  RethinkHotkeys();
}

// The nearest item with a flag other than maParent decides, starting with this one; failing that,
// the menu's flag does. A maManual submenu in a maAutomatic menu therefore gives its sub-items no
// accelerators. A tree without a menu counts as off.
bool TMenuItem::AutoHotkeysOn() const {
  for (const TMenuItem* item = this; item; item = item->m_Parent) {
    if (item->m_AutoHotkeys != maParent) return item->m_AutoHotkeys == maAutomatic;
    if (item->m_Menu) return item->m_Menu->GetAutoHotkeys() == maAutomatic;
  }
  return false;
}

// Starts from the captions as set, so accelerators given earlier do not pile up, and with the
// feature off it restores the plain captions. Results are matched to items by position, so
// WithAutoHotkeys must return one caption per item in the same order.
void TMenuItem::RethinkHotkeys() {
  std::vector<AnsiString> captions;
  captions.reserve(m_Items.size());
  for (const TMenuItem* item : m_Items) captions.push_back(item->m_Caption);
  if (AutoHotkeysOn()) captions = WithAutoHotkeys(captions);
  for (std::size_t i = 0; i < m_Items.size(); ++i) {
    TMenuItem* item = m_Items[i];
    if (item->m_ShownCaption == captions[i]) continue;
    item->m_ShownCaption = captions[i];
    item->UpdateText();
  }
}

Actnlist::TBasicAction* TMenuItem::GetAction() const { return m_ActionLink ? m_ActionLink->GetAction() : nullptr; }

void TMenuItem::SetAction(Actnlist::TBasicAction* action) {
  if (!action) {
    // The item keeps the properties it has.
    m_ActionLink.reset();
    return;
  }
  if (!m_ActionLink) m_ActionLink = std::make_unique<TMenuActionLink>(this);
  m_ActionLink->SetAction(action);
  // A plain TBasicAction is linked for updating and executing, but has no properties to copy.
  if (auto* custom = dynamic_cast<Actnlist::TCustomAction*>(action)) ActionChange(custom);
}

void TMenuItem::ActionChange(Actnlist::TCustomAction* action) {
  SetCaption(action->GetCaption());
  SetChecked(action->GetChecked());
  SetEnabled(action->GetEnabled());
  SetHint(action->GetHint());
  if (m_RadioItem) SetGroupIndex(action->GetGroupIndex());
  SetImageIndex(action->GetImageIndex());
  SetShortCut(action->GetShortCut());
  SetVisible(action->GetVisible());
}

TMenuItem* TMenuItem::GetItems(int index) const {
  if (index < 0 || index >= GetCount()) throw EMenuError("Menu index out of range");
  return m_Items[static_cast<std::size_t>(index)];
}

int TMenuItem::GetMenuIndex() const { return m_Parent ? m_Parent->IndexOf(this) : -1; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto it = std::find(m_Items.begin(), m_Items.end(), item);
  return it == m_Items.end() ? -1 : static_cast<int>(it - m_Items.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (item->m_Parent || item->m_Menu) throw EMenuError("Menu inserted twice");
  // Refuses this item itself and its ancestors. A cycle would keep the walks up m_Parent from
  // ending.
  for (const TMenuItem* above = this; above; above = above->m_Parent)
    if (above == item) throw EMenuError("Menu inserted twice");
  if (index < 0 || index > GetCount()) throw EMenuError("Menu index out of range");
  // The item takes at least the group of the one before it: group 0 put after group 2 becomes 2.
  // The next call then raises the later siblings.
  if (index > 0) item->m_GroupIndex = std::max(item->m_GroupIndex, m_Items[static_cast<std::size_t>(index - 1)]->m_GroupIndex);
  VerifyGroupIndex(index, item->m_GroupIndex);
  m_Items.insert(m_Items.begin() + index, item);
  // Set before the calls below, which find the menu and its settings by way of the parent.
  item->m_Parent = this;
  if (QWidget* container = ChildContainer()) {
    // The item is already in m_Items, so its successor is at index + 1: X put at 1 in A, B gives
    // A, X, B, and B is the action to insert before. Null appends.
    QAction* before = index + 1 < GetCount() ? m_Items[static_cast<std::size_t>(index + 1)]->QtAction() : nullptr;
    container->insertAction(before, item->QtAction());
  }
  // An item may still show an accelerator from an earlier menu. With automatic accelerators on,
  // ItemsChanged sorts this out instead.
  if (!AutoHotkeysOn() && item->m_ShownCaption != item->m_Caption) {
    item->m_ShownCaption = item->m_Caption;
    item->UpdateText();
  }
  // The pictures of the menu it joins.
  item->UpdateIcon();
  ItemsChanged();
}

// The item is detached, not freed. GetItems throws on a bad index before anything changes.
void TMenuItem::Delete(int index) {
  TMenuItem* item = GetItems(index);
  m_Items.erase(m_Items.begin() + index);
  item->m_Parent = nullptr;
  if (QWidget* container = ChildContainer()) container->removeAction(item->QtAction());
  ItemsChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) throw EMenuError("Sub-menu is not in menu");
  Delete(index);
}

void TMenuItem::Clear() {
  while (!m_Items.empty()) m_Items.back()->Free();
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->m_Parent) item = item->m_Parent;
  return item->m_Menu;
}

// The submenu is made on first need. Its aboutToShow signal runs PrepareToShow, and hiding it
// clears the status hint.
QWidget* TMenuItem::ChildContainer() {
  if (m_Menu) return m_Menu->ItemsWidget();
  if (!m_SubMenu) {
    m_SubMenu = std::make_unique<QMenu>();
    QObject::connect(m_SubMenu.get(), &QMenu::aboutToShow, m_SubMenu.get(), [this] { PrepareToShow(); });
    QObject::connect(m_SubMenu.get(), &QMenu::aboutToHide, m_SubMenu.get(),
                     [] { Vcl::CallGuarded([] { Forms::Application->SetHint(AnsiString()); }); });
  }
  return m_SubMenu.get();
}

QMenu* TMenuItem::QtSubMenu() {
  if (m_Menu) return nullptr;
  ChildContainer();
  return m_SubMenu.get();
}

// Insert has called ChildContainer by now, so m_SubMenu exists whenever a submenu item has
// sub-items.
void TMenuItem::ItemsChanged() {
  // An item with sub-items opens them; one without is a command again.
  if (!m_Menu) m_QtAction->setMenu(m_Items.empty() ? nullptr : m_SubMenu.get());
  if (AutoHotkeysOn()) RethinkHotkeys();
  // Reached on a menu's top item; a change deeper down is not passed up from here.
  if (m_Menu) m_Menu->ItemsChanged();
}

// Actions go first, because their updates may change captions and image indexes that the next two
// steps use.
void TMenuItem::PrepareToShow() {
  InitiateActions();
  for (TMenuItem* item : m_Items) item->UpdateIcon();
  if (AutoHotkeysOn()) RethinkHotkeys();
}

void TMenuItem::InitiateAction() {
  if (m_ActionLink) m_ActionLink->Update();
}

void TMenuItem::InitiateActions() {
  // An update may change the items; walk a copy.
  const std::vector<TMenuItem*> items = m_Items;
  // The pointer is looked up before use, so an item removed or freed by an earlier update is
  // skipped without being touched.
  for (TMenuItem* item : items)
    if (std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end()) item->InitiateAction();
}

void TMenuItem::Triggered() {
  // Qt toggles a checkable action before it reports the trigger, so m_Checked is written back.
  UpdateChecks();
  // The item may be freed before the event loop gets here; the life token tells.
  Vcl::PostToEventLoop([this, life = LifeToken()] {
    if (!life.expired()) Click();
  });
}

void TMenuItem::Click() {
  // Tested when the click runs, so an item disabled after the trigger does nothing.
  if (!m_Enabled) return;
  if (OnClick)
    OnClick(this);
  else if (GetAction())
    m_ActionLink->Execute(this);
}

}  // namespace Menus
