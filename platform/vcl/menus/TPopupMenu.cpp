/*
 * Shows a menu tree at a screen point, in a Qt menu or by asking the modal hook which item is
 * picked. Popup fires OnPopup first, so a handler can still change the items. Both ways then bring
 * the items up to date and end in the chosen item's QAction, whose click is posted to the event
 * loop.
 */
#include "menus/TPopupMenu.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <vector>

#include "bridge/QtApplication.h"
#include "dialogs/ModalHook.h"

namespace Menus {

TPopupMenu::TPopupMenu(Classes::TComponent* AOwner)
    : TMenu(AOwner), m_QtMenu((Vcl::EnsureQtApplication(), std::make_unique<QMenu>())) {
  QObject::connect(m_QtMenu.get(), &QMenu::aboutToShow, m_QtMenu.get(), [this] { GetItems()->PrepareToShow(); });
}

TPopupMenu::~TPopupMenu() {
  // The items leave the Qt menu before it goes.
  BeforeDestruction();
  // Withdraws the free notification, so the component keeps no pointer to this menu.
  SetPopupComponent(nullptr);
}

QWidget* TPopupMenu::ItemsWidget() const { return m_QtMenu.get(); }

void TPopupMenu::SetPopupComponent(Classes::TComponent* component) {
  if (component == m_PopupComponent) return;
  if (m_PopupComponent) m_PopupComponent->RemoveFreeNotification(this);
  m_PopupComponent = component;
  if (component) component->FreeNotification(this);
}

void TPopupMenu::DoPopup(System::TObject* Sender) {
  if (OnPopup) OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y) {
  // Handlers and the hook may free this menu, so the token is tested after each before a member is
  // used.
  const auto life = LifeToken();
  DoPopup(this);
  if (life.expired()) return;
  if (!Vcl::HasModalHook()) {
    m_QtMenu->exec(QPoint(X, Y));
    return;
  }
  // No Qt menu opens on this path to send aboutToShow.
  GetItems()->PrepareToShow();
  Vcl::TModalRequest request;
  request.Kind = Vcl::TModalRequest::mkPopupMenu;
  request.Source = this;
  request.X = X;
  request.Y = Y;
  Vcl::AskModalHook(request);
  if (life.expired()) return;
  auto* item = dynamic_cast<TMenuItem*>(request.Item);
  if (item && OpenDownTo(item)) item->QtAction()->trigger();
}

// Climbs from the item to the top; meeting a null parent first means it belongs elsewhere. Each
// submenu is prepared before the next step is tested, since its update may disable or hide that
// step. An item with sub-items is no command, so it gives false.
bool TPopupMenu::OpenDownTo(TMenuItem* item) {
  std::vector<TMenuItem*> path;
  for (TMenuItem* step = item; step != GetItems(); step = step->GetParent()) {
    if (!step) return false;
    path.insert(path.begin(), step);
  }
  for (TMenuItem* step : path) {
    if (!step->GetVisible() || !step->GetEnabled() || step->IsLine()) return false;
    if (step != item) step->PrepareToShow();
  }
  return item->GetCount() == 0;
}

void TPopupMenu::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_PopupComponent) m_PopupComponent = nullptr;
}

}  // namespace Menus
