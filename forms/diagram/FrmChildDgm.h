#pragma once
// The diagram window: one diagram of a project on a diagram screen, with
// the tool bars of the tools that place, connect and arrange its objects,
// the zoom list, the window's menu (merged into the main window's) and the
// two pop-up menus. Opened, it shows the diagram's objects; closed, it
// stores them back into the document; destroyed, it frees them before its
// mediator.
#include <deque>
#include <map>
#include <vector>

#include "ActnList.h"
#include "ComCtrls.h"
#include "ImgList.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "drawing/DrawCnctLine.h"
#include "ui/canvas/DrawObjectList.h"
#include "forms/diagram/DgmInfo.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenMoveObjectInfo.h"

class TZelUmlScreen;
namespace TUML {
class CAppCommand;
class CAppCommandAddDgm;
class CAppCommandListAddNewUMLObj;
class CUmlDgmBase;
}  // namespace TUML

class TfrmChildDgm : public CDgmInfo {
 public:
  TfrmChildDgm(Classes::TComponent* Owner, const TUML::CPrjDataID& id);
  // Frees the screen's objects, front-most first, before the mediator.
  ~TfrmChildDgm() override;

  // IDocumentWindow
  TZelUmlScreen* GetScreen() override;
  bool GetSelectedPropertyList(TZelPropertyDataList& list) override;
  bool GetSelectedClassModel(TUML::CUmlClassModel& model) override;
  // Puts the document's objects on the screen; false when they could not
  // all be put there (told as "Load Error").
  bool LoadData(bool atCreation) override;

  // Shows the new-object tools of a diagram type ("" for all of them) and
  // marks that set's action alone.
  void SetToolSet(AnsiString typeName);

  // The action of that name in aclMain; null for none.
  Actnlist::TAction* FindAction(const AnsiString& name) const;
  // The window's action the main window relays to; null while it has none
  // of that name.
  Actnlist::TAction* DiagramAction(const AnsiString& name) override;

  // Components.
  TZelUmlScreen* umsScreen = nullptr;
  Comctrls::TToolBar* tlbMain = nullptr;
  Comctrls::TToolBar* ToolBar1 = nullptr;
  Stdctrls::TComboBox* cmbZoom = nullptr;
  Actnlist::TActionList* aclMain = nullptr;
  Imglist::TImageList* iglMain = nullptr;
  Imglist::TImageList* iglDummy = nullptr;
  Menus::TMainMenu* mamTypeList = nullptr;
  Menus::TPopupMenu* pumUMLScreen = nullptr;
  Menus::TPopupMenu* pumToolSet = nullptr;
  Menus::TMenuItem* mitAssociationDictionary = nullptr;
  Menus::TMenuItem* mitAddToDicParentItem = nullptr;

  // Actions, by category.
  Actnlist::TAction *actNormalArrow = nullptr, *actSelectRectObj = nullptr, *actNewAssociation = nullptr,
                    *actNewAssociationArrow = nullptr, *actNewAssociationDash = nullptr,
                    *actNewDependency = nullptr, *actNewGeneralization = nullptr, *actNewAggregation = nullptr,
                    *actNewAggregationComposition = nullptr, *actNewRealization = nullptr,
                    *actNewInnerClass = nullptr;
  Actnlist::TAction *actLineTypeShortest = nullptr, *actLineTypeSmart = nullptr, *actLineTypeBreak = nullptr,
                    *actLineTypeAbout = nullptr;
  Actnlist::TAction *actNewTextArea = nullptr, *actNewLine = nullptr, *actNewActor = nullptr,
                    *actNewActorBox = nullptr, *actNewService = nullptr, *actNewMemo = nullptr,
                    *actNewClass = nullptr, *actNewClassObject = nullptr, *actNewActivity = nullptr,
                    *actNewDecision = nullptr, *actNewStart = nullptr, *actNewEnd = nullptr,
                    *actNewSyncBarV = nullptr, *actNewSyncBarH = nullptr, *actNewSendSig = nullptr,
                    *actNewRecvSig = nullptr, *actNewSwimlane = nullptr, *actNewPackage = nullptr;
  Actnlist::TAction *actDelete = nullptr, *actSelectAll = nullptr, *actMoveMostFront = nullptr,
                    *actMoveMostBack = nullptr, *actMoveFront = nullptr, *actMoveBack = nullptr,
                    *actMovePositionTop = nullptr, *actMovePositionBottom = nullptr,
                    *actMovePositionLeft = nullptr, *actMovePositionRight = nullptr,
                    *actMovePositionHCenter = nullptr, *actMovePositionVCenter = nullptr,
                    *actMovePositionDivH = nullptr, *actMovePositionDivV = nullptr;
  Actnlist::TAction *actGridViewNone = nullptr, *actGridViewSmall = nullptr, *actGridViewLarge = nullptr,
                    *actGridAlignment = nullptr;
  Actnlist::TAction *actToolSetUseCaseDgm = nullptr, *actToolSetClassDgm = nullptr,
                    *actToolSetActivityDgm = nullptr, *actToolSetAllObjects = nullptr;
  Actnlist::TAction *actAddToDictionary = nullptr, *actDeleteForDictionary = nullptr,
                    *actAutoCreateConenctor = nullptr;

