// Rows of the commands on one drawing object, a connector, a list of
// objects and the class box switches, each built as the diagram window
// builds it (or, for a command only composites hold, with the command that
// sets the old value back).
#include <algorithm>

#include "UndoRowSupport.h"
#include "app/commands/AppCommandAddCnct.h"
#include "app/commands/AppCommandAddUMLObj.h"
#include "app/commands/AppCommandChangeCnct.h"
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/commands/AppCommandListUMLObj.h"
#include "app/commands/AppCommandMoveInnerObject.h"
#include "app/commands/AppCommandSetClassViewCtrl.h"
#include "app/commands/AppCommandSetRunMode.h"
#include "app/commands/AppCommandSetScreenRedraw.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawJustFitIF.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/DrawClass.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace undotest {

namespace {

using TUML::CDrawObject;

// The texts a double click edits, by the property that keeps them.
const char* const kTextKeys[] = {"MemoContent", "ActivityName", "ActorBoxName", "ServiceName",
                                 "Text",        "SwimlaneName", "SignalName"};

// The first entry of kTextKeys that the object's own saved property list contains wins, so the
// order of that table decides for an object that keeps two of them. Null means there is no text to
// edit: the object cannot be serialised, is a line, gives no list or has none of the keys. The
// AddUMLObj row uses it twice, once to choose an object and once to find the property to change.
const char* TextKey(CDrawObject& object) {
  auto* serial = dynamic_cast<TUML::CDrawSerializeIF*>(&object);
  if (!serial || IsLine(object)) return nullptr;
  // The handle may hold no list, which is why Get() is tested before each lookup; an empty handle
  // runs through the keys and ends in null.
  const TUML::CDrawSerializeIF::TPropertyListHandle list = serial->SaveInstance();
  for (const char* key : kTextKeys)
    if (list.Get() && list->FindPropElement(key)) return key;
  return nullptr;
}

// Null for an object that is no connector line. The rows below use the result without a test, so
// they may call it only on an object that was picked with IsLine, IsAboutLine or HasMiddlePoints.
TUML::CDrawCnctLine* Line(CDrawObject* object) { return dynamic_cast<TUML::CDrawCnctLine*>(object); }

// Line kind 3 is the one whose middle points can be inserted and deleted one by one. Kind 2,
// tested in the ChangeCnct row, is the one with a single break point.
bool IsAboutLine(const CDrawObject& object) {
  auto* line = dynamic_cast<const TUML::CDrawCnctLine*>(&object);
  return line && line->LineKind() == 3;
}

// A line with a point to drag between its ends: an about line's middle
// point or a broken line's break point.
bool HasMiddlePoints(const CDrawObject& object) {
  // The count must be above zero because the middle point row draws an index below it; a line
  // without points would leave nothing to draw from.
  auto* line = dynamic_cast<const TUML::CDrawCnctLine*>(&object);
  return line && line->MiddlePointCount() > 0;
}

// Narrower than HasMiddlePoints: a broken line's break point can be dragged, but it is not offered
// for deletion.
bool HasPointsToDelete(const CDrawObject& object) { return IsAboutLine(object) && HasMiddlePoints(object); }

// An object with connection points that is no connector, other than not.
std::vector<CDrawObject*> Ends(CUndoWorld& world, const TUML::CPrjDataID& diagram, const CDrawObject* not_) {
  // The excluded object is compared by address, so null excludes nothing. The count of connection
  // points must be above zero for EndOn, which draws a point number below that count.
  return world.Objects(diagram, [not_](const CDrawObject& o) { return &o != not_ && !IsLine(o) && o.CnnPntCnt() > 0; });
}

// Ties an end to one of the object's connection points, numbered from 0. The object must have at
// least one, which holds for what Ends() returns.
TUML::CDrawCnctInfo EndOn(CPick& pick, CDrawObject& object) {
  return TUML::CDrawCnctInfo(object.ID(), pick.Below(object.CnnPntCnt()));
}

// The two ways an end can be held get different marks in the step's text: a free position reads
// id@position, a connection point reads id#number, so the point with index 2 ends in #2.
std::string End(const TUML::CDrawCnctInfo& end) {
  if (end.IsPosition()) return Text(end.ObjID()) + "@" + Text(end.Position());
  return Text(end.ObjID()) + "#" + std::to_string(end.CnctPnt());
}

// A few objects of one diagram in z-order, sometimes with one that is not
// there.
std::optional<std::pair<TUML::CPrjDataID, std::deque<AnsiString>>> SomeObjects(CUndoWorld& world, CPick& pick) {
  // One pick settles the diagram and the object that is sure to be in the list. The other objects
  // of that diagram then join with a chance of 15 in 100 each, in the order world.Objects() gives
  // them and not in the order of choice.
  const std::optional<TObject> first = PickObject(world, pick);
  if (!first) return std::nullopt;
  std::deque<AnsiString> ids;
  for (CDrawObject* object : world.Objects(first->diagram))
    if (object == first->object || pick.Chance(15)) ids.push_back(object->ID());
  // A pick can carry an id other than that of its object. The object itself is in the list by
  // then, so the odd id goes last and the command gets existing names together with one that
  // matches nothing.
  if (first->id != first->object->ID()) ids.push_back(first->id);
  return std::make_pair(first->diagram, ids);
}

std::string Listed(const std::deque<AnsiString>& ids) {
  std::string out = "[";
  // The opening bracket alone has size 1, so a blank is put only before the second and later ids:
  // two ids give [a b], none gives [].
  for (const AnsiString& id : ids) out += (out.size() > 1 ? " " : "") + Text(id);
  return out + "]";
}

// Makes the row of one display switch from a command type and a pointer to the CDrawClass member
// that keeps the same setting. The member pointer lets one body read the old value for each of the
// six switches; a command paired with the wrong member would undo to another switch's value. The
// lambda keeps the bare name pointer, so the name must live as long as the row, as a string
// literal does.
template <class Switch>
TRow SwitchRow(const char* name, bool TUML::CDrawClass::*flag) {
  return {name, [flag, name](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
            // Now and then aimed at a figure that is no class box.
            const std::optional<TObject> o = PickObject(world, pick, pick.Chance(90) ? IsClassBox : nullptr);
            if (!o) return std::nullopt;
            // Null when the pick fell on another kind of figure, which the unfiltered choice, 10
            // in 100, allows.
            auto* box = dynamic_cast<TUML::CDrawClass*>(o->object);
            // A figure that is no class box has no such setting to read; true only fills the
            // inverse so that the step can still be built.
            const bool old = box ? box->*flag : true;
            auto forward = AimedAt<Switch>(o->diagram, o->id);
            // Drawn without regard to the old value, so setting a switch to what it already is
            // gets tried as well.
            forward->m_bViewCtrl = pick.Chance(50);
            auto inverse = AimedAt<Switch>(o->diagram, o->id);
            inverse->m_bViewCtrl = old;
            return RunThenRecord(std::string(name) + " " + On(*o) + (forward->m_bViewCtrl ? " on" : " off"), forward,
                                 inverse);
          }};
}

}  // namespace

