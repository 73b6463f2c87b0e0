// View settings: zoom, grid, snap and the line type of connectors drawn
// next. Each is shown by the controls, applied to the screen and stored in
// the diagram through the application object; none is an edit, so nothing
// is recorded for undo and the diagram is not marked modified.
#include "forms/diagram/FrmChildDgm.h"

#include <cctype>
#include <stdexcept>

#include "ImgList.h"
#include "SysUtils.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/MouseCursor.h"
#include "model/UmlDgmBase.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

// The number a zoom item starts with: "75%" reads 75.
int ZoomItemPercent(const AnsiString& text) {
  int percent = 0;
  for (const char* c = text.c_str(); std::isdigit(static_cast<unsigned char>(*c)); ++c) percent = percent * 10 + (*c - '0');
  return percent;
}

}  // namespace

void TfrmChildDgm::BindViewSettings() {
  cmbZoom->OnChange = [this](System::TObject* sender) { cmbZoomChange(sender); };
  umsScreen->OnPreChangeZoom = [this](System::TObject* sender, int zoom) { umsScreenPreChangeZoom(sender, zoom); };
  for (Actnlist::TAction* action : {actGridViewNone, actGridViewSmall, actGridViewLarge})
    action->OnExecute = [this](System::TObject* sender) { actGridViewNoneExecute(sender); };
  actGridAlignment->OnExecute = [this](System::TObject* sender) { actGridAlignmentExecute(sender); };
  for (Actnlist::TAction* action : {actLineTypeShortest, actLineTypeSmart, actLineTypeBreak, actLineTypeAbout})
    action->OnExecute = [this](System::TObject* sender) { actLineTypeShortestExecute(sender); };
}

void TfrmChildDgm::cmbZoomChange(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::cmbZoomChange")
  CommitPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  const int index = cmbZoom->GetItemIndex();
  if (index < 0) return;
  g_UmlApp->SetDiagramZoom(_prjDataID, ZoomItemPercent(cmbZoom->GetItems()->GetStrings(index)));
  ZEL_HANDLER_GUARD_END()
}

// A zoom that is no item (one stored so) steps first to the nearest item
// in the direction turned, not to the first item of the list.
void TfrmChildDgm::umsScreenPreChangeZoom(System::TObject* Sender, int iZoom) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenPreChangeZoom")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  const int count = cmbZoom->GetItems()->GetCount();
  int index = cmbZoom->GetItemIndex();
  int steps = iZoom;
  if (index < 0) {
    if (steps == 0) return;
    const TUML::CUmlDgmBase* diagram = g_UmlApp->GetUmlDgm(_prjDataID);
    const int zoom = diagram ? diagram->GetZoom() : umsScreen->GetZoom();
    const auto percent = [this](int i) { return ZoomItemPercent(cmbZoom->GetItems()->GetStrings(i)); };
    if (steps > 0) {
      index = 0;
      while (index < count - 1 && percent(index) <= zoom) ++index;
      --steps;
    } else {
      index = count - 1;
      while (index > 0 && percent(index) >= zoom) --index;
      ++steps;
    }
  }
  index += steps;
  if (index < 0)
    index = 0;
  else if (index > count - 1)
    index = count - 1;
  cmbZoom->SetItemIndex(index);
  cmbZoomChange(cmbZoom);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actGridViewNoneExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actGridViewNoneExecute")
  struct Grid {
    Actnlist::TAction* action;
    bool visible;
    int width;  // 0: kept
    int code;
  };
  const Grid grids[] = {{actGridViewNone, false, 0, 0}, {actGridViewSmall, true, 16, 1}, {actGridViewLarge, true, 32, 2}};
  for (const Grid& grid : grids) grid.action->SetChecked(false);
  const Grid* chosen = nullptr;
  for (const Grid& grid : grids)
    if (Sender == grid.action) chosen = &grid;
  if (!chosen) throw std::runtime_error("引数異常");
  umsScreen->SetGridVisible(chosen->visible);
  if (chosen->width) umsScreen->SetGridWidth(chosen->width);
  chosen->action->SetChecked(true);
  umsScreen->Refresh();
  g_UmlApp->SetDiagramGridSize(_prjDataID, chosen->code);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actGridAlignmentExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actGridAlignmentExecute")
  if (Sender != actGridAlignment) return;
  actGridAlignment->SetChecked(!actGridAlignment->GetChecked());
  UpdateGridAlignment();
  g_UmlApp->SetDiagramGridFitFlag(_prjDataID, actGridAlignment->GetChecked());
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::UpdateGridAlignment() {
  ZEL_GUARD_BEGIN("TfrmChildDgm::UpdateGridAlignment")
  umsScreen->SetGridAlignment(actGridAlignment->GetChecked());
  ZEL_HANDLER_GUARD_END()
}

