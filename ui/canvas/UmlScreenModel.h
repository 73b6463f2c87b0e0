#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/ShiftState.h"
#include "classes/Types.h"
#include "system/AnsiString.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/DrawObjectList.h"
#include "ui/canvas/HierarchyIndex.h"
#include "ui/canvas/UmlScreenMoveObjectInfo.h"
#include "ui/canvas/ZOrderList.h"

namespace System {
class TObject;
}

namespace TUML {

class CDrawCnctInfo;
class CDrawMediator;
class CSelectionMarksArea;
class CUmlScreenContextIF;
class CUmlScreenViewIF;

// Everything the diagram screen knows and decides apart from its widget:
// the objects in z-order (index 0 is the front-most: painted last, hit
// first), containment by parent IDs, coordinates, hit tests, run mode and
// grid, selection, connection-point marks and the calls into the mediator.
// The diagram screen control derives from it and from the zoomable view.
class CUmlScreenModel {
 public:
  enum RunModeType : std::uint8_t {
    rmNormal = 0,
    rmCnct = 1,
    rmRectPos = 2,
    rmSelectRectObj = 3,
    rmFreeCnct = 4,
    rmSelectMiddlePnt = 5,
  };
  enum SelectLocationKindType : std::uint8_t { slkRect = 0, slkLine = 1 };

  using TCnnPntEvent = std::function<void(System::TObject* Sender, CDrawObject* pStartObject,
                                          const CDrawCnctInfo& ciStart, CDrawObject* pEndObject,
                                          const CDrawCnctInfo& ciEnd)>;
  using TChangeSelectedEvent = std::function<void(System::TObject* Sender, const CDrawObjectList& objlist)>;
  using TObjectMovedEvent =
      std::function<void(System::TObject* Sender, const CDrawObjectList& objlist, const ObjectInfoList& oldinfo)>;
  using TObjectResizedEvent =
      std::function<void(System::TObject* Sender, const CDrawObjectList& objlist, const TRect& original_rect,
                         int iResizePnt, const TPoint& original_point)>;
  using TObjectChangeCnnPntEvent =
      std::function<void(System::TObject* Sender, const CDrawObjectList& objlist, int iPntID,
                         const CDrawCnctInfo& ciBefore, const CDrawCnctInfo& ciAfter)>;
  using TSelectedLocationEvent = std::function<void(System::TObject* Sender, const TPoint* pointList, int listCount)>;
  using TInnerObjectMovedEvent = std::function<void(System::TObject* Sender, CDrawObject* pMovedObject, int objectID,
                                                    const TPoint& initPos, int mx, int my)>;
  using TObjectMouseDownEvent = std::function<void(System::TObject* Sender, const TPoint& MousePos, TShiftState Shift,
                                                   CDrawObject* clickObj, int resizePnt, bool& abort)>;
  using TEndMiddlePntEvent = std::function<void(System::TObject* Sender, const TPoint& Pos, bool straight)>;

  // Grid step in pixels at zoom 100 until set otherwise.
  static constexpr int DefaultGridWidth = 16;

  // The view is the widget that shows the model; sender is the Sender of every event.
  CUmlScreenModel(CUmlScreenViewIF& view, System::TObject* sender);
  CUmlScreenModel(const CUmlScreenModel&) = delete;
  CUmlScreenModel& operator=(const CUmlScreenModel&) = delete;
  // Listed objects stay alive: the owner removes them before the screen goes.
  virtual ~CUmlScreenModel();

  // The interaction context's one way in; the model owns and deletes it.
  void SetScreenContext(std::unique_ptr<CUmlScreenContextIF> context);
  CUmlScreenContextIF* ScreenContext() const { return context_.get(); }

