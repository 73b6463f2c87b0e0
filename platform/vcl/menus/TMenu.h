#pragma once
#include <vector>

#include "classes/TComponent.h"
#include "classes/TShortCut.h"
#include "menus/TMenuItem.h"

class QWidget;

namespace Imglist {
class TCustomImageList;
}

namespace Menus {

// A tree of menu items under one top item (Items), which the menu owns and
// frees, and with it every item of the tree.
class TMenu : public Classes::TComponent {
 public:
  explicit TMenu(Classes::TComponent* AOwner);
  ~TMenu() override;

  TMenuItem* GetItems() const { return m_Items; }
  // The pictures of the items' ImageIndex; not owned.
  Imglist::TCustomImageList* GetImages() const { return m_Images; }
  void SetImages(Imglist::TCustomImageList* images);
  TMenuAutoFlag GetAutoHotkeys() const { return m_AutoHotkeys; }
  void SetAutoHotkeys(TMenuAutoFlag flag);

  // The items, at any depth, that have this shortcut, in menu order: the
  // actions of each and of the items above it are updated, as when the user
  // opens them, and the first item whose path is all enabled is clicked.
  // True when one was.
  bool IsShortCut(Classes::TShortCut ShortCut);

 protected:
  // The top items as the menu shows them.
  virtual std::vector<TMenuItem*> TopItems() const;
  // The widget the top items' Qt actions go into; null when the menu places
  // them itself.
  virtual QWidget* ItemsWidget() const { return nullptr; }
  // Items were added to or taken from the top, or regrouped.
  virtual void ItemsChanged() {}
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  friend class TMenuItem;
  // The items with the shortcut, depth first in menu order.
  static void FindShortCuts(const std::vector<TMenuItem*>& items, Classes::TShortCut ShortCut,
                            std::vector<TMenuItem*>& found);
  static void ForEachItem(TMenuItem* item, void (*visit)(TMenuItem*));

  TMenuItem* m_Items;
  Imglist::TCustomImageList* m_Images = nullptr;
  TMenuAutoFlag m_AutoHotkeys = maAutomatic;
};

}  // namespace Menus

using Menus::TMenu;
