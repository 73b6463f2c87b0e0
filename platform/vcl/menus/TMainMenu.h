#pragma once
#include <functional>
#include <vector>

#include "menus/TMenu.h"

class QWidget;

namespace Menus {

// The menu of a form, shown as the bar above its client area (the form's
// Menu). Another main menu merged into it shows its top items in the bar by
// group: the merged menu's items of a GroupIndex take the place of this
// menu's items of that GroupIndex, and items of other groups come between
// the groups around them. The merged menu's shortcuts work through this one.
//
// An MDI frame merges the menu of its active child: the child's activation
// calls Merge with the child's menu, and its deactivation or end Unmerge.
class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(Classes::TComponent* AOwner) : TMenu(AOwner) {}
  ~TMainMenu() override;

  // One merged menu at a time; null takes it out again.
  void Merge(TMainMenu* Menu);
  // Takes Menu out when it is the merged one.
  void Unmerge(TMainMenu* Menu);
  TMainMenu* GetMerged() const { return m_Merged; }

  // The layer's side, for the form that shows the menu: puts the Qt actions
  // of the top items into its bar, and calls back whenever they change.
  void FillBar(QWidget* bar);
  void SetBarChanged(std::function<void()> changed) { m_BarChanged = std::move(changed); }

 protected:
  std::vector<TMenuItem*> TopItems() const override;
  void ItemsChanged() override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  TMainMenu* m_Merged = nullptr;
  // The menu this one is merged into.
  TMainMenu* m_MergedInto = nullptr;
  std::function<void()> m_BarChanged;
};

}  // namespace Menus

using Menus::TMainMenu;