  // The object list in z-order.
  int GetDrawObjectCount() const { return static_cast<int>(objects_.size()); }
  // Null for an index outside the list.
  CDrawObject* GetDrawObject(int index) const;
  // -1 when not listed.
  int GetDrawObjectZOrder(const CDrawObject* obj) const;
  int GetDrawObjectZOrder(const AnsiString& id) const;
  // In front of its container; repaints the object's area.
  void AddDrawObject(CDrawObject* obj, int index);
  // Lists new objects in their order behind those listed and repaints once:
  // a whole diagram in time proportional to it (no object is put in front
  // of its container). std::invalid_argument, with nothing listed, for a
  // null object.
  void AppendDrawObjects(std::vector<std::unique_ptr<CDrawObject>> objs);
  // Tells the mediator, takes it off the list and deletes it; no repaint.
  void RemoveDrawObject(int index);
  // The new index, -1 for an index outside the list; no repaint.
  int SetDrawObjectZOrder(int index, int n, bool exact);
  void SetDrawObjectZOerdrForSelecting(int n);
  // The objects whose parent ID is the parent's, front-most first.
  void GetHierarchyChildren(const CDrawObject* parent, CDrawObjectList& out) const;
  // The objects whose parent ID may be id, front-most first, from the
  // screen's index of them: each one's parent ID is still to be compared.
  const std::vector<CDrawObject*>& HierarchyCandidates(const AnsiString& id) const {
    return hierarchyIndex_.Children(objects_, id);
  }
  int GetHierarchyChildrenCount(const CDrawObject* parent) const;
  // Appends the IDs of the object and of all that depend on it, dependents first.
  void GetDrawObjectAndRerations(int index, std::vector<AnsiString>* names) const;
  bool DraggingResizePntType(CDrawObject::ObjectResizePntType* out) const;
  CDrawObject* DraggingObject() const;

  // Coordinates: client pixels of the image control and virtual units.
  TPoint ClientToVirtual(const TPoint& p) const;
  TPoint VirtualToClient(const TPoint& p) const;
  TRect ClientToVirtual(const TRect& r) const;
  TRect VirtualToClient(const TRect& r) const;
  // The line of a gesture in progress; drawn twice it goes again.
  void DrawFocusLine(TCanvas* canvas, const TPoint& p1, const TPoint& p2) const;

  // Hit tests, the front-most object first; outputs untouched on a miss.
  bool GetCnnPnt(const TPoint& p, CDrawObject*& obj, int& index) const;
  bool GetResizePnt(const TPoint& p, CDrawObject*& obj, int& index, TRect& rect, TPoint& handle) const;
  CDrawObject* GetObjectAt(const TPoint& p) const;

  RunModeType GetRunMode() const { return runMode_; }
  // Refuses a mode outside 0..5 with nothing changed.
  void SetRunMode(RunModeType rm);
  SelectLocationKindType GetSelectLocationKind() const { return selectLocationKind_; }
  void SetSelectLocationKind(SelectLocationKindType kind);
  // Scrolling while a gesture is dragged past the image control: true when
  // the view scrolled, and the pointer move is then to be delivered again.
  bool DragScroll(int x, int y);
  // Widens a repaint rectangle for the rounding below zoom 100.
  void ModifyRectSize(TRect& r) const;
  TPoint ConvertGridAlignment(const TPoint& p, bool invert) const;
  bool IsGridAlignment(bool invert) const;
  // Pixels per inch of the display.
  static int DisplayDPI();
  TSize GetVirtualFitSize() const;

  // Selection: the objects' selected flags, in list order.
  void SetSelected(CDrawObject* obj);
  void SetSelectedList(const CDrawObjectList& list);
  // SetSelectedList with its events, repainting only where selection
  // marks went or came: a click among thousands of objects costs what it
  // changes.
  void ReplaceSelection(const CDrawObjectList& list);
  void ClearSelected(bool repaint);
  // Sets the flag of every object that can be selected; no repaint and no
  // event, the caller's to give.
  void SelectEverything();
  // The one selected object; null for none or several.
  CDrawObject* GetSelected() const;
  int GetSelectedCount() const;
  CDrawObjectList GetSelectedList() const;
  // Exact, case-sensitive match of the ID; the front-most wins.
  CDrawObject* FindDrawObject(const AnsiString& id) const;
  // Called when a listed object takes another ID.
  void ForgetIDIndex() { idIndexValid_ = false; }
  // Called when a listed object's hierarchy parent ID is written directly.
  void ForgetHierarchyIndex() { hierarchyIndex_.Forget(); }
  // The object's area, or the whole view for null.
  void RedrawObject(CDrawObject* obj);
  // Keeps the first of every pointer, in order.
  void EraseDuplicate(CDrawObjectList& list) const;

