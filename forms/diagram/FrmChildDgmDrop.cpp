// A class dragged from the class view's tree and dropped on the screen: a
// class box at the drop point, in the container it lands in, showing what
// new class boxes show, fitted to its contents and, while the class view's
// switch is on, joined by the lines the association dictionaries call for.
#include <stdexcept>

#include "ComCtrls.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandListAddNewUMLObj.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/FrmMain.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/ZelTreeView.h"

namespace {

// The class view's automatic-connector switch; off while there is no class
// view.
bool AutoConnectSwitchedOn() {
  Classes::TComponent* classView = frmMain ? frmMain->FindComponent("frmClassView") : nullptr;
  auto* action =
      classView ? dynamic_cast<Actnlist::TAction*>(classView->FindComponent("actClassViewAutoCreateCnct")) : nullptr;
  return action && action->GetChecked();
}

}  // namespace

void TfrmChildDgm::BindDrop() {
  umsScreen->OnDragOver = [this](System::TObject* s, System::TObject* source, int x, int y, Controls::TDragState state,
                                 bool& accept) { umsScreenDragOver(s, source, x, y, state, accept); };
  umsScreen->OnDragDrop = [this](System::TObject* s, System::TObject* source, int x, int y) {
    umsScreenDragDrop(s, source, x, y);
  };
}

void TfrmChildDgm::umsScreenDragOver(System::TObject* Sender, System::TObject* Source, int X, int Y,
                                     Controls::TDragState State, bool& Accept) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenDragOver")
  TUML::CDrawClass probe;
  Accept = CanAddDrawObject(&probe);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::umsScreenDragDrop(System::TObject* Sender, System::TObject* Source, int X, int Y) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenDragDrop")
  auto* tree = dynamic_cast<Comctrls::TTreeView*>(Source);
  if (!tree) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildDgm::umsScreenDragDrop", "%s",
                     "内部エラー：イベント元がTTreeViewではない");
    throw std::runtime_error("内部エラー：イベント元がTTreeViewではない");
  }
  auto* node = dynamic_cast<TZelTreeNode*>(tree->GetSelected());
  if (!node) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildDgm::umsScreenDragDrop", "%s", "内部エラー：ノードが未選択です");
    throw std::runtime_error("内部エラー：ノードが未選択です");
  }
  // A package node or the global node.
  if (node->GetStrValue().IsEmpty()) return;
  AnsiString packageName, className;
  TUML::CUmlClassModel::SplitObjectID(node->GetStrValue(), &packageName, &className);
  // The drop point as the rectangle of a box without size, in virtual units.
  TUML::CDrawClass probe;
  probe.SetLeft(X);
  probe.SetTop(Y);
  const TRect rect = umsScreen->ClientToVirtual(probe.Rect());
  AnsiString name;
  if (!g_UmlApp->MakeUMLObjectName(_prjDataID, "CDrawClass", name))
    throw std::runtime_error("オブジェクトの名前の生成エラー");
  TUML::CDrawObject* parent = umsScreen->FindHierarchyObject(rect);
  auto redo = TUML::ChildFor<TUML::CAppCommandListAddNewUMLObj>(_prjDataID);
  redo.AppendSetRunMode(_prjDataID);
  redo.AppendAddNewUMLObj(_prjDataID, "CDrawClass", name);
  redo.AppendSetUMLObjPos(_prjDataID, name, rect.Left, rect.Top);
  redo.AppendSetUMLObjRect(_prjDataID, name, rect);
  if (parent) redo.AppendSetUMLObjHierarchyParent(_prjDataID, name, parent->ID());
  redo.AppendSetUMLObjClassName(_prjDataID, name, className, packageName);
  AppendClassDisplayDefaults(redo, name);
  redo.AppendJustFitObjSize(_prjDataID, name);
  if (AutoConnectSwitchedOn()) redo.AppendAutoCreateCnct(_prjDataID, name);
  AddNewRecorded(redo, name);
  ZEL_HANDLER_GUARD_END()
}
