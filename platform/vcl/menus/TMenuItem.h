#pragma once
#include <memory>
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"
#include "classes/TShortCut.h"
#include "system/AnsiString.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace Actnlist {
class TActionLink;
class TBasicAction;
class TCustomAction;
}

namespace Menus {

class TMenu;

// Whether captions without a "&" get an accelerator of their own: for the
// items of a menu, or for the sub-items of an item (maParent: as its parent).
enum TMenuItemAutoFlag { maAutomatic, maManual, maParent };
using TMenuAutoFlag = TMenuItemAutoFlag;

// One entry of a menu, and the sub-items it opens. A caption of "-" makes a
// separator; "&" marks the accelerator. An item frees its sub-items with
// itself, whoever owns them; Delete and Remove only take an item out.
//
// A click (from the menu, the keyboard or a popup's modal hook) runs after
// the menu has closed, once the event is over: OnClick when set, else the
// action. A shortcut of the form runs Click at once.
class TMenuItem : public Classes::TComponent {
 public:
  explicit TMenuItem(Classes::TComponent* AOwner);
  ~TMenuItem() override;

  AnsiString GetCaption() const { return m_Caption; }
  void SetCaption(const AnsiString& caption);
  bool IsLine() const;
  bool GetChecked() const { return m_Checked; }
  // Checking a radio item unchecks the radio items of its group beside it.
  void SetChecked(bool checked);
  bool GetRadioItem() const { return m_RadioItem; }
  void SetRadioItem(bool radio);
  // Groups of radio items, and of the top items when menus merge. Never
  // below an earlier sibling's (EMenuError); later siblings are raised to it.
  int GetGroupIndex() const { return m_GroupIndex; }
  void SetGroupIndex(int index);
  bool GetEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool GetVisible() const { return m_Visible; }
  void SetVisible(bool visible);
  // "short|long": the long part is the status text.
  AnsiString GetHint() const { return m_Hint; }
  void SetHint(const AnsiString& hint);
  // An image of the menu's Images; -1 for none.
  int GetImageIndex() const { return m_ImageIndex; }
  void SetImageIndex(int index);
  // Shown beside the caption; the form runs the item on it.
  Classes::TShortCut GetShortCut() const { return m_ShortCut; }
  void SetShortCut(Classes::TShortCut shortCut);
  TMenuItemAutoFlag GetAutoHotkeys() const { return m_AutoHotkeys; }
  void SetAutoHotkeys(TMenuItemAutoFlag flag);
  // The item takes the action's properties now and follows its changes.
  Actnlist::TBasicAction* GetAction() const;
  void SetAction(Actnlist::TBasicAction* action);

  int GetCount() const { return static_cast<int>(m_Items.size()); }
  // 0-based; an index out of range throws EMenuError.
  TMenuItem* GetItems(int index) const;
  TMenuItem* GetParent() const { return m_Parent; }
  int GetMenuIndex() const;
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item) { Insert(GetCount(), item); }
  // An item that has a parent already, or contains this one, throws EMenuError.
  void Insert(int index, TMenuItem* item);
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Frees the sub-items.
  void Clear();
  // The menu the item belongs to; null when none.
  TMenu* GetParentMenu() const;

  // Runs the item when it is enabled: OnClick when set, else the action.
  virtual void Click();
  // Updates the item's action.
  void InitiateAction();
  // Updates the sub-items' actions, as before they show.
  void InitiateActions();

  Classes::TNotifyEvent OnClick;

  // The layer's side: the Qt action that shows the item, and the menu its
  // sub-items show in (made now when it is not yet; null for a menu's top).
  QAction* QtAction() const { return m_QtAction.get(); }
  QMenu* QtSubMenu();
  // The sub-items are about to show: their actions, pictures and
  // accelerators are brought up to date.
  void PrepareToShow();

 protected:
  // Frees the sub-items and leaves the parent.
  void Dismantle() override;

 private:
  friend class TMenu;
  void ActionChange(Actnlist::TCustomAction* action);
  // Raises the items from Position on to Value; EMenuError when an earlier one is above it.
  void VerifyGroupIndex(int position, int value);
  void TurnSiblingsOff();
  // The widget the sub-items' Qt actions go into; null when the menu
  // places them (a main menu's top items).
  QWidget* ChildContainer();
  void ItemsChanged();
  bool AutoHotkeysOn() const;
  void RethinkHotkeys();
  void UpdateText();
  void UpdateChecks();
  void UpdateIcon();
  // Qt ran the action: put back what Qt changed, click later.
  void Triggered();

  std::unique_ptr<QAction> m_QtAction;
  std::unique_ptr<QMenu> m_SubMenu;
  QActionGroup* m_RadioLook = nullptr;
  std::unique_ptr<Actnlist::TActionLink> m_ActionLink;
  // Set on the top item of a menu only.
  TMenu* m_Menu = nullptr;
  TMenuItem* m_Parent = nullptr;
  std::vector<TMenuItem*> m_Items;
  AnsiString m_Caption;
  // The caption as shown, with an accelerator the menu gave it.
  AnsiString m_ShownCaption;
  bool m_Checked = false;
  bool m_RadioItem = false;
  int m_GroupIndex = 0;
  bool m_Enabled = true;
  bool m_Visible = true;
  AnsiString m_Hint;
  int m_ImageIndex = -1;
  Classes::TShortCut m_ShortCut = 0;
  TMenuItemAutoFlag m_AutoHotkeys = maParent;
};

}  // namespace Menus

using Menus::maAutomatic;
using Menus::maManual;
using Menus::maParent;
using Menus::TMenuAutoFlag;
using Menus::TMenuItem;
using Menus::TMenuItemAutoFlag;