  // Connection-point marks around a virtual point.
  void DrawCnnPnt(const TPoint& p);
  void ClearCnnPnt(bool repaint);
  // Whether a listed object shows its connection points.
  bool CnnPntShown() const;
  // The end nearest to p for a line being connected (line may be null).
  bool FindNearCnnPnt(const AnsiString& skipID, CDrawCnctInfo* ci, const TPoint& p, const CDrawObject* line) const;
  void DrawNearCnnPnt(TCanvas* canvas, const TPoint& origin, const CDrawCnctInfo& ci) const;

  // Containment by hierarchy parent IDs.
  bool IsHierarchyChildren(const MoveObjectMap& moved) const;
  CDrawObject* FindHierarchyParent(const TPoint& p, const MoveObjectMap& moved) const;
  CDrawObject* FindHierarchyObject(const TRect& r) const;
  bool IsParentSelected(const CDrawObject* obj) const;
  // Whether the object with the ID is a parent, grandparent ... of obj.
  bool CheckHierarchyParent(const CDrawObject* obj, const AnsiString& id) const;
  bool SetHierarchyParent(CDrawObject* child, const CDrawObject* parent);
  void ChangeHierarchyParent(const CDrawObjectList& list, const AnsiString& parentID);
  // Moves obj's descendants by obj's move from oldPos.
  void ChangeHierarchyObject(CDrawObject* obj, const TPoint& oldPos);
  void FireColleagueUpdate(CDrawObject* obj, void* data);
  void FireColleagueDelete(CDrawObject* obj, bool flag, void* data);

  // Published properties; setting them repaints nothing.
  int GetGridWidth() const { return gridWidth_; }
  void SetGridWidth(int width) { gridWidth_ = width; }
  bool GetGridVisible() const { return gridVisible_; }
  void SetGridVisible(bool visible) { gridVisible_ = visible; }
  bool GetGridAlignment() const { return gridAlignment_; }
  void SetGridAlignment(bool alignment) { gridAlignment_ = alignment; }
  AnsiString GetPackageName() const { return packageName_; }
  void SetPackageName(const AnsiString& name) { packageName_ = name; }
  // The resolution by which text figures size their fonts.
  int GetDPI() const { return dpi_; }
  // The view's zoom in percent.
  int Zoom() const;
  void SetDPI(int dpi) { dpi_ = dpi; }

  // Set by the window that owns the screen; not owned.
  CDrawMediator* Mediator = nullptr;
  // The neighbours of the middle point about to be dragged, virtual units.
  TPoint MiddlePntBefore;
  TPoint MiddlePntAfter;
  AnsiString ProjectName;

  TCnnPntEvent OnCnnPnt;
  TChangeSelectedEvent OnChangeSelected;
  TObjectMovedEvent OnObjectMoved;
  TObjectResizedEvent OnObjectResized;
  TObjectChangeCnnPntEvent OnObjectChangeCnnPnt;
  Classes::TNotifyEvent OnChangeRunMode;
  TSelectedLocationEvent OnSelectedLocation;
  Classes::TNotifyEvent OnSelectedLocationAbort;
  TInnerObjectMovedEvent OnInnerObjectMoved;
  Classes::TNotifyEvent OnSelectedRectObjAbort;
  TObjectMouseDownEvent OnObjectMouseDown;
  TEndMiddlePntEvent OnEndMiddlePnt;

 private:
  using Seen = std::set<const CDrawObject*>;

