#pragma once
#include <memory>

#include "classes/NotifyEvent.h"
#include "menus/TMenu.h"

class QMenu;

namespace Menus {

// A menu that opens at a point of the screen: at a right click on a
// control whose PopupMenu it is (AutoPopup), or through Popup.
class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(Classes::TComponent* AOwner);
  ~TPopupMenu() override;

  // Fires OnPopup, shows the menu at the screen point and returns once the
  // user has chosen an item or left the menu; the chosen item's click comes
  // after, from the event loop. With a modal hook set, the hook is asked
  // instead (request mkPopupMenu): it names the item the user picks in Item,
  // or none; an item the user could not reach (hidden, disabled, or under
  // such an item) is not clicked.
  virtual void Popup(int X, int Y);
  // The control the menu last opened for.
  Classes::TComponent* GetPopupComponent() const { return m_PopupComponent; }
  void SetPopupComponent(Classes::TComponent* component);
  bool GetAutoPopup() const { return m_AutoPopup; }
  void SetAutoPopup(bool autoPopup) { m_AutoPopup = autoPopup; }

  Classes::TNotifyEvent OnPopup;

  // The layer's side: the Qt menu that shows the items.
  QMenu* QtMenu() const { return m_QtMenu.get(); }

 protected:
  virtual void DoPopup(System::TObject* Sender);
  QWidget* ItemsWidget() const override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  // Opens the submenus down to the item as a user would; false when the
  // item cannot be reached that way.
  bool OpenDownTo(TMenuItem* item);

  std::unique_ptr<QMenu> m_QtMenu;
  Classes::TComponent* m_PopupComponent = nullptr;
  bool m_AutoPopup = true;
};

}  // namespace Menus

using Menus::TPopupMenu;
