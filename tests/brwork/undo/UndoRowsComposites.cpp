// Rows of the composites on one diagram, each built as its creator builds
// it: placing a figure with a tool, dropping a class from the class view,
// dragging objects, aligning them, pasting objects and an edit in the
// property editor.
#include <algorithm>
#include <map>

#include "UndoRowSupport.h"
#include "app/commands/AppCommandListAddNewUMLObj.h"
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/commands/AppCommandListUMLObj.h"
#include "app/commands/AppCommandModel.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/DrawClass.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationIF.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "xml/dom/CXmlElement.h"

namespace undotest {

namespace {

using TUML::CDrawObject;

// Filter that SomeMovable hands to the world's object query, so the drag, align and position rows
// work on objects that answer CanMove with true.
bool Movable(const CDrawObject& object) { return object.CanMove(); }

// The app's six switches for new class boxes, set as the user left them.
std::vector<bool*> Switches(TUML::CUmlApp& app) {
  // These point at the app's own fields, so a write through them changes the app itself.
  // AppendSwitches relies on that.
  return {&app._viewCtrlPackage, &app._viewCtrlAttArea, &app._viewCtrlAttType,
          &app._viewCtrlMtdArea, &app._viewCtrlMtdArg,  &app._viewCtrlMtdRet};
}

// Draws a new value for each of the six switches, then appends one child per switch that carries
// the value to the named object. Both callers append AppendAddNewUMLObj first, because these
// children address the object by a name that does not exist before it.
void AppendSwitches(TUML::CAppCommandListAddNewUMLObj& composite, CUndoWorld& world, CPick& pick,
                    const TUML::CPrjDataID& diagram, const AnsiString& name) {
  // This happens while the step is built, not when it runs, and the app keeps the drawn values
  // afterwards. It must precede the appends below, which read the same fields back.
  for (bool* flag : Switches(world.App())) *flag = pick.Chance(70);
  TUML::CUmlApp& app = world.App();
  composite.AppendSetClassViewCtrlPackage(diagram, name, app._viewCtrlPackage);
  composite.AppendSetClassViewCtrlAttArea(diagram, name, app._viewCtrlAttArea);
  composite.AppendSetClassViewCtrlAttType(diagram, name, app._viewCtrlAttType);
  composite.AppendSetClassViewCtrlMtdArea(diagram, name, app._viewCtrlMtdArea);
  composite.AppendSetClassViewCtrlMtdArg(diagram, name, app._viewCtrlMtdArg);
  composite.AppendSetClassViewCtrlMtdRet(diagram, name, app._viewCtrlMtdRet);
}

// The composite run after its pair was recorded, then the new object
// selected and run mode 0, as the window does.
TStep PlaceStep(std::string what, const TUML::CPrjDataID& diagram, const AnsiString& name,
                std::shared_ptr<TUML::CAppCommandListAddNewUMLObj> forward) {
  // One delete by name undoes the composite: its other children set up the object it adds, so
  // position, rectangle, parent and switches need no inverse of their own.
  auto inverse = Make<TUML::CAppCommandDeleteUMLObj>();
  Aim(*inverse, diagram);
  inverse->m_UMLObjList = {name};
  // The selection is run beside the composite and is not part of the recorded pair.
  auto select = Make<TUML::CAppCommandSelectUMLObj>();
  Aim(*select, diagram);
  select->m_UMLObjList = {name};
  return {std::move(what), TEffect::kUndoable, [forward, inverse, select, diagram](CUndoWorld& world) {
            // The pair goes into the history before Execute, so it is recorded even when Execute
            // returns false. The result is kept in done, and the selection and run mode follow in
            // either case.
            world.History().AddCommand(*inverse, *forward);
            const bool done = forward->Execute();
            select->Execute();
            // The screen is looked up when the step runs, not captured at building, and a diagram
            // without one skips this.
            if (TZelUmlScreen* screen = world.Screen(diagram)) screen->SetRunMode(TUML::CUmlScreenModel::rmNormal);
            return done;
          }};
}

// Takes a corner and a second point up to 4000 to the left of or above it, or up to 20000 right
// and 15000 below, then sorts the coordinates. With a = (1000, 2000) and offsets -3000 and 1000, b
// is (-2000, 3000) and the result is (-2000, 2000, 1000, 3000). Left never exceeds Right and Top
// never exceeds Bottom, but an offset of 0 gives a rectangle without width or height, and
// coordinates can be negative.
TRect PlacedRect(CPick& pick) {
  const TPoint a(100 * pick.Between(-50, 600), 100 * pick.Between(-50, 500));
  const TPoint b(a.x + 100 * pick.Between(-40, 200), a.y + 100 * pick.Between(-40, 150));
  return TRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Asks the screen which object would hold the rectangle. Without a screen or a holder the ID comes
// back empty, and the callers then append no parent child.
AnsiString ParentOf(TZelUmlScreen* screen, const TRect& rect) {
  const CDrawObject* parent = screen ? screen->FindHierarchyObject(rect) : nullptr;
  return parent ? parent->ID() : AnsiString();
}

// Gives no diagram when none is shown. The rows pass that on as an empty step, so they need no
// diagram to exist.
std::optional<TUML::CPrjDataID> ShownDiagram(CUndoWorld& world, CPick& pick) {
  const std::vector<TUML::CPrjDataID> diagrams = world.ShownDiagrams();
  if (diagrams.empty()) return std::nullopt;
  return pick.One(diagrams);
}

// A few movable objects of one diagram in z-order.
std::optional<std::pair<TUML::CPrjDataID, std::vector<CDrawObject*>>> SomeMovable(CUndoWorld& world, CPick& pick,
                                                                                std::size_t least) {
  // The result holds raw pointers to the diagram's objects. They serve while a step is being
  // built; what a step needs later must be copied out of them, as the drag row does with its
  // TMoved records.
  const std::optional<TUML::CPrjDataID> diagram = ShownDiagram(world, pick);
  if (!diagram) return std::nullopt;
  std::vector<CDrawObject*> chosen;
  // Each movable object is drawn on its own, and the order of the query is kept.
  for (CDrawObject* object : world.Objects(*diagram, Movable))
    if (pick.Chance(40)) chosen.push_back(object);
  // Too small a draw gives nothing rather than a second try, so a caller that gets a value may
  // rely on at least this many objects; aligning asks for 2, the others for 1.
  if (chosen.size() < least) return std::nullopt;
  return std::make_pair(*diagram, chosen);
}

// Builds the text for a step's description. The size test sees whether more than the opening
// bracket is there, so the space comes between names and not before the first: two objects give [A
// B], none give [].
std::string Names(const std::vector<CDrawObject*>& objects) {
  std::string out = "[";
  for (const CDrawObject* object : objects) out += (out.size() > 1 ? " " : "") + Text(object->ID());
  return out + "]";
}

// The objects a line's ends lie on (none for a free end).
std::vector<AnsiString> EndObjects(const TZelPropertyDataList& list) {
  std::vector<AnsiString> out;
  // A line has one ObjectInfo element per end, and the name is read inside that element, not from
  // the whole list. A free end has an empty name and adds nothing, so the result may be shorter
  // than the number of ends.
  for (int i = 0; i < list.ArrayCount("ObjectInfo"); ++i) {
    const zx::CXmlElement* end = list.FindPropDataElement(i, "ObjectInfo");
    const AnsiString object = TUML::PropertyValue::Text(list.FindPropDataElement("ObjectName", end));
    if (!object.IsEmpty()) out.push_back(object);
  }
  return out;
}

// The paste's renaming: the object, its parent when that was copied too
// (else none) and the objects its ends lie on follow the new IDs.
void FollowNewIDs(TZelPropertyDataList& list, const std::map<AnsiString, AnsiString>& names) {
  using TUML::PropertyValue::SetText;
  using TUML::PropertyValue::Text;
  // The map goes from old ID to new ID, and at() throws when the object's own ID is no key. The
  // paste row meets this by entering the ID of each list it keeps before it calls here.
  SetText(&list, "ObjectID", names.at(Text(list.FindPropDataElement("ObjectID"))));
  // Unlike the object's own ID, the parent may be absent from the map, so it is searched with
  // find. The old parent's ID would name an object of the source diagram, hence the empty parent
  // in that case.
  const auto parent = names.find(Text(list.FindPropDataElement("HierarchyParentID")));
  SetText(&list, "HierarchyParentID", parent == names.end() ? AnsiString() : parent->second);
  for (int i = 0; i < list.ArrayCount("ObjectInfo"); ++i) {
    zx::CXmlElement* end = list.FindPropDataElement(i, "ObjectInfo");
    const auto object = names.find(Text(list.FindPropDataElement("ObjectName", end)));
    // Each stored name is looked up once, by its old value, so chained names do no harm: with A->B
    // and B->C an end on A becomes B and stays B. An end whose name is no key, such as a free one,
    // is left as it is.
    if (object != names.end()) SetText(&list, "ObjectName", object->second, end);
  }
}

}  // namespace

// Each row is a name and a builder. The builder looks at the world as it stands, draws its picks,
// makes the forward and inverse commands and returns a step that runs them later; it returns
// nothing when the world lacks what the row needs. Old values for an inverse are therefore read
// before the step has changed anything.
std::vector<TRow> CompositeRows() {
  return {
      // A figure placed with one of the eighteen tools.
      {"place a figure: ListAddNewUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> diagram = ShownDiagram(world, pick);
         if (!diagram) return std::nullopt;
         TZelUmlScreen* screen = world.Screen(*diagram);
         const AnsiString kind = pick.One(ToolKinds());
         AnsiString name;
         // The name is settled before the composite is put together, because the children and the
         // inverse delete all refer to the object by it.
         if (!world.App().MakeUMLObjectName(*diagram, kind, name)) return std::nullopt;
         const TRect rect = PlacedRect(pick);
         auto forward = Make<TUML::CAppCommandListAddNewUMLObj>();
         Aim(*forward, *diagram);
         // The run mode is the first child; the object is added next, and the children that
         // position it or set its parent follow, since they need it to be there.
         forward->AppendSetRunMode(*diagram);
         forward->AppendAddNewUMLObj(*diagram, kind, name);
         // A line takes two end points, other figures a position and a rectangle. PlacedRect has
         // sorted the corners, so a line placed here never runs up or to the left. For the others
         // the position repeats the rectangle's top left corner, so the two children agree.
         if (kind == "CDrawLine") {
           forward->AppendSetUMLObjLinePos(*diagram, name, rect.TopLeft(), rect.BottomRight());
         } else {
           forward->AppendSetUMLObjPos(*diagram, name, rect.Left, rect.Top);
           forward->AppendSetUMLObjRect(*diagram, name, rect);
         }
         // The holder is sought while the step is built, before the new figure exists, so the
         // figure cannot be found as its own parent.
         const AnsiString parent = ParentOf(screen, rect);
         if (!parent.IsEmpty()) forward->AppendSetUMLObjHierarchyParent(*diagram, name, parent);
         // Only class boxes get the six switches; for other kinds the app's switches are not
         // redrawn either.
         if (kind == "CDrawClass") AppendSwitches(*forward, world, pick, *diagram, name);
         return PlaceStep("place " + Text(kind) + " " + Text(*diagram) + " " + Text(name) + " at " +
                              Text(rect.TopLeft()) + "-" + Text(rect.BottomRight()) + " in " + Text(parent),
                          *diagram, name, forward);
       }},
      // A class of the class view dropped on a diagram.
      {"drop a class: ListAddNewUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> diagram = ShownDiagram(world, pick);
         if (!diagram) return std::nullopt;
         std::deque<AnsiString> classes;
         world.App().GetClassModelList(TUML::CPrjDataNameID(diagram->GetProjectName(), ""), nullptr, &classes, true);
         if (classes.empty()) return std::nullopt;
         AnsiString package, className;
         // The list gives package and class in one ID. They are split here because the class name
         // child takes them as two arguments.
         TUML::CUmlClassModel::SplitObjectID(pick.One(std::vector<AnsiString>(classes.begin(), classes.end())),
                                             &package, &className);
         AnsiString name;
         if (!world.App().MakeUMLObjectName(*diagram, "CDrawClass", name)) return std::nullopt;
         // A shape built only to be measured: it supplies the default width and height and is
         // never put on the diagram.
         const TUML::CDrawClass shape;
         const TPoint at(100 * pick.Between(0, 600), 100 * pick.Between(0, 500));
         // Right and Bottom are the last units inside the box, hence the minus one: a width of 300
         // dropped at x = 500 spans 500 to 799.
         const TRect rect(at.x, at.y, at.x + shape.Width() - 1, at.y + shape.Height() - 1);
         auto forward = Make<TUML::CAppCommandListAddNewUMLObj>();
         Aim(*forward, *diagram);
         forward->AppendSetRunMode(*diagram);
         forward->AppendAddNewUMLObj(*diagram, "CDrawClass", name);
         forward->AppendSetUMLObjPos(*diagram, name, rect.Left, rect.Top);
         forward->AppendSetUMLObjRect(*diagram, name, rect);
         const AnsiString parent = ParentOf(world.Screen(*diagram), rect);
         if (!parent.IsEmpty()) forward->AppendSetUMLObjHierarchyParent(*diagram, name, parent);
         // Class name and switches come before the fit below, so the box already has its class and
         // its visible areas set when the fit runs.
         forward->AppendSetUMLObjClassName(*diagram, name, className, package);
         AppendSwitches(*forward, world, pick, *diagram, name);
         forward->AppendJustFitObjSize(*diagram, name);
         // The arranger behind it is not built yet: this child throws.
         const bool connectors = pick.Chance(20);
         if (connectors) forward->AppendAutoCreateCnct(*diagram, name);
         return PlaceStep("drop class " + Text(package) + "::" + Text(className) + " on " + Text(*diagram) + " as " +
                              Text(name) + " at " + Text(at) + (connectors ? " with connectors" : ""),
                          *diagram, name, forward);
       }},
      // Objects dragged on the screen, perhaps into another container: the
      // screen has moved them; the pair is built and recorded afterwards.
      {"move objects: ListMoveUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         // One object is enough for a drag. The draw may hold a container together with things
         // inside it, which is sorted out next.
         auto chosen = SomeMovable(world, pick, 1);
         if (!chosen) return std::nullopt;
         const TUML::CPrjDataID diagram = chosen->first;
         TZelUmlScreen* screen = world.Screen(diagram);
         // As the screen drags: what a dragged container holds moves with it,
         // not on its own.
         std::vector<CDrawObject*>& dragged = chosen->second;
         // True when o lies within one of the objects in among, by the screen's own hierarchy
         // check. It serves twice: to thin out the selection and to rule out drop targets.
         const auto inside = [screen](const CDrawObject* o, const std::vector<CDrawObject*>& among) {
           return std::any_of(among.begin(), among.end(),
                              [&](const CDrawObject* c) { return screen->CheckHierarchyParent(o, c->ID()); });
         };
         // The test below needs an unchanged list, since remove_if shifts the elements of dragged
         // while it runs. For a selection of a package, a class inside it and a memo, the class is
         // removed and the package and the memo are dragged.
         const std::vector<CDrawObject*> selected = dragged;
         dragged.erase(std::remove_if(dragged.begin(), dragged.end(),
                                      [&](const CDrawObject* o) { return inside(o, selected); }),
                       dragged.end());
         // The code below takes dragged.front(), so an empty list must stop here.
         if (dragged.empty()) return std::nullopt;
         // One offset for all dragged objects, so their distances from each other are kept. It may
         // be zero in both directions.
         const TPoint by(100 * pick.Between(-60, 60), 100 * pick.Between(-60, 60));
         // Dropped, all take the container under the pointer, or none: the
         // one they were in, another one (neither dragged nor inside what is
         // dragged), or bare canvas.
         std::vector<AnsiString> containers;
         // A container that is itself dragged, or lies inside something dragged, would end up
         // below itself in the hierarchy, so both are left out. Objects are compared by address.
         for (CDrawObject* p : world.Objects(diagram, [&](const CDrawObject& o) {
                return o.CanHierarchyParent() && std::find(dragged.begin(), dragged.end(), &o) == dragged.end() &&
                       !inside(&o, dragged);
              }))
           containers.push_back(p->ID());
         // All dragged objects get the same parent, so a single one that cannot be a child sends
         // the whole drag to bare canvas.
         const bool children = std::all_of(dragged.begin(), dragged.end(),
                                           [](const CDrawObject* o) { return o->CanHierarchyChild(); });
         AnsiString dropParent;
         // Of the ten values, 0 to 5 take the parent of the first dragged object, 6 and 7 another
         // container, and 8 and 9 leave the parent empty. It also stays empty for 6 and 7 when no
         // container qualifies, and for 0 to 5 when the first object had no parent.
         const int where = pick.Below(10);
         if (children && where < 6) dropParent = dragged.front()->hierarchyParentID_;
         if (children && where >= 6 && where < 8 && !containers.empty()) dropParent = pick.One(containers);
         // A value copy of what the inverse needs. The step's lambda captures these records
         // instead of object pointers, and after the drag has run the objects no longer tell their
         // old place or parent.
         struct TMoved {
           AnsiString id;
           TPoint oldPos, newPos;
           AnsiString oldParent, newParent;
         };
         std::vector<TMoved> moved;
         for (CDrawObject* object : dragged) {
           const TPoint old(object->Left(), object->Top());
           // An object at (500, 800) dragged by (-300, 200) is stored with the old position (500,
           // 800) and the new one (200, 1000).
           moved.push_back({object->ID(), old, TPoint(old.x + by.x, old.y + by.y), object->hierarchyParentID_,
                            dropParent});
         }
         auto forward = std::make_shared<TUML::CAppCommandListMoveUMLObj>(
             diagram.GetProjectName(), diagram.GetDataType(), diagram.GetDataName());
         // Each object gets its position and its parent in turn. The parent child is appended even
         // when the parent does not change or is empty, so that leaving a container is carried out
         // too.
         for (const TMoved& m : moved) {
           forward->AppendSetUMLObjPos(diagram, m.id, m.newPos);
           forward->AppendSetUMLObjHierarchyParent(diagram, m.id, m.newParent);
         }
         // Captured before the drag; the step compares it with the order it finds after the drag.
         const std::deque<AnsiString> before = ZOrder(world, diagram);
         return TStep{"drag " + Names(dragged) + " of " + Text(diagram) + " by " + Text(by) + " into " +
                          Text(dropParent),
                      TEffect::kUndoable, [forward, moved, diagram, before](CUndoWorld& w) {
                        // The screen's drag.
                        if (!forward->Execute()) return false;
                        // The inverse can't be finished at building time, because its z-order
                        // steps depend on the order that the drag leaves behind. A failed drag has
                        // returned above, so nothing is recorded for it.
                        TUML::CAppCommandListMoveUMLObj inverse(diagram.GetProjectName(), diagram.GetDataType(),
                                                                diagram.GetDataName());
                        // All old positions go first, then all old parents, and the z-order steps
                        // come last, once the objects are back in their containers.
                        for (const TMoved& m : moved) inverse.AppendSetUMLObjPos(diagram, m.id, m.oldPos);
                        for (const TMoved& m : moved) inverse.AppendSetUMLObjHierarchyParent(diagram, m.id, m.oldParent);
                        inverse.AppendZOrderSteps(diagram, before, ZOrder(w, diagram));
                        w.History().AddCommand(inverse, *forward);
                        return true;
                      }};
       }},
      // The selection aligned on its left, right, top or bottom edge.
      {"align objects: ListMoveUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         // Aligning needs at least two objects, as a single one would already be at its own edge.
         const auto chosen = SomeMovable(world, pick, 2);
         if (!chosen) return std::nullopt;
         const TUML::CPrjDataID diagram = chosen->first;
         const int edge = pick.Below(4);
         int r = 0;
         for (std::size_t i = 0; i < chosen->second.size(); ++i) {
           const CDrawObject* o = chosen->second[i];
           // Edge 0 is left, 1 right, 2 top and 3 bottom. Right and bottom are measured as start
           // plus size.
           const int v = edge == 0 ? o->Left() : edge == 1 ? o->Left() + o->Width() : edge == 2 ? o->Top()
                                                                                              : o->Top() + o->Height();
           // Left and top go to the smallest value, right and bottom to the largest. The first
           // object sets r outright, because the initial 0 would otherwise win: for left edges at
           // 300 and 500 the minimum has to be 300.
           r = i == 0 ? v : (edge == 0 || edge == 2) ? std::min(r, v) : std::max(r, v);
         }
         auto forward = std::make_shared<TUML::CAppCommandListMoveUMLObj>(
             diagram.GetProjectName(), diagram.GetDataType(), diagram.GetDataName());
         auto inverse = std::make_shared<TUML::CAppCommandListMoveUMLObj>(
             diagram.GetProjectName(), diagram.GetDataType(), diagram.GetDataName());
         for (const CDrawObject* o : chosen->second) {
           TPoint now(o->Left(), o->Top());
           if (edge == 0) now.x = r;
           // The target is the object's right edge, so its own width is taken off: with r = 900
           // and a width of 200 the object goes to x = 700. The bottom edge works the same way
           // with the height, and the other coordinate is kept.
           if (edge == 1) now.x = r - o->Width();
           if (edge == 2) now.y = r;
           if (edge == 3) now.y = r - o->Height();
           // The object that already lies on the edge gets its pair of children as well, so
           // forward and inverse list the same objects in the same order.
           inverse->AppendSetUMLObjPos(diagram, o->ID(), TPoint(o->Left(), o->Top()));
           forward->AppendSetUMLObjPos(diagram, o->ID(), now);
         }
         return RecordThenRun("align " + std::to_string(edge) + " " + Names(chosen->second) + " of " + Text(diagram),
                              forward, inverse);
       }},
      // Positions of several objects as one step; now and then one of them
      // is not there, so that the composite stops part-way.
      {"ListSetUMLObjPos",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const auto chosen = SomeMovable(world, pick, 1);
         if (!chosen) return std::nullopt;
         const TUML::CPrjDataID diagram = chosen->first;
         auto forward = Make<TUML::CAppCommandListSetUMLObjPos>();
         auto inverse = Make<TUML::CAppCommandListSetUMLObjPos>();
         std::string what = "positions in " + Text(diagram) + ":";
         for (const CDrawObject* o : chosen->second) {
           // The new place is derived from the present one. The present one goes into the inverse,
           // read here before the step runs.
           const TPoint to = Moved(pick, TPoint(o->Left(), o->Top()));
           forward->AppendSetUMLObjPos(diagram, o->ID(), to);
           inverse->AppendSetUMLObjPos(diagram, o->ID(), TPoint(o->Left(), o->Top()));
           what += " " + Text(o->ID()) + Text(to);
         }
         // The missing object is appended last, so the children for real objects stand before it
         // in both composites.
         if (pick.Fail()) {
           const AnsiString missing = world.Missing();
           forward->AppendSetUMLObjPos(diagram, missing, TPoint(0, 0));
           inverse->AppendSetUMLObjPos(diagram, missing, TPoint(0, 0));
           what += " " + Text(missing);
         }
         return RunThenRecord(what, forward, inverse);
       }},
      // Objects copied from one diagram and pasted into one, under IDs that
      // are free there, undone by deleting what was pasted.
      {"paste into a diagram: ListUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         // The two draws are independent, so source and target may be the same diagram. New IDs
         // are needed then as well, since the originals are still there.
         const std::optional<TUML::CPrjDataID> from = ShownDiagram(world, pick);
         const std::optional<TUML::CPrjDataID> to = ShownDiagram(world, pick);
         if (!from || !to) return std::nullopt;
         std::vector<TZelPropertyDataList> copied;
         std::map<AnsiString, AnsiString> names;
         for (CDrawObject* object : world.Objects(*from)) {
           if (!pick.Chance(35)) continue;
           // The object's state is copied by value, because the handle lasts just for this pass of
           // the loop.
           const TUML::CDrawSerializeIF::TPropertyListHandle list =
               dynamic_cast<TUML::CDrawSerializeIF*>(object)->SaveInstance();
           copied.push_back(*list.Get());
           // In this first use the map serves as the set of copied IDs; only its keys are looked
           // at below.
           names[object->ID()] = object->ID();
         }
         // A line whose end object was not copied is left out.
         std::vector<TZelPropertyDataList> lists;
         for (const TZelPropertyDataList& list : copied) {
           bool whole = true;
           // A line from A to B with only A copied finds no key for B and is dropped. Objects
           // without ends, and lines whose ends are all free, have nothing to check and stay.
           for (const AnsiString& end : EndObjects(list)) whole = whole && names.count(end) != 0;
           if (whole) lists.push_back(list);
         }
         // Filled again from what is left, so that a dropped line gets no new ID and doesn't turn
         // up in the selection or in the delete.
         names.clear();
         for (const TZelPropertyDataList& list : lists) {
           const AnsiString id = TUML::PropertyValue::Text(list.FindPropDataElement("ObjectID"));
           names[id] = id;
         }
         // The map goes in with each ID mapped to itself and is read afterwards as old ID to new
         // ID. The empty test comes first, so no names are asked for when there is nothing to
         // paste.
         if (lists.empty() || !world.App().MakeUniqueUMLObjectNames(*to, &names)) return std::nullopt;
         auto forward = Make<TUML::CAppCommandListUMLObj>();
         Aim(*forward, *to);
         std::deque<AnsiString> pasted;
         int z = 0;
         for (TZelPropertyDataList& list : lists) {
           // The renaming has to precede the append, which reads the new ID back from the list.
           // The counter z gives the pasted objects positions 0, 1, 2 and so on in the order they
           // were copied.
           FollowNewIDs(list, names);
           forward->AppendAddUMLObj(*to, TUML::PropertyValue::Text(list.FindPropDataElement("ObjectID")), list, z++,
                                    false);
         }
         // This follows the map's order, sorted by old ID, and not the order of pasting. It names
         // the objects to select and to delete.
         for (const auto& entry : names) pasted.push_back(entry.second);
         // Added after the last object, so that both the lines and the objects at their ends are
         // present by the time it runs.
         forward->AppendAddRerationshipToMediator(*to);
         forward->AppendSelectUMLObj(*to, pasted);
         auto inverse = Make<TUML::CAppCommandDeleteUMLObj>();
         Aim(*inverse, *to);
         inverse->m_UMLObjList = pasted;
         std::string what = "paste from " + Text(*from) + " into " + Text(*to) + ":";
         for (const auto& entry : names) what += " " + Text(entry.first) + "->" + Text(entry.second);
         return RecordThenRun(what, forward, inverse);
       }},
      // One property of a drawing object changed in the property editor:
      // perhaps its ID, perhaps bringing in a new attribute type, and for a
      // line whose association a dictionary keeps, that model too.
      {"property editor on a drawing object: ListUpdateByPE, ListAddUMLObj",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, nullptr, false);
         if (!o) return std::nullopt;
         // The object's depth is handed to both commands, so the edited object and the restored
         // one take the same place in the z-order.
         int z = 0;
         if (!world.App().GetUMLObjectZOrder(o->diagram, o->object->ID(), z)) return std::nullopt;
         auto* serial = dynamic_cast<TUML::CDrawSerializeIF*>(o->object);
         const TUML::CDrawSerializeIF::TPropertyListHandle current = serial->SaveInstance();
         // A copy, so that the edit leaves current as it was; the inverse puts current back.
         TZelPropertyDataList edited = *current.Get();
         AnsiString newID = o->object->ID();
         // 0 changes the ID and 1 and 2 the comment. 3 changes the association name and can come
         // up only for a line, since other objects draw from 0 to 2.
         const int what = pick.Below(IsLine(*o->object) ? 4 : 3);
         if (what == 0) {
           // newID differs from the present ID in this branch only. In the others it stays the
           // same, and the inverse can use it either way.
           newID = NewObjectName(world, o->diagram, "CDrawMemo");
           TUML::PropertyValue::SetText(&edited, "ObjectID", newID);
         } else if (what == 3) {
           TUML::PropertyValue::SetText(&edited, "AssociationName", ("関連名" + std::to_string(pick.Below(99))).c_str());
         } else {
           TUML::PropertyValue::SetText(&edited, "Comment", ("備考&" + std::to_string(pick.Below(999))).c_str());
         }
         AnsiString typeList, newType;
         if (pick.Chance(25) && world.App().AttTypeListCount(o->diagram.GetProjectName()) > 0) {
           typeList = world.App().AttTypeListName(o->diagram.GetProjectName(), 0);
           newType = ("型" + std::to_string(pick.Below(1000))).c_str();
           // A name that exists already is not new, and undoing must not take it away. Name and
           // list are then both emptied, so neither command mentions a type.
           if (world.App().ExistsAttTypeName(o->diagram.GetProjectName(), newType)) newType = AnsiString();
           if (newType.IsEmpty()) typeList = AnsiString();
         }
         auto forward = Make<TUML::CAppCommandListUpdateByPE>();
         // The two commands mirror each other. Forward addresses the object by its old ID and
         // carries the edited state; inverse addresses it by the new ID and carries the old state.
         // The type stands in the first pair of arguments going forward and in the second pair
         // going back.
         forward->AppendListAddUMLObj(o->diagram, o->id, &edited, z, typeList, newType, "", "");
         auto inverse = Make<TUML::CAppCommandListUpdateByPE>();
         inverse->AppendListAddUMLObj(o->diagram, newID, current.Get(), z, "", "", typeList, newType);
         std::string description = "property of " + On(*o) + " edited" + (what == 0 ? " to ID " + Text(newID) : "") +
                                   (newType.IsEmpty() ? "" : " with type " + Text(newType));
         auto* line = dynamic_cast<TUML::CDrawCnctLine*>(o->object);
         AnsiString modelName;
         const TUML::CPrjDataNameID anyDictionary(o->diagram.GetProjectName(), "");
         TUML::CUmlAssociation* model = nullptr;
         // The conditions build on each other: the association name was edited, the object is a
         // line, it yields a model name, and a dictionary holds that model. The name comes from
         // the line before the edit, which is how the stored model is found.
         if (what == 3 && line && line->MakeAssociationModelName(modelName) &&
             (model = world.App().GetAssociationModel(anyDictionary, modelName)) != nullptr) {
           // A temporary object made from the edited list, needed to transfer the edited values to
           // a model. It is freed at the end of this block, and the diagram's own line is not
           // touched.
           std::unique_ptr<TUML::CDrawUMLBase> built = TUML::CreateDrawObject(edited);
           if (auto* association = dynamic_cast<TUML::CUmlAssociationIF*>(built.get())) {
             // The dictionary's model stays unchanged until the command runs; the edit goes into
             // this copy.
             TUML::CUmlAssociation copy(*model);
             association->SetToAssociationModel(&copy);
             // Mirrored like the object itself: forward replaces the model under its old name with
             // the copy, and inverse replaces the one under the copy's name with the old model.
             forward->AppendAddAssociationModel(anyDictionary, model->GetName(), copy, false);
             inverse->AppendAddAssociationModel(anyDictionary, copy.GetName(), *model, false);
             description += " with its association " + Text(modelName);
           }
         }
         return RecordThenRun(description, forward, inverse);
       }},
  };
}

}  // namespace undotest