  bool FreeConnection() const;
  // Deselects every selected object, taking in where each showed; answers
  // them in list order. One pass serves both reading and clearing the
  // selection.
  std::vector<CDrawObject*> Deselect(CSelectionMarksArea& marks);
  // The list selected after the old selection went; the whole view or
  // only the marks' area repainted.
  void SelectList(const CDrawObjectList& list, bool wholeView);
  // Nothing while no mark changed.
  void RepaintMarks(const CSelectionMarksArea& marks);
  // OnChangeSelected with the objects, each once.
  void TellSelectionChanged(const std::vector<CDrawObject*>& objs);
  // The repaint and the selection event for objects just deselected.
  void TellDeselected(const std::vector<CDrawObject*>& old, bool repaint);
  int MoveZOrder(int index, int n, bool exact, Seen& seen);
  int CountDescendants(const CDrawObject* parent, Seen& seen) const;
  void CollectRelations(CDrawObject* obj, std::vector<AnsiString>& names, Seen& seen) const;
  void MoveChildren(CDrawObject* obj, const TPoint& oldPos, Seen& seen);
  void Repaint(const TRect& r);
  void RepaintAll();
  // The ID index takes a listed object, and lets one go.
  void IndexID(CDrawObject* obj);
  void UnindexID(const CDrawObject* obj);
  // The selected objects in list order: found again only after a selected
  // flag was written or the list changed, not at each of the many asks
  // (the updaters' after every click).
  const std::vector<CDrawObject*>& Selection() const;
  void ForgetSelection() { selectionKnown_ = false; }
  // Whether the kept selection still holds.
  bool SelectionKnown() const;
  void KnowSelection(std::vector<CDrawObject*> selected) const;
  // With none selected before, the screen selected the chosen objects (each
  // with its z-order): kept as the selection when no other flag was written
  // meanwhile.
  void KnowSelected(std::vector<std::pair<int, CDrawObject*>> ordered, std::uint64_t writesBefore) const;
  // The z-order of each of many objects: for more than a few asks one walk
  // over the list instead of a search of it per object.
  class CZOrders {
   public:
    CZOrders(const CUmlScreenModel& screen, std::size_t asks);
    // -1 when not listed.
    int Of(const CDrawObject* obj) const;

   private:
    const CUmlScreenModel& screen_;
    // (object, z-order), sorted.
    std::vector<std::pair<const CDrawObject*, int>> placeOf_;
  };

  CUmlScreenViewIF& view_;
  System::TObject* sender_;
  std::unique_ptr<CUmlScreenContextIF> context_;
  // Front-most first.
  CZOrderList objects_;
  // Lines look their end figures up by ID on every move of a figure. Keyed
  // by the ID's hash, so a lookup builds no text; the front-most object of
  // each hash is kept. Kept up to date as objects are added and removed, so
  // that loading or emptying a screen looks up in constant time; rebuilt
  // after a listed object takes another ID (SetID), a hash turns out shared
  // or objects sharing a hash change their order. A hit is checked against
  // the object's ID; while no two objects share a hash a miss is final,
  // else it falls back to the scan.
  mutable std::unordered_map<std::size_t, CDrawObject*> idIndex_;
  mutable bool idIndexValid_ = false;
  mutable bool idIndexDuplicates_ = false;
  mutable std::vector<CDrawObject*> selection_;
  mutable bool selectionKnown_ = false;
  // CSelectedFlag::Writes() when the selection was found.
  mutable std::uint64_t selectionWrites_ = 0;
  // Built when first asked, also by a const question.
  mutable CHierarchyIndex hierarchyIndex_;
  RunModeType runMode_ = rmNormal;
  SelectLocationKindType selectLocationKind_ = slkRect;
  int gridWidth_ = DefaultGridWidth;
  bool gridVisible_ = true;
  bool gridAlignment_ = false;
  AnsiString packageName_;
  int dpi_ = 0;
};

}  // namespace TUML