  // ---- Run modes, tool state and view settings (FrmChildDgmToolState.cpp,
  // FrmChildDgmRunModes.cpp, FrmChildDgmView.cpp) ----
  // The tool in force is the action with the check mark; the editing
  // handlers read it here.
  // The tool button of that name (its Down marks a pressed tool); null for none.
  Comctrls::TToolButton* ToolButton(const AnsiString& name) const;
  // The first connector action with the check mark, in the order association,
  // with arrow, dashed, dependency, generalization, aggregation, composition,
  // realization, inner class; null for none.
  Actnlist::TAction* CheckedConnector() const;
  // The kind of the first line-type action with the check mark, in the order
  // of the line-type buttons; false, kind untouched, for none.
  bool CheckedLineKind(TUML::CDrawCnctLine::LineKindType& kind) const;
  // Whether the object may be added to the diagram: any but null.
  bool CanAddDrawObject(TUML::CDrawObject* object) const;

 private:
  void BindRunModes();
  void BindViewSettings();
  void CommitPropertyInput();
  void UncheckRunModeTools();
  void actNormalArrowExecute(System::TObject* Sender);
  void actSelectRectObjExecute(System::TObject* Sender);
  void actNewAssociationExecute(System::TObject* Sender);
  void AddNewObject(System::TObject* Sender);
  // Through the run-mode command, never recorded.
  void ChangeRunMode(TUML::CUmlScreenModel::RunModeType mode);
  void umsScreenChangeRunMode(System::TObject* Sender);
  void umsScreenSelectedLocationAbort(System::TObject* Sender);
  void umsScreenChangeSelected(System::TObject* Sender, const TUML::CDrawObjectList& selected);
  void umsScreenMouseDown(System::TObject* Sender, Controls::TMouseButton Button, Classes::TShiftState Shift, int X,
                          int Y);
  void cmbZoomChange(System::TObject* Sender);
  void umsScreenPreChangeZoom(System::TObject* Sender, int iZoom);
  void actGridViewNoneExecute(System::TObject* Sender);
  void actGridAlignmentExecute(System::TObject* Sender);
  void UpdateGridAlignment();
  void actLineTypeShortestExecute(System::TObject* Sender);
  // The construction's steps that apply the diagram's stored view.
  void ShowStoredZoomGridAndMode(const TUML::CUmlDgmBase& diagram);
  void ShowKindIcon();
  void ApplyStoredLineTypeAndSnap(const TUML::CUmlDgmBase& diagram);

 public:
  // ---- end of run modes, tool state and view settings ----

 protected:
  void Dismantle() override;

 private:
  // The form as designed.
  void BuildActions();
  void BuildToolBars();
  void BuildMenus();
  void BuildScreen();
  void BuildIcon();
  // The lists of the tool buttons and line kinds.
  void FillButtonLists();

  void FormClose(System::TObject* Sender, Forms::TCloseAction& Action);
  void actToolSetUseCaseDgmExecute(System::TObject* Sender);
  void actToolSetClassDgmExecute(System::TObject* Sender);
  void actToolSetActivityDgmExecute(System::TObject* Sender);
  void actToolSetAllObjectsExecute(System::TObject* Sender);
  void actNewServiceUpdate(System::TObject* Sender);

