// Deleting the selection and moving it in the z-order: the undo of both is
// the whole diagram as it was, stored into its document first.
#include <map>

#include "Dialogs.h"
#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "drawing/PropertyValue.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

const char kSnapshotSelectedKey[] = "Selected";

// The stored "Selected" flag of each object of a diagram document, by ID.
using TStoredSelection = std::map<AnsiString, bool>;

// Calls visit with each object of a diagram document that stores the flag,
// and the flag's value element.
template <class TVisit>
void VisitStoredSelection(TUML::CUmlObject* document, TVisit visit) {
  auto* diagram = dynamic_cast<TUML::CUmlDgmBase*>(document);
  if (!diagram) return;
  TUML::CUmlObjectContainer& objects = diagram->GetUmlObjList();
  for (int i = 0; i < objects.Count(); ++i)
    if (auto* data = dynamic_cast<TUML::CUmlData*>(&objects.GetAt(i)))
      if (const zx::CXmlElement* value = data->GetPropertyDataList().FindPropDataElement(kSnapshotSelectedKey))
        visit(*data, TUML::PropertyValue::Bool(value));
}

TStoredSelection StoredSelectionOf(TUML::CUmlObject* document) {
  TStoredSelection flags;
  VisitStoredSelection(document, [&](TUML::CUmlData& data, bool flag) { flags[data.GetName()] = flag; });
  return flags;
}

// Gives each object the flag of its ID, false for an ID not among them;
// returns the flags it replaced.
TStoredSelection PutStoredSelection(TUML::CUmlObject* document, const TStoredSelection& flags) {
  TStoredSelection replaced;
  VisitStoredSelection(document, [&](TUML::CUmlData& data, bool flag) {
    replaced[data.GetName()] = flag;
    const auto given = flags.find(data.GetName());
    TUML::PropertyValue::SetBool(&data.GetPropertyDataList(), kSnapshotSelectedKey,
                                 given != flags.end() && given->second);
  });
  return replaced;
}

}  // namespace

bool TfrmChildDgm::SnapshotInverse(std::deque<AnsiString>& ids, TUML::CAppCommandAddDgm& inverse,
                                   const char* noDocument) {
  if (!g_UmlApp->SelectedUMLObjectList(_prjDataID, &ids)) {
    Dialogs::ShowMessage("選択中のオブジェクトの一覧の取得に失敗");
    return false;
  }
  // The document learns the screen's selection only when the screen is
  // stored, as it is here; the snapshot keeps the flags the document had,
  // so that undo gives back the document as it was before.
  const TStoredSelection before = StoredSelectionOf(g_UmlApp->ProjectData(_prjDataID));
  if (!g_UmlApp->SaveUmlDgm(_prjDataID)) {
    Dialogs::ShowMessage("ダイアグラムの保存に失敗しました。");
    return false;
  }
  TUML::CUmlObject* document = g_UmlApp->ProjectData(_prjDataID);
  if (!document) {
    Dialogs::ShowMessage(noDocument);
    return false;
  }
  TUML::AimAt(inverse, _prjDataID);
  const TStoredSelection shown = PutStoredSelection(document, before);
  try {
    inverse.SetProjectData(document);
  } catch (...) {
    PutStoredSelection(document, shown);
    throw;
  }
  PutStoredSelection(document, shown);
  inverse.m_iPos = g_UmlApp->ProjectDataPosition(_prjDataID);
  return true;
}

void TfrmChildDgm::actDeleteUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actDeleteUpdate")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender))
    action->SetEnabled(umsScreen->Focused() && umsScreen->GetSelectedCount() > 0);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actDeleteExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actDeleteExecute")
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CAppCommandDeleteUMLObj forward;
  TUML::CAppCommandAddDgm inverse;
  if (!SnapshotInverse(forward.m_UMLObjList, inverse, "プロジェクトデータの取得に失敗しました。")) return;
  TUML::AimAt(forward, _prjDataID);
  if (ExecuteRecorded(inverse, forward)) g_UmlApp->SetProjectDataModified(_prjDataID, true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actMoveBackUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMoveBackUpdate")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetEnabled(umsScreen->GetSelectedCount() > 0);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actMoveMostFrontExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMoveMostFrontExecute")
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) {
    Dialogs::ShowMessage("act == NULL");
    return;
  }
  // Counted before the screen is stored.
  const int count = umsScreen->GetDrawObjectCount();
  const AnsiString name = action->GetName();
  TUML::CAppCommandSetUMLObjZOrder forward;
  forward.m_iZOrder = name == "actMoveMostFront" ? -count
                      : name == "actMoveMostBack" ? count
                      : name == "actMoveFront"    ? -1
                                                  : 1;
  TUML::CAppCommandAddDgm inverse;
  if (!SnapshotInverse(forward.m_UMLObjList, inverse, "プロジェクトの取得に失敗しました。")) return;
  TUML::AimAt(forward, _prjDataID);
  if (ExecuteRecorded(inverse, forward)) g_UmlApp->SetProjectDataModified(_prjDataID, true);
  ZEL_HANDLER_GUARD_END()
}