// Applies to connectors drawn afterwards; a connecting screen switches
// between fixed and free ends with it.
void TfrmChildDgm::actLineTypeShortestExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actLineTypeShortestExecute")
  for (Comctrls::TToolButton* button : _lineTypeButtons)
    if (auto* action = dynamic_cast<Actnlist::TAction*>(button->GetAction())) action->SetChecked(false);
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetChecked(true);
  const bool about = actLineTypeAbout->GetChecked();
  const TUML::CUmlScreenModel::RunModeType mode = umsScreen->GetRunMode();
  if (!about && mode == TUML::CUmlScreenModel::rmFreeCnct)
    ChangeRunMode(TUML::CUmlScreenModel::rmCnct);
  else if (about && mode == TUML::CUmlScreenModel::rmCnct)
    ChangeRunMode(TUML::CUmlScreenModel::rmFreeCnct);
  TUML::CDrawCnctLine::LineKindType kind;
  if (CheckedLineKind(kind)) g_UmlApp->SetDiagramCnctLineKind(_prjDataID, kind);
  ZEL_HANDLER_GUARD_END()
}

// Zoom item before the grid; run mode 0 before the tool lists exist, so
// its event finds them empty.
void TfrmChildDgm::ShowStoredZoomGridAndMode(const TUML::CUmlDgmBase& diagram) {
  cmbZoom->SetItemIndex(cmbZoom->GetItems()->IndexOf(Sysutils::IntToStr(diagram.GetZoom()) + "%"));
  const int grid = diagram.GetGridSize();
  actGridViewNoneExecute(grid == 0 ? actGridViewNone : grid == 1 ? actGridViewSmall : actGridViewLarge);
  umsScreen->SetRunMode(TUML::CUmlScreenModel::rmNormal);
  actNormalArrow->SetChecked(true);
}

// The icon of the diagram's kind in the project view, while there is one.
void TfrmChildDgm::ShowKindIcon() {
  struct KindIcon {
    const char* type;
    int index;
  };
  const KindIcon icons[] = {{"CUmlUseCaseDgm", 5}, {"CUmlClassDgm", 4}, {"CUmlActivityDgm", 9}};
  TZelTreeListView* view = g_MainWindowServices ? g_MainWindowServices->ProjectView() : nullptr;
  Imglist::TCustomImageList* pictures = view ? view->GetTV_Images() : nullptr;
  if (!pictures) return;
  for (const KindIcon& icon : icons) {
    if (_prjDataID.GetDataType() == icon.type) pictures->GetIcon(icon.index, GetIcon());
  }
}

void TfrmChildDgm::ApplyStoredLineTypeAndSnap(const TUML::CUmlDgmBase& diagram) {
  cmbZoomChange(cmbZoom);
  for (std::size_t i = 0; i < _lineKinds.size() && i < _lineTypeButtons.size(); ++i) {
    if (_lineKinds[i] != diagram.GetCnctLineKind()) continue;
    actLineTypeShortestExecute(_lineTypeButtons[i]->GetAction());
    break;
  }
  actGridAlignment->SetChecked(diagram.GetGridFitFlag());
  UpdateGridAlignment();
}