  // --- Drawing on the screen: placing (FrmChildDgmPlacing.cpp), connecting
  // (FrmChildDgmConnect.cpp), resizing and reconnecting
  // (FrmChildDgmResize.cpp). Each gesture becomes one undo step.
  void BindDrawingGestures();
  void umsScreenSelectedLocation(System::TObject* Sender, const TPoint* pointList, int listCount);
  void umsScreenCnnPnt(System::TObject* Sender, TUML::CDrawObject* pStartObject, const TUML::CDrawCnctInfo& ciStart,
                       TUML::CDrawObject* pEndObject, const TUML::CDrawCnctInfo& ciEnd);
  void umsScreenObjectResized(System::TObject* Sender, const TUML::CDrawObjectList& objlist, TRect original_rect,
                              int iResizePnt, const TPoint& original_point);
  void umsScreenObjectChangeCnnPnt(System::TObject* Sender, const TUML::CDrawObjectList& objlist, int iPntID,
                                   const TUML::CDrawCnctInfo& ciBefore, const TUML::CDrawCnctInfo& ciAfter);
  // The six parts new class boxes show, as the application's defaults say now.
  void AppendClassDisplayDefaults(TUML::CAppCommandListAddNewUMLObj& redo, const AnsiString& name);
  // Runs the composite that adds the object of that name; recorded with the
  // object's deletion as its undo, the diagram marked modified and the object
  // selected when it ran. A run that fails ("コマンド実行エラー") or throws
  // takes back what it made and records nothing.
  bool AddNewRecorded(TUML::CAppCommandListAddNewUMLObj& redo, const AnsiString& name);
  // The type name of the first new-object button down; empty for none.
  AnsiString PressedNewObjectType() const;
  // Puts the end of the line back where it was before a refused drag.
  void PutCnctEndBack(TUML::CDrawObject* line, int iPntID, const TUML::CDrawCnctInfo& ciBefore);
  // --- End of drawing on the screen.

  std::deque<Comctrls::TToolButton*> _runModeButtons;
  std::deque<Comctrls::TToolButton*> _lineTypeButtons;
  std::deque<TUML::CDrawCnctLine::LineKindType> _lineKinds;
  TUML::CDrawMediator _mediator;
  // The screen shows the whole diagram and may be stored into it: not
  // before a load succeeded, nor after one failed.
  bool _storable = false;

  // ---- Editing the diagram: moving and selecting all (FrmChildDgmMove.cpp),
  // deleting and z-order (FrmChildDgmOrder.cpp), aligning, centring and
  // distributing (FrmChildDgmAlign.cpp), label moves and double-click
  // editing (FrmChildDgmEdit.cpp), keys and model changes
  // (FrmChildDgmKeys.cpp), the automatic layout (FrmChildDgmArranger.cpp);
  // bound by FrmChildDgmEditing.cpp.
 public:
  Actnlist::TAction *actArranger = nullptr, *actArrangerSelected = nullptr;
  // Hands a changed class or association model on to the screen's objects.
  void OnChangeModel(const TUML::CPrjDataID& dictionary, const AnsiString& modelName, bool deleted) override;

 private:
  // The two layout actions, in the window's menu, and the editing handlers
  // bound to the screen and the actions.
  void BindEditing();
  // Runs the forward command and records the pair as one undo step when it
  // ran; else tells "コマンド実行エラー" and records nothing.
  bool ExecuteRecorded(TUML::CAppCommand& inverse, TUML::CAppCommand& forward);

  void umsScreenObjectMoved(System::TObject* Sender, const TUML::CDrawObjectList& objlist,
                            const TUML::ObjectInfoList& oldinfo);
  void actSelectAllExecute(System::TObject* Sender);
  void actSelectAllUpdate(System::TObject* Sender);

  void actDeleteUpdate(System::TObject* Sender);
  void actDeleteExecute(System::TObject* Sender);
  void actMoveBackUpdate(System::TObject* Sender);
  void actMoveMostFrontExecute(System::TObject* Sender);
  // The selection's IDs, the screen stored into the document and that
  // document's snapshot as the inverse; false after telling why.
  bool SnapshotInverse(std::deque<AnsiString>& ids, TUML::CAppCommandAddDgm& inverse, const char* noDocument);

