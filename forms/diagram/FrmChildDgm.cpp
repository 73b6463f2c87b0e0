// The diagram window's life: construction, loading, storing on close, the
// objects freed before the mediator, and what other windows read of its
// selection.
#include "forms/diagram/FrmChildDgm.h"

#include "Dialogs.h"
#include "Graphics.h"
#include "SysUtils.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawSerializeIF.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/main/MouseCursor.h"
#include "model/UmlDgmBase.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelPropertyDataList.h"

TfrmChildDgm::TfrmChildDgm(Classes::TComponent* Owner, const TUML::CPrjDataID& id) : CDgmInfo(Owner, id) {
  // As the VCL names the second and later instances of a designed form.
  AnsiString name = "frmChildDgm";
  for (int n = 1; Owner && Owner->FindComponent(name); ++n) name = AnsiString("frmChildDgm_") + Sysutils::IntToStr(n);
  SetName(name);
  SetCaption("ユースケース用ウィンドウ");
  SetColor(Graphics::clBtnFace);
  GetConstraints()->SetMinWidth(50);
  GetConstraints()->SetMinHeight(50);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetClientWidth(804);
  SetClientHeight(531);
  BuildActions();
  BuildMenus();
  BuildToolBars();
  BuildScreen();
  BuildIcon();
  SetMenu(mamTypeList);
  OnClose = [this](System::TObject* sender, Forms::TCloseAction& action) { FormClose(sender, action); };
  actToolSetUseCaseDgm->OnExecute = [this](System::TObject* sender) { actToolSetUseCaseDgmExecute(sender); };
  actToolSetClassDgm->OnExecute = [this](System::TObject* sender) { actToolSetClassDgmExecute(sender); };
  actToolSetActivityDgm->OnExecute = [this](System::TObject* sender) { actToolSetActivityDgmExecute(sender); };
  actToolSetAllObjects->OnExecute = [this](System::TObject* sender) { actToolSetAllObjectsExecute(sender); };
  for (int i = 0; i < aclMain->GetActionCount(); ++i) {
    auto* action = dynamic_cast<Actnlist::TAction*>(aclMain->GetActions(i));
    if (action && action->GetCategory() == "NewObject")
      action->OnUpdate = [this](System::TObject* sender) { actNewServiceUpdate(sender); };
  }
  BindRunModes();
  BindViewSettings();
  // After the run modes: the editing hears every press after them.
  BindEditing();
  BindDrawingGestures();
  BindDictionaryActions();
  BindDrop();
  BindMiddlePoints();
  SetFormStyle(Forms::fsMDIChild);
  SetWindowState(Forms::wsMaximized);

  ZEL_GUARD_BEGIN("TfrmChildDgm::TfrmChildDgm")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  // Before anything is loaded: every object the screen takes reports to it.
  umsScreen->Mediator = &_mediator;
  SetCaption(_prjDataID.GetProjectName() + " : " + _prjDataID.GetDataName());
  auto* diagram = dynamic_cast<TUML::CUmlDgmBase*>(g_UmlApp->ProjectData(_prjDataID));
  if (!diagram) {
    Dialogs::ShowMessage("ダイアグラムデータの取得に失敗");
    return;
  }
  LoadData(true);
  ShowStoredZoomGridAndMode(*diagram);
  SetToolSet(_prjDataID.GetDataType());
  ShowKindIcon();
  FillButtonLists();
  ApplyStoredLineTypeAndSnap(*diagram);
  ZEL_HANDLER_GUARD_END()
}

TfrmChildDgm::~TfrmChildDgm() { BeforeDestruction(); }

// The objects go while the window is whole, front-most first, each told to
// the mediator, which goes with the members after them.
void TfrmChildDgm::Dismantle() {
  ZEL_GUARD_BEGIN("TfrmChildDgm::~TfrmChildDgm")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  while (umsScreen && umsScreen->GetDrawObjectCount() > 0) umsScreen->RemoveDrawObject(0);
  ZEL_HANDLER_GUARD_END()
  CDgmInfo::Dismantle();
}

bool TfrmChildDgm::LoadData(bool atCreation) {
  bool loaded = false;
  ZEL_GUARD_BEGIN("TfrmChildDgm::LoadData")
  const TUML::CPrjDataID id = _prjDataID;
  loaded = g_UmlApp->LoadUmlDgm(id, atCreation);
  if (!loaded) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildDgm::LoadData",
                     "LoadUmlDgm Error (PrjName=%s , DgmName=%s , DgmType=%s)", id.GetProjectName().c_str(),
                     id.GetDataName().c_str(), id.GetDataType().c_str());
    Dialogs::ShowMessage("Load Error");
  }
  ZEL_HANDLER_GUARD_END()
  _storable = loaded;
  return loaded;
}

// Stores the screen into the document in memory: no file is written and the
// modified flag stays. A screen that does not show the whole diagram is not
// stored, and a failed store keeps the window, whose objects are then the
// only copy of the edits. A screen its project's close has just stored is
// not stored again unless clearing the selection changed it.
void TfrmChildDgm::FormClose(System::TObject* Sender, Forms::TCloseAction& Action) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::FormClose")
  Action = Forms::caFree;
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  // The selection flags are stored too.
  const bool stored = umsScreen->GetSelectedCount() == 0 && g_UmlApp->StoredForClose(_prjDataID);
  umsScreen->SetSelected(nullptr);
  g_UmlApp->UnsetPropertyEditorData();
  if (_storable && !stored && !g_UmlApp->SaveUmlDgm(_prjDataID)) {
    Action = Forms::caNone;
    Dialogs::ShowMessage("Save Error");
  }
  ZEL_HANDLER_GUARD_END()
}

TZelUmlScreen* TfrmChildDgm::GetScreen() { return umsScreen; }

bool TfrmChildDgm::GetSelectedPropertyList(TZelPropertyDataList& list) {
  auto* object = dynamic_cast<TUML::CDrawSerializeIF*>(umsScreen->GetSelected());
  if (!object) return false;
  TUML::CDrawSerializeIF::TPropertyListHandle saved = object->SaveInstance();
  if (!saved.Get()) return false;
  list = *saved.Get();
  return true;
}

bool TfrmChildDgm::GetSelectedClassModel(TUML::CUmlClassModel& model) {
  auto* box = dynamic_cast<TUML::CDrawClass*>(umsScreen->GetSelected());
  if (!box) return false;
  const TUML::CUmlClassModel* found =
      g_UmlApp->GetClassModel(TUML::CPrjDataNameID(_prjDataID.GetProjectName(), AnsiString()), box->FullName());
  if (!found) return false;
  model = *found;
  return true;
}

Forms::TForm* CreateChildDgm(Classes::TComponent* Owner, const TUML::CPrjDataID& id) {
  auto* form = new TfrmChildDgm(Owner, id);
  // Designed visible: the window shows itself once it is built.
  form->Show();
  return form;
}