// Each row is a name and a function that picks its targets, fills a forward command and mostly an
// inverse, and returns them as one step. An empty result means the world holds nothing the row
// could work on. What the inverse needs is read while the step is built, before the forward
// command has changed it; rows that can know it only after the run write their step out by hand.
// RunThenRecord and RecordThenRun differ in whether the command runs before or after the pair
// enters the history, so they must not be swapped for one another.
std::vector<TRow> ObjectRows() {
  return {
      {"AddNewUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> diagram = PickDiagram(world, pick);
         if (!diagram) return std::nullopt;
         // A failing pick asks for a kind that is not among ToolKinds(), so a creation with an
         // unknown type name is tried too.
         const AnsiString kind = pick.Fail() ? AnsiString("CDrawNothing") : AnsiString(pick.One(ToolKinds()));
         // The name is settled here, before the object exists, because the inverse has to name the
         // same object.
         auto forward = AimedAt<TUML::CAppCommandAddNewUMLObj>(*diagram, NewObjectName(world, *diagram, kind));
         forward->m_sObjectType = kind;
         auto inverse = Make<TUML::CAppCommandDeleteUMLObj>();
         Aim(*inverse, *diagram);
         // The delete command takes a list, so undoing the add is a list of exactly the one new
         // name.
         inverse->m_UMLObjList = {forward->m_sUMLObj};
         return RunThenRecord("add " + Text(kind) + " " + Text(*diagram) + " " + Text(forward->m_sUMLObj), forward,
                              inverse);
       }},
      // A double click's new text replaces the whole object.
      {"AddUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         // TextKey takes a changeable object while the filter is handed a const one, hence the
         // cast. An object that passes has a text key, which also means that the serialise cast
         // further down cannot give null.
         const std::optional<TObject> o = PickObject(
             world, pick, [](const CDrawObject& d) { return TextKey(const_cast<CDrawObject&>(d)) != nullptr; }, false);
         if (!o) return std::nullopt;
         auto* serial = dynamic_cast<TUML::CDrawSerializeIF*>(o->object);
         // The object is saved twice on purpose: the new text goes into one list while the other
         // stays as it was for the inverse. With a single list, undo would carry the new text as
         // well.
         const TUML::CDrawSerializeIF::TPropertyListHandle old = serial->SaveInstance();
         const TUML::CDrawSerializeIF::TPropertyListHandle edited = serial->SaveInstance();
         // The text holds Japanese characters, an ampersand, a circled digit and a line break,
         // followed by a number. A draw of 437 puts 437 on the second line and makes two edits of
         // one object differ.
         const AnsiString text = ("新しい&文①\r\n" + std::to_string(pick.Below(1000))).c_str();
         TUML::PropertyValue::SetText(edited.Get(), TextKey(*o->object), text);
         auto forward = AimedAt<TUML::CAppCommandAddUMLObj>(o->diagram, o->id);
         forward->PropertyData() = *edited.Get();
         auto inverse = AimedAt<TUML::CAppCommandAddUMLObj>(o->diagram, o->id);
         inverse->PropertyData() = *old.Get();
         return RecordThenRun("new text of " + On(*o), forward, inverse);
       }},
      {"SetRunMode",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> diagram = PickDiagram(world, pick);
         if (!diagram) return std::nullopt;
         auto command = Make<TUML::CAppCommandSetRunMode>();
         Aim(*command, *diagram);
         // The five values 0 to 4 are cast straight to the mode type. There is no inverse, since a
         // change of mode is expected to leave the document alone.
         command->m_RunMode = static_cast<TUML::CUmlScreenModel::RunModeType>(pick.Below(5));
         return RunAlone("run mode " + std::to_string(command->m_RunMode) + " " + Text(*diagram), command,
                         TEffect::kNoDocumentChange);
       }},
      {"SetUMLObjPos",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, [](const CDrawObject& d) { return d.CanMove(); });
         if (!o) return std::nullopt;
         // Both commands carry an absolute position, not a distance. Undo therefore aims at this
         // point even if the move ended somewhere other than asked.
         const TPoint old(o->object->Left(), o->object->Top());
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjPos>(o->diagram, o->id);
         forward->m_ptPos = Moved(pick, old);
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjPos>(o->diagram, o->id);
         inverse->m_ptPos = old;
         return RunThenRecord("move " + On(*o) + " to " + Text(forward->m_ptPos), forward, inverse);
       }},
      {"SetUMLObjSize",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsSized);
         if (!o) return std::nullopt;
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjSize>(o->diagram, o->id);
         // Width and height change separately, by up to 4000 in steps of 100, and never fall below
         // 1. A width of 1500 with a draw of -40 would come to -2500 and becomes 1.
         forward->m_iWidth = std::max(1, o->object->Width() + 100 * pick.Between(-40, 40));
         forward->m_iHeight = std::max(1, o->object->Height() + 100 * pick.Between(-40, 40));
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjSize>(o->diagram, o->id);
         // The forward command has not run yet at this point, so the object still gives its old
         // size.
         inverse->m_iWidth = o->object->Width();
         inverse->m_iHeight = o->object->Height();
         return RunThenRecord("size " + On(*o) + " " + std::to_string(forward->m_iWidth) + "x" +
                                  std::to_string(forward->m_iHeight),
                              forward, inverse);
       }},
      // A line's resize point dragged on the screen.
      {"ResizeUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsLine);
         if (!o) return std::nullopt;
         const int count = o->object->ResizePntCnt();
         // Valid handles run from 0 to count - 1, and a failing pick takes count itself, one past
         // the end: with two handles that is 2. The lower limit of 1 keeps the draw possible for a
         // line without handles, which then also gets handle 0, equal to count.
         const int handle = pick.Fail() ? count : pick.Below(std::max(1, count));
         // The point is read only for a handle that exists. For one past the end there is no old
         // place, and the origin serves as the start of the drag and as the inverse's target.
         const TPoint old = handle < count ? o->object->ResizePnt(handle) : TPoint(0, 0);
         auto forward = AimedAt<TUML::CAppCommandResizeUMLObj>(o->diagram, o->id);
         forward->m_iResizePnt = handle;
         forward->m_ptPos = Moved(pick, old);
         auto inverse = AimedAt<TUML::CAppCommandResizeUMLObj>(o->diagram, o->id);
         inverse->m_iResizePnt = handle;
         inverse->m_ptPos = old;
         return RunThenRecord("drag handle " + std::to_string(handle) + " of " + On(*o) + " to " +
                                  Text(forward->m_ptPos),
                              forward, inverse);
       }},
      // Any other object resized on the screen: its rectangles.
      {"SetUMLObjRect",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, [](const CDrawObject& d) { return !IsLine(d); });
         if (!o) return std::nullopt;
         const TRect old = o->object->Rect();
         // The corner moves first and the size is changed from there, so one step can shift and
         // resize at once.
         const TPoint leftTop = Moved(pick, TPoint(old.Left, old.Top));
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjRect>(o->diagram, o->id);
         // The far edges are the new corner plus the old size plus a change from -2000 to 4000.
         // With an old left and right of 500 and 1500, a new left of 800 and a draw of -5, the
         // right edge is 800 + 1000 - 500 = 1300. Unlike in the size row no minimum is applied, so
         // a small figure can get a right edge that lies left of its left one.
         forward->m_rcRect = TRect(leftTop.x, leftTop.y, leftTop.x + old.Right - old.Left + 100 * pick.Between(-20, 40),
                                   leftTop.y + old.Bottom - old.Top + 100 * pick.Between(-20, 40));
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjRect>(o->diagram, o->id);
         inverse->m_rcRect = old;
         return RunThenRecord("rectangle of " + On(*o) + " " + Text(leftTop), forward, inverse);
       }},
      {"SetUMLObjLinePos",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(
             world, pick, [](const CDrawObject& d) { return dynamic_cast<const TUML::CDrawArrowLine*>(&d) != nullptr; });
         if (!o) return std::nullopt;
         // The filter made the same cast, so this one cannot give null.
         auto* line = dynamic_cast<TUML::CDrawArrowLine*>(o->object);
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjLinePos>(o->diagram, o->id);
         // Each end is moved by a draw of its own, so the line can change its length and direction
         // as well as its place.
         forward->m_ptStart = Moved(pick, line->StartPoint());
         forward->m_ptEnd = Moved(pick, line->EndPoint());
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjLinePos>(o->diagram, o->id);
         inverse->m_ptStart = line->StartPoint();
         inverse->m_ptEnd = line->EndPoint();
         return RunThenRecord("line " + On(*o) + " " + Text(forward->m_ptStart) + "-" + Text(forward->m_ptEnd), forward,
                              inverse);
       }},
      {"SetUMLObjSetMiddlePnt",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, HasMiddlePoints, false);
         if (!o) return std::nullopt;
         // The filter lets through only lines with at least one middle point, so the draw has a
         // range and the index names a point that exists.
         const int index = pick.Below(Line(o->object)->MiddlePointCount());
         const TPoint old = Line(o->object)->MiddlePoint(index);
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjSetMiddlePnt>(o->diagram, o->id);
         forward->m_iIdx = index;
         forward->m_ptPos = Moved(pick, old);
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjSetMiddlePnt>(o->diagram, o->id);
         inverse->m_iIdx = index;
         inverse->m_ptPos = old;
         return RecordThenRun("middle point " + std::to_string(index) + " of " + On(*o) + " to " + Text(forward->m_ptPos),
                              forward, inverse);
       }},
      {"SetUMLObjInsertMiddlePnt",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsAboutLine, false);
         if (!o) return std::nullopt;
         // There is one more place to insert than there are points: with two points the index is
         // 0, 1 or 2, and 2 puts the new one after the last. A line without points gets 0.
         const int index = pick.Below(Line(o->object)->MiddlePointCount() + 1);
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjInsertMiddlePnt>(o->diagram, o->id);
         forward->m_iIdx = index;
         // A new point has no old place to be moved from, so the draw starts at the centre of the
         // line.
         forward->m_ptPos = Moved(pick, Centre(*o->object));
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjDeleteMiddlePnt>(o->diagram, o->id);
         // The point goes in at this index, so deleting the same index takes out that point and no
         // other.
         inverse->m_iIdx = index;
         return RecordThenRun("insert middle point " + std::to_string(index) + " into " + On(*o) + " at " +
                                  Text(forward->m_ptPos),
                              forward, inverse);
       }},
      {"SetUMLObjDeleteMiddlePnt",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, HasPointsToDelete, false);
         if (!o) return std::nullopt;
         const int index = pick.Below(Line(o->object)->MiddlePointCount());
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjDeleteMiddlePnt>(o->diagram, o->id);
         forward->m_iIdx = index;
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjInsertMiddlePnt>(o->diagram, o->id);
         inverse->m_iIdx = index;
         // The delete command names the point by its index alone. Its position has to be saved
         // here, while the point still exists, or undo could not tell where to put it back.
         inverse->m_ptPos = Line(o->object)->MiddlePoint(index);
         return RecordThenRun("delete middle point " + std::to_string(index) + " of " + On(*o), forward, inverse);
       }},
      // A drag that changes only the parent: recorded afterwards with the
      // parent and the z-order place as they were, as moves are.
      {"SetUMLObjHierarchyParent",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, [](const CDrawObject& d) { return !IsLine(d); });
         if (!o) return std::nullopt;
         // The empty and the missing id are in the list from the start, so there is something to
         // choose even in a diagram where no other object can be a parent.
         std::vector<AnsiString> parents = {AnsiString(), world.Missing()};
         // The object is kept from being offered as its own parent. Objects below it in the
         // hierarchy are not filtered out, so one of them can be chosen.
         for (CDrawObject* p : world.Objects(o->diagram, [o](const CDrawObject& d) {
                return d.CanHierarchyParent() && &d != o->object;
              }))
           parents.push_back(p->ID());
         auto forward = std::make_shared<TUML::CAppCommandListMoveUMLObj>(
             o->diagram.GetProjectName(), o->diagram.GetDataType(), o->diagram.GetDataName());
         const AnsiString parent = pick.One(parents);
         forward->AppendSetUMLObjHierarchyParent(o->diagram, o->id, parent);
         const TObject target = *o;
         // The old parent and the old z-order are saved by value before the run. The step needs
         // both after Execute() has changed them.
         const AnsiString oldParent = o->object->hierarchyParentID_;
         const std::deque<AnsiString> before = ZOrder(world, o->diagram);
         // Written out instead of using RunThenRecord because the inverse cannot be finished
         // beforehand: its z-order steps depend on the order the forward command leaves behind.
         return TStep{"parent of " + On(*o) + " " + Text(parent), TEffect::kUndoable,
                      [forward, target, oldParent, before](CUndoWorld& w) {
                        // A parent that is refused ends the step here, with nothing added to the
                        // history.
                        if (!forward->Execute()) return false;
                        TUML::CAppCommandListMoveUMLObj inverse(target.diagram.GetProjectName(),
                                                                target.diagram.GetDataType(),
                                                                target.diagram.GetDataName());
                        inverse.AppendSetUMLObjHierarchyParent(target.diagram, target.id, oldParent);
                        // This must follow Execute(), as it is given both orders, the saved one
                        // and the one the diagram has now. It is appended after the parent, so
                        // undo restores the parent first and the place in the z-order second.
                        inverse.AppendZOrderSteps(target.diagram, before, ZOrder(w, target.diagram));
                        // AddCommand takes the inverse first and the forward command second;
                        // swapped, undo would run the change again.
                        w.History().AddCommand(inverse, *forward);
                        return true;
                      }};
       }},
      // The class a box shows, chosen in the class select dialog.
      {"SetUMLObjClassName",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsClassBox, false);
         if (!o) return std::nullopt;
         // Used without a test further down, so this row relies on IsClassBox admitting only
         // CDrawClass objects. SwitchRow tests the same cast because it also picks other figures.
         auto* box = dynamic_cast<TUML::CDrawClass*>(o->object);
         // Pairs of class and package name: without a package, with a simple one, with a nested
         // one, with characters outside ASCII, and with both names empty.
         const std::vector<std::pair<const char*, const char*>> classes = {
             {"Point", ""}, {"Shape", "geo"}, {"Shape①", "geo::図形①"}, {"新しい①", "pkg"}, {"", ""}};
         const auto& chosen = pick.One(classes);
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjClassName>(o->diagram, o->id);
         forward->m_sClassName = chosen.first;
         forward->m_sPackageName = chosen.second;
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjClassName>(o->diagram, o->id);
         inverse->m_sClassName = box->m_sClassName;
         inverse->m_sPackageName = box->m_sPackageName;
         return RecordThenRun("class of " + On(*o) + " " + Text(forward->m_sPackageName) + "::" +
                                  Text(forward->m_sClassName),
                              forward, inverse);
       }},
      // A new connector drawn between two objects.
      {"AddCnct",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::vector<TUML::CPrjDataID> diagrams = world.ShownDiagrams();
         if (diagrams.empty()) return std::nullopt;
         const TUML::CPrjDataID* diagram = &pick.One(diagrams);
         const std::vector<CDrawObject*> ends = Ends(world, *diagram, nullptr);
         // A connector needs two different ends here. With at least two candidates, the second
         // list, which leaves out the first choice, cannot be empty.
         if (ends.size() < 2) return std::nullopt;
         CDrawObject* from = pick.One(ends);
         CDrawObject* to = pick.One(Ends(world, *diagram, from));
         auto forward = AimedAt<TUML::CAppCommandAddCnct>(*diagram, NewObjectName(world, *diagram, "CDrawCnctLine"));
         forward->m_StartCnctInfo = EndOn(pick, *from);
         forward->m_EndCnctInfo = EndOn(pick, *to);
         // The kind runs from 0 to 8 and the routing from 0 to 3. The routings include 2 and 3, so
         // this row also supplies the lines that the middle point rows look for.
         forward->m_RerationshipKind = static_cast<std::uint8_t>(pick.Below(9));
         forward->m_LineKind = static_cast<TUML::CDrawCnctLine::LineKindType>(pick.Below(4));
         auto inverse = Make<TUML::CAppCommandDeleteUMLObj>();
         Aim(*inverse, *diagram);
         // The new line is removed by its name alone; the two objects it connects are not in the
         // list.
         inverse->m_UMLObjList = {forward->m_sUMLObj};
         return RecordThenRun("connect " + Text(*diagram) + " " + Text(forward->m_sUMLObj) + " " +
                                  End(forward->m_StartCnctInfo) + " to " + End(forward->m_EndCnctInfo) + " kind " +
                                  std::to_string(forward->m_RerationshipKind) + " routing " +
                                  std::to_string(forward->m_LineKind),
                              forward, inverse);
       }},
      // A line's end dragged to another connection point.
      {"ChangeCnct",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsLine);
         if (!o) return std::nullopt;
         // 0 or 1, the two ends of a line. The same number goes to the old end's query, the
         // forward command and the inverse.
         const int end = pick.Below(2);
         TUML::CDrawCnctInfo before;
         // Without the old end there would be nothing to go back to, so a line that cannot report
         // it gives no step.
         if (!Line(o->object)->CnctPnt(end, &before)) return std::nullopt;
         // No figure is left out, so the end may be dropped on the one it is already tied to or on
         // the one at the other end of the line.
         const std::vector<CDrawObject*> ends = Ends(world, o->diagram, nullptr);
         if (ends.empty()) return std::nullopt;
         auto forward = AimedAt<TUML::CAppCommandChangeCnct>(o->diagram, o->id);
         forward->m_iPntID = end;
         // Now and then a free position on the figure, as an end of a line
         // drawn about is dropped.
         CDrawObject* figure = pick.One(ends);
         forward->m_CnctInfo =
             pick.Chance(15) ? TUML::CDrawCnctInfo(figure->ID(), TPoint(100 * pick.Between(0, 30), 100 * pick.Between(0, 30)))
                             : EndOn(pick, *figure);
         auto back = AimedAt<TUML::CAppCommandChangeCnct>(o->diagram, o->id);
         back->m_iPntID = end;
         back->m_CnctInfo = before;
         TCommand inverse = back;
         // A re-attached end sends a break point back to the ends' midpoint:
         // the inverse puts the dragged one back as well.
         if (Line(o->object)->LineKind() == 2) {
           // The order inside the list matters. Position 0 ties the end back, which moves the
           // break point to the midpoint, and position 1 then sets the saved point. The other way
           // round, tying the end back would wipe out the restored point.
           auto both = Make<TUML::CAppCommandListUMLObj>();
           Aim(*both, o->diagram);
           both->InsertToCollection(*back, 0);
           auto breakPoint = AimedAt<TUML::CAppCommandSetUMLObjSetMiddlePnt>(o->diagram, o->id);
           breakPoint->m_iIdx = 0;
           // Read before the forward command runs, since that command moves the break point too.
           // Index 0 is enough for the one break point.
           breakPoint->m_ptPos = Line(o->object)->MiddlePoint(0);
           both->InsertToCollection(*breakPoint, 1);
           inverse = both;
         }
         return RunThenRecord("end " + std::to_string(end) + " of " + On(*o) + " to " + End(forward->m_CnctInfo),
                              forward, inverse);
       }},
      // Deleting the selection, undone by the snapshot taken before.
      {"DeleteUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const auto chosen = SomeObjects(world, pick);
         if (!chosen) return std::nullopt;
         // Taken while the objects are still there. It covers the diagram and not just the chosen
         // ids, and without one there is no way back, so the step is dropped.
         const TCommand inverse = Snapshot(world, chosen->first);
         if (!inverse) return std::nullopt;
         auto forward = Make<TUML::CAppCommandDeleteUMLObj>();
         Aim(*forward, chosen->first);
         forward->m_UMLObjList = chosen->second;
         return RecordThenRun("delete " + Text(chosen->first) + " " + Listed(chosen->second), forward, inverse);
       }},
      {"SelectUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const auto chosen = SomeObjects(world, pick);
         if (!chosen) return std::nullopt;
         // Only the selection changes, so the step has no inverse and is expected to leave the
         // document as it was. The list may include an id that matches no object.
         auto command = Make<TUML::CAppCommandSelectUMLObj>();
         Aim(*command, chosen->first);
         command->m_UMLObjList = chosen->second;
         return RunAlone("select " + Text(chosen->first) + " " + Listed(chosen->second), command,
                         TEffect::kNoDocumentChange);
       }},
      // To the front or back, by one or all the way, undone by a snapshot.
      {"SetUMLObjZOrder",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const auto chosen = SomeObjects(world, pick);
         if (!chosen) return std::nullopt;
         // The full count is a distance no object can exceed. In a diagram of seven objects the
         // draw is between -7, 7, -1 and 1: all the way or one place, in either direction.
         const int count = static_cast<int>(world.Objects(chosen->first).size());
         const TCommand inverse = Snapshot(world, chosen->first);
         if (!inverse) return std::nullopt;
         auto forward = Make<TUML::CAppCommandSetUMLObjZOrder>();
         Aim(*forward, chosen->first);
         forward->m_UMLObjList = chosen->second;
         forward->m_iZOrder = pick.One(std::vector<int>{-count, count, -1, 1});
         return RecordThenRun("z-order " + std::to_string(forward->m_iZOrder) + " " + Text(chosen->first) + " " +
                                  Listed(chosen->second),
                              forward, inverse);
       }},
      SwitchRow<TUML::CAppCommandSetClassViewCtrlPackage>("SetClassViewCtrlPackage", &TUML::CDrawClass::m_bViewPackage),
      SwitchRow<TUML::CAppCommandSetClassViewCtrlAttArea>("SetClassViewCtrlAttArea", &TUML::CDrawClass::m_bViewAttr),
      SwitchRow<TUML::CAppCommandSetClassViewCtrlAttType>("SetClassViewCtrlAttType", &TUML::CDrawClass::m_bViewAttrType),
      SwitchRow<TUML::CAppCommandSetClassViewCtrlMtdArea>("SetClassViewCtrlMtdArea", &TUML::CDrawClass::m_bViewOper),
      SwitchRow<TUML::CAppCommandSetClassViewCtrlMtdArg>("SetClassViewCtrlMtdArg", &TUML::CDrawClass::m_bViewOperArg),
      SwitchRow<TUML::CAppCommandSetClassViewCtrlMtdRet>("SetClassViewCtrlMtdRet", &TUML::CDrawClass::m_bViewOperRet),
      {"JustFitObjSize",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         // The chance is drawn anew for each object the filter is asked about, so about one in ten
         // figures without the fit interface passes too and the command is also aimed at those.
         const std::optional<TObject> o = PickObject(world, pick, [&pick](const CDrawObject& d) {
           return pick.Chance(10) || dynamic_cast<const TUML::CDrawJustFitIF*>(&d) != nullptr;
         });
         if (!o) return std::nullopt;
         auto forward = AimedAt<TUML::CAppCommandJustFitObjSize>(o->diagram, o->id);
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjRect>(o->diagram, o->id);
         // Fitting has no opposite command, so undo sets the whole rectangle the object has now,
         // before it is fitted.
         inverse->m_rcRect = o->object->Rect();
         return RunThenRecord("fit " + On(*o), forward, inverse);
       }},
      // The arranger that finds the missing lines is not there yet: the
      // command throws and must leave the diagram as it was.
      {"AutoCreateCnct",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsClassBox);
         if (!o) return std::nullopt;
         auto forward = AimedAt<TUML::CAppCommandAutoCreateCnct>(o->diagram, o->id);
         // An empty list of commands: the step needs an inverse, and this one changes nothing,
         // which matches a forward command that adds no lines.
         auto inverse = Make<TUML::CAppCommandListUMLObj>();
         Aim(*inverse, o->diagram);
         return RunThenRecord("automatic connectors of " + On(*o), forward, inverse);
       }},
      // A label of a line dragged on the screen.
      {"MoveInnerObject",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, IsLine);
         if (!o) return std::nullopt;
         TZelUmlScreen* screen = world.Screen(o->diagram);
         auto forward = AimedAt<TUML::CAppCommandMoveInnerObject>(o->diagram, o->id);
         forward->m_iInnerObjID = pick.Below(6);
         // A diagram without a screen has no zoom to ask for and gets 100.
         forward->m_iZoom = screen ? screen->GetZoom() : 100;
         forward->m_iMx = 100 * pick.Between(-20, 20);
         forward->m_iMy = 100 * pick.Between(-20, 20);
         // This move is relative, unlike the position rows, so undo is the same move the other
         // way: 300 and -200 become -300 and 200. Copying the forward command keeps the diagram,
         // line, label number and zoom equal, which leaves only the two distances to turn round.
         auto inverse = std::make_shared<TUML::CAppCommandMoveInnerObject>(*forward);
         inverse->m_iMx = -forward->m_iMx;
         inverse->m_iMy = -forward->m_iMy;
         return RunThenRecord("label " + std::to_string(forward->m_iInnerObjID) + " of " + On(*o) + " by " +
                                  Text(TPoint(forward->m_iMx, forward->m_iMy)),
                              forward, inverse);
       }},
      {"AddRerationshipToMediator",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> diagram = PickDiagram(world, pick);
         if (!diagram) return std::nullopt;
         // Nothing in the document is expected to change, so the command runs alone, without an
         // inverse.
         auto command = Make<TUML::CAppCommandAddRerationshipToMediator>();
         Aim(*command, *diagram);
         return RunAlone("relations of " + Text(*diagram), command, TEffect::kNoDocumentChange);
       }},
      // Redraw off and on again around nothing.
      {"SetScreenRedraw",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> diagram = PickDiagram(world, pick);
         if (!diagram) return std::nullopt;
         auto off = Make<TUML::CAppCommandSetScreenRedraw>();
         Aim(*off, *diagram);
         off->m_bRedraw = false;
         // Copied from the first command so that both aim at the same diagram and differ in the
         // flag only.
         auto on = std::make_shared<TUML::CAppCommandSetScreenRedraw>(*off);
         on->m_bRedraw = true;
         // The two run as one step, off before on, and neither enters the history. If off fails,
         // on is not run and the step counts as failed.
         return TStep{"redraw off and on " + Text(*diagram), TEffect::kNoDocumentChange,
                      [off, on](CUndoWorld&) { return off->Execute() && on->Execute(); }};
       }},
  };
}

}  // namespace undotest