  void OnUpdateMultiSelect(System::TObject* Sender);
  void OnUpdateMultiSelect3(System::TObject* Sender);
  void actMovePositionTopExecute(System::TObject* Sender);
  void actMovePositionHCenterExecute(System::TObject* Sender);
  void actMovePositionDivHExecute(System::TObject* Sender);
  // The selected objects that may be moved, front-most first; false after
  // telling that the selection could not be had, or tooFew when fewer than
  // atLeast of them may be moved.
  bool MovableSelection(std::vector<TUML::CDrawObject*>& movable, std::size_t atLeast, const char* tooFew);
  // Records and runs the moves of the objects to the positions, in order.
  void MoveObjectsTo(const std::vector<TUML::CDrawObject*>& objects, const std::vector<TPoint>& positions);

  void umsScreenInnerObjectMoved(System::TObject* Sender, TUML::CDrawObject* pMovedObject, int objectID,
                                 const TPoint& initPos, int mx, int my);
  void umsScreenDblClick(System::TObject* Sender);
  void EditText(TUML::CDrawObject* object);
  void EditClass(TUML::CDrawObject* box);

  void umsScreenKeyDown(System::TObject* Sender, Word& Key, Classes::TShiftState Shift);

  void actArrangerExecute(System::TObject* Sender);
  void actArrangerSelectedExecute(System::TObject* Sender);
  void ArrangeBoxes(bool selectedOnly);

  // The screen's object IDs at the last press, front-most first: a drop
  // into a container brings what it holds forward too, and undo puts all
  // of them back in this order.
  std::deque<AnsiString> _pressOrder;
  // ---- end of editing

  // ---- Association models of the selected line (FrmChildDgmDictionary.cpp),
  // the lines the dictionaries call for (FrmChildDgmAutoConnect.cpp), classes
  // dropped from the class view (FrmChildDgmDrop.cpp) and the middle points
  // of About lines (FrmChildDgmMiddlePoints.cpp). ----
 public:
  // The one selected line that may stand for an association model (a
  // generalization, realization or inner class between two class boxes),
  // its model name and end class IDs filled in; null for any other
  // selection, or when modelName is null.
  TUML::CDrawCnctLine* GetSelectedAssociationConnector(AnsiString* modelName, AnsiString* startClassID,
                                                       AnsiString* endClassID);

 private:
  void BindDictionaryActions();
  void pumUMLScreenPopup(System::TObject* Sender);
  void actAddToDictionaryExecute(System::TObject* Sender);
  void actDeleteForDictionaryExecute(System::TObject* Sender);
  void OnSelectCanAddAssociationModel(System::TObject* Sender);
  void OnSelectCanDeleteAssociationModel(System::TObject* Sender);
  // Enables the sender (an action) for a qualifying line whose model some
  // dictionary holds (held) or none holds (!held).
  void EnableByAssociationModel(System::TObject* Sender, bool held);
  void actAutoCreateConenctorExecute(System::TObject* Sender);
  void OnSelectClassObject(System::TObject* Sender);

  void BindDrop();
  void umsScreenDragOver(System::TObject* Sender, System::TObject* Source, int X, int Y,
                         Controls::TDragState State, bool& Accept);
  void umsScreenDragDrop(System::TObject* Sender, System::TObject* Source, int X, int Y);

  void BindMiddlePoints();
  void umsScreenObjectMouseDown(System::TObject* Sender, const TPoint& MousePos, Classes::TShiftState Shift,
                                TUML::CDrawObject* clickObj, int resizePnt, bool& abort);
  void umsScreenEndMiddlePnt(System::TObject* Sender, const TPoint& Pos, bool straight);

  // The dictionary items of the pop-up's last opening: item name to
  // dictionary name.
  std::map<AnsiString, AnsiString> _assDicMenuMap;
  // The line of the middle-point gesture by ID: the release acts on it only
  // while the screen still holds it.
  AnsiString _middlePntLineID;
  // The pressed handle, -1 for the line itself.
  int _middlePntResizePnt = -1;
  // The segment under a press on the line itself.
  int _middlePntInsertIdx = 0;
  // ---- end of association models, dropped classes and middle points
};

// A new diagram window for the diagram, shown; it does not look for one
// already open.
Forms::TForm* CreateChildDgm(Classes::TComponent* Owner, const TUML::CPrjDataID& id);
