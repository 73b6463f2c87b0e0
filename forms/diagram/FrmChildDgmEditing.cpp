// The editing handlers bound to the screen and the actions, the two layout
// actions in the window's menu, and the one way an edit the window makes
// becomes an undo step.
#include "Dialogs.h"
#include "app/commands/AppCommand.h"
#include "app/core/UmlApp.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/NewAction.h"
#include "ui/canvas/ZelUmlScreen.h"

// Meant to run once for a window: a second call would insert the menu items again and wrap the
// mouse handler in itself. An OnMouseDown handler assigned later would replace the one set here
// and stop the noting of the order.
void TfrmChildDgm::BindEditing() {
  const struct {
    Actnlist::TAction* TfrmChildDgm::*member;
    const char* name;
    const char* caption;
    const char* hint;
    int image;
  } layouts[] = {
      {&TfrmChildDgm::actArranger, "actArranger", "ダイアグラムの自動レイアウト",
       "自動レイアウト|ダイアグラムのクラスを自動レイアウトする", 53},
      {&TfrmChildDgm::actArrangerSelected, "actArrangerSelected", "選択オブジェクトの自動レイアウト",
       "選択オブジェクトの自動レイアウト|選択したクラスを自動レイアウトする", 54},
  };
  // Before the separator and the option command that end the menu.
  Menus::TMenuItem* diagram = mamTypeList->GetItems()->GetItems(0);
  // The menu must already hold its last two entries. With 10 items the separator goes to index 8
  // and the layout commands to 9 and 10, which moves the old last two to 11 and 12.
  int at = diagram->GetCount() - 2;
  auto* separator = new Menus::TMenuItem(this);
  separator->SetCaption("-");
  diagram->Insert(at++, separator);
  for (const auto& row : layouts) {
    auto* action = TUML::NewAction(this, aclMain, row.name, row.caption, row.hint, row.image);
    action->SetCategory("EditObject");
    // Fills actArranger and actArrangerSelected through the member pointer. The bindings after the
    // loop use both, so they must stay below it.
    this->*row.member = action;
    auto* item = new Menus::TMenuItem(this);
    item->SetAction(action);
    diagram->Insert(at++, item);
  }
  using System::TObject;
  actArranger->OnExecute = [this](TObject* s) { actArrangerExecute(s); };
  actArrangerSelected->OnExecute = [this](TObject* s) { actArrangerSelectedExecute(s); };
  actArrangerSelected->OnUpdate = [this](TObject* s) { OnUpdateMultiSelect(s); };

  actSelectAll->OnExecute = [this](TObject* s) { actSelectAllExecute(s); };
  actSelectAll->OnUpdate = [this](TObject* s) { actSelectAllUpdate(s); };
  actDelete->OnExecute = [this](TObject* s) { actDeleteExecute(s); };
  actDelete->OnUpdate = [this](TObject* s) { actDeleteUpdate(s); };
  // The four actions share one handler for running and one for updating. The sender is all that is
  // passed on, so it alone can tell the handler which action it was.
  for (Actnlist::TAction* order : {actMoveMostFront, actMoveMostBack, actMoveFront, actMoveBack}) {
    order->OnExecute = [this](TObject* s) { actMoveMostFrontExecute(s); };
    order->OnUpdate = [this](TObject* s) { actMoveBackUpdate(s); };
  }
  // All six share the update check, but running is split: the four edges go to one handler and the
  // two centres to another.
  for (Actnlist::TAction* align : {actMovePositionTop, actMovePositionBottom, actMovePositionLeft,
                                   actMovePositionRight, actMovePositionHCenter, actMovePositionVCenter})
    align->OnUpdate = [this](TObject* s) { OnUpdateMultiSelect(s); };
  for (Actnlist::TAction* align : {actMovePositionTop, actMovePositionBottom, actMovePositionLeft,
                                   actMovePositionRight})
    align->OnExecute = [this](TObject* s) { actMovePositionTopExecute(s); };
  for (Actnlist::TAction* centre : {actMovePositionHCenter, actMovePositionVCenter})
    centre->OnExecute = [this](TObject* s) { actMovePositionHCenterExecute(s); };
  // Spreading has an update check of its own, separate from the one for aligning.
  for (Actnlist::TAction* spread : {actMovePositionDivH, actMovePositionDivV}) {
    spread->OnExecute = [this](TObject* s) { actMovePositionDivHExecute(s); };
    spread->OnUpdate = [this](TObject* s) { OnUpdateMultiSelect3(s); };
  }

  umsScreen->OnObjectMoved = [this](TObject* s, const TUML::CDrawObjectList& objects,
                                    const TUML::ObjectInfoList& old) { umsScreenObjectMoved(s, objects, old); };
  umsScreen->OnInnerObjectMoved = [this](TObject* s, TUML::CDrawObject* moved, int inner, const TPoint& init,
                                         int mx, int my) { umsScreenInnerObjectMoved(s, moved, inner, init, mx, my); };
  umsScreen->OnDblClick = [this](TObject* s) { umsScreenDblClick(s); };
  umsScreen->OnKeyDown = [this](TObject* s, Word& key, Classes::TShiftState shift) {
    umsScreenKeyDown(s, key, shift);
  };
  // Every press notes the order first; a handler bound before goes on
  // hearing the press.
  auto pressed = umsScreen->OnMouseDown;
  // The earlier handler is captured by value before the event is overwritten; reading the event
  // inside the lambda would find the lambda itself.
  umsScreen->OnMouseDown = [this, pressed](TObject* s, Controls::TMouseButton button, Classes::TShiftState shift,
                                           int x, int y) {
    // Written over in place: every press among thousands of objects makes
    // no text anew.
    const int count = umsScreen->GetDrawObjectCount();
    // Sized to the present count, so entries left from a longer diagram fall away. Entry i is the
    // ID of drawing object i at the moment of the press.
    _pressOrder.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) _pressOrder[static_cast<std::size_t>(i)] = umsScreen->GetDrawObject(i)->ID();
    // Called last, so the noted order is the one from before anything this handler may change.
    if (pressed) pressed(s, button, shift, x, y);
  };
}

// Only forward is run; inverse must already describe the state before it. A failed run shows a
// message, records nothing and returns false, and callers mark the diagram modified only on true.
bool TfrmChildDgm::ExecuteRecorded(TUML::CAppCommand& inverse, TUML::CAppCommand& forward) {
  if (!forward.Execute()) {
    Dialogs::ShowMessage("コマンド実行エラー");
    return false;
  }
  g_UmlApp->UndoRedoList().AddCommand(inverse, forward);
  return true;
}
