// Tool sets: which new-object tools the top tool bar shows.
#include "forms/diagram/FrmChildDgm.h"

#include "base/log/ZelGuard.h"

// Shows every tool in its list, then hides those the chosen set does not want and marks that set's
// action. Starting from all visible makes the result independent of the set shown before. The
// handlers below differ only in the name they pass. A name without a row leaves all the listed
// tools visible and the check marks unchanged.
void TfrmChildDgm::SetToolSet(AnsiString typeName) {
  // Any tool that a set hides must also stand here, or it would stay hidden after a switch to
  // another set. Memo, text area and line are absent, so no set changes their visibility.
  Actnlist::TAction* const all[] = {actNewClass,   actNewPackage,  actNewActivity,  actNewStart,
                                    actNewEnd,     actNewSyncBarV, actNewSyncBarH,  actNewSendSig,
                                    actNewRecvSig, actNewDecision, actNewClassObject, actNewSwimlane,
                                    actNewService, actNewActorBox, actNewActor};
  for (Actnlist::TAction* action : all) action->SetVisible(true);
  struct ToolSet {
    const char* typeName;
    Actnlist::TAction* chosen;
    std::initializer_list<Actnlist::TAction*> hidden;
  };
  // Each row lists what to hide, not what to show: of the 15 tools above, the use case row hides
  // 12, which leaves service, actor box and actor.
  const ToolSet sets[] = {
      {"CUmlUseCaseDgm", actToolSetUseCaseDgm,
       {actNewClass, actNewPackage, actNewActivity, actNewStart, actNewEnd, actNewSyncBarV, actNewSyncBarH,
        actNewSendSig, actNewRecvSig, actNewDecision, actNewClassObject, actNewSwimlane}},
      {"CUmlClassDgm", actToolSetClassDgm,
       {actNewActivity, actNewStart, actNewEnd, actNewSyncBarV, actNewSyncBarH, actNewSendSig, actNewRecvSig,
        actNewDecision, actNewClassObject, actNewSwimlane, actNewService, actNewActorBox, actNewActor}},
      {"CUmlActivityDgm", actToolSetActivityDgm, {actNewClass, actNewPackage, actNewActorBox, actNewActor}},
      {"", actToolSetAllObjects, {}},
  };
  for (const ToolSet& set : sets) {
    // The comparison is exact, and the first row that matches ends the search.
    if (typeName != set.typeName) continue;
    for (Actnlist::TAction* action : set.hidden) action->SetVisible(false);
    // Exactly the chosen set is marked: the menus' radio grouping does not
    // reach the actions.
    for (Actnlist::TAction* action :
         {actToolSetUseCaseDgm, actToolSetClassDgm, actToolSetActivityDgm, actToolSetAllObjects})
      action->SetChecked(action == set.chosen);
    return;
  }
}

void TfrmChildDgm::actToolSetUseCaseDgmExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actToolSetUseCaseDgmExecute")
  SetToolSet("CUmlUseCaseDgm");
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actToolSetClassDgmExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actToolSetClassDgmExecute")
  SetToolSet("CUmlClassDgm");
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actToolSetActivityDgmExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actToolSetActivityDgmExecute")
  SetToolSet("CUmlActivityDgm");
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actToolSetAllObjectsExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actToolSetAllObjectsExecute")
  SetToolSet("");
  ZEL_HANDLER_GUARD_END()
}

// No new-object tool is ever disabled.
void TfrmChildDgm::actNewServiceUpdate(System::TObject* Sender) {
  // Works on whichever action sent the event, so one handler can serve several tools.
  ZEL_GUARD_BEGIN("TfrmChildDgm::actNewServiceUpdate")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetEnabled(true);
  ZEL_HANDLER_GUARD_END()
}
