// The cases in which the harness found undo not giving the documents back,
// each kept as a fixed step on the fixture: a redone document insert took
// a new number, a renamed class model and a deleted model or type came
// back at the end of their document, a container positioned after what it
// holds carried that off its place, a container dropped into one in front
// of it was not taken back behind it with what it holds, a line moved
// across the origin moved by a unit when its diagram opened again, and a
// position list stopped part-way.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UndoRowSupport.h"
#include "app/commands/AppCommandAttType.h"
#include "app/commands/AppCommandDocument.h"
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/commands/AppCommandModel.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "model/UmlAttTypeList.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace undotest {
namespace {

using TUML::CPrjDataID;

// The steps below dereference what they look up, so the fixture has to hold these documents under
// project U, with the objects, class models and types the cases name.
const CPrjDataID kUseCase("U", "受注①", "CUmlUseCaseDgm");
const CPrjDataID kClassDgm("U", "クラス①", "CUmlClassDgm");
const CPrjDataID kClasses("U", "図形", "CUmlClassDictionary");
const CPrjDataID kTypes("U", "型①", "CUmlAttTypeList");

// A case holds a builder, not a finished step, because a step needs the live world: it reads
// positions and copies models from it, and some builders set up an object first.
struct TCase {
  const char* name;
  std::function<TStep(CUndoWorld&)> step;
};

// Callers copy Left and Top out of the result while they build the step. The lambdas that run
// later capture those points and not this pointer, so they do not depend on the object after a
// command has run.
const TUML::CDrawObject* Figure(CUndoWorld& world, const CPrjDataID& diagram, const AnsiString& id) {
  return world.Screen(diagram)->FindDrawObject(id);
}

// The index in this list is the test parameter and gives the test its name, so a case put in the
// middle renumbers the ones after it.
const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases = {
      {"a redone insert takes the name its first run gave the document",
       [](CUndoWorld&) {
         auto forward = Make<TUML::CAppCommandOpenDgm>();
         forward->m_sPrjName = "U";
         forward->m_sFileName = (FixtureFolder() + "/Relations.KAD").c_str();
         // The document's name is known only once the insert has run, so the inverse is built
         // inside the step and the pair is recorded afterwards. By then forward also carries the
         // name it opened, which a redo has to use again. A failed insert records nothing.
         return TStep{"insert Relations.KAD", TEffect::kUndoable, [forward](CUndoWorld& w) {
                        if (!forward->Execute()) return false;
                        auto inverse = Make<TUML::CAppCommandDeleteDgm>();
                        inverse->m_sPrjName = "U";
                        inverse->m_sDgmName = forward->m_sOpenedDgmName;
                        inverse->m_sDgmType = forward->m_sOpenedDgmType;
                        w.History().AddCommand(*inverse, *forward);
                        return true;
                      }};
       }},
      {"a class model renamed keeps its place",
       [](CUndoWorld& world) {
         const TUML::CUmlClassModel* model = world.App().GetClassModel(TUML::CPrjDataNameID("U", "図形"), "::Point");
         // The new name goes onto a copy; the model in the dictionary stays ::Point until the
         // command runs.
         TUML::CUmlClassModel renamed(*model);
         renamed.SetClassName("Punkt");
         // Each command is aimed at the name the model has when that command runs: forward finds
         // ::Point and brings Punkt, the inverse finds ::Punkt and brings the old model back.
         auto forward = ModelCommand<TUML::CAppCommandAddClassModel>(kClasses, "::Point");
         forward->m_ClassModel = renamed;
         auto inverse = ModelCommand<TUML::CAppCommandAddClassModel>(kClasses, "::Punkt");
         inverse->m_ClassModel = *model;
         return RecordThenRun("rename ::Point", forward, inverse);
       }},
      {"a class model deleted comes back in its place",
       [](CUndoWorld& world) {
         const TUML::CUmlClassModel* model = world.App().GetClassModel(TUML::CPrjDataNameID("U", "図形"), "::Point");
         auto inverse = ModelCommand<TUML::CAppCommandAddClassModel>(kClasses, "::Point");
         inverse->m_ClassModel = *model;
         // The place is part of the inverse. Added back at the end, the model would be complete
         // but the dictionary's order would differ from the state before the step.
         inverse->m_iPos = 0;
         return RecordThenRun("delete ::Point", ModelCommand<TUML::CAppCommandDeleteClassModel>(kClasses, "::Point"),
                              inverse);
       }},
      {"an attribute type deleted comes back in its place",
       [](CUndoWorld& world) {
         const TUML::CUmlAttType* type = world.App().AttType(TUML::CPrjDataNameID("U", "型①"), "int");
         auto forward = Make<TUML::CAppCommandDeleteAttType>();
         Aim(*forward, kTypes);
         forward->m_UMLObjList = {"int"};
         auto inverse = Make<TUML::CAppCommandListAttType>();
         // The type and its place 0 go into the inverse while the list still holds the type; after
         // the delete there would be nothing to read.
         inverse->AppendAddAttType(TUML::CPrjDataNameID("U", "型①"), *type, 0);
         return RecordThenRun("delete int", forward, inverse);
       }},
      {"a container positioned after what it holds does not carry it off its place",
       [](CUndoWorld& world) {
         auto forward = Make<TUML::CAppCommandListSetUMLObjPos>();
         auto inverse = Make<TUML::CAppCommandListSetUMLObjPos>();
         // The order matters: 注文① comes first and its container システム① second. If placing the
         // container also carried its content, 注文① would end 6000 right and 4000 down from its
         // start instead of 3000 and 2000. The inverse lists them in the same order and so meets
         // the same situation.
         for (const char* id : {"注文①", "システム①"}) {
           const TUML::CDrawObject* object = Figure(world, kUseCase, id);
           forward->AppendSetUMLObjPos(kUseCase, id, TPoint(object->Left() + 3000, object->Top() + 2000));
           inverse->AppendSetUMLObjPos(kUseCase, id, TPoint(object->Left(), object->Top()));
         }
         return RecordThenRun("align 注文① and システム①", forward, inverse);
       }},
      {"a container dropped into one in front of it goes back behind it with what it holds",
       [](CUndoWorld& world) {
         AnsiString front = "手前①";
         // The package is created while the step is built, so it already belongs to the state that
         // undo has to give back.
         world.App().CreateUmlData(kClassDgm, "CDrawPackage", front);
         const TUML::CDrawObject* dropped = Figure(world, kClassDgm, "図形①");
         auto forward = std::make_shared<TUML::CAppCommandListMoveUMLObj>("U", "CUmlClassDgm", "クラス①");
         forward->AppendSetUMLObjPos(kClassDgm, "図形①", TPoint(dropped->Left() + 500, dropped->Top() + 500));
         forward->AppendSetUMLObjHierarchyParent(kClassDgm, "図形①", front);
         // Position and z-order are taken by value before the drag, since running forward changes
         // both.
         const TPoint old(dropped->Left(), dropped->Top());
         const std::deque<AnsiString> before = ZOrder(world, kClassDgm);
         return TStep{"drag 図形① into " + Text(front), TEffect::kUndoable, [forward, old, before](CUndoWorld& w) {
                        if (!forward->Execute()) return false;
                        TUML::CAppCommandListMoveUMLObj inverse("U", "CUmlClassDgm", "クラス①");
                        inverse.AppendSetUMLObjPos(kClassDgm, "図形①", old);
                        inverse.AppendSetUMLObjHierarchyParent(kClassDgm, "図形①", "");
                        // The z-order steps are worked out from the order before and the order
                        // after the drag, so this inverse cannot be built until forward has run.
                        inverse.AppendZOrderSteps(kClassDgm, before, ZOrder(w, kClassDgm));
                        w.History().AddCommand(inverse, *forward);
                        return true;
                      }};
       }},
      {"a line moved across the origin stays where the move put it when its diagram opens again",
       [](CUndoWorld& world) {
         // Its heads' truncated points put the box a unit off where the
         // move puts it.
         world.App().SetUMLObjectLinePosition(kUseCase, "直線①", TPoint(1700, 1900), TPoint(19400, 2100));
         // Read after the line was placed above, so the inverse leads back to that placement and
         // not to the fixture's.
         const TUML::CDrawObject* line = Figure(world, kUseCase, "直線①");
         auto forward = AimedAt<TUML::CAppCommandSetUMLObjPos>(kUseCase, "直線①");
         // The line was placed with its ends at y 1900 and 2100, so a top of -911 takes it across
         // zero. Truncation goes toward zero and so changes direction there: 1900.5 loses its half
         // downward, -910.5 upward.
         forward->m_ptPos = TPoint(1000, -911);
         auto inverse = AimedAt<TUML::CAppCommandSetUMLObjPos>(kUseCase, "直線①");
         inverse->m_ptPos = TPoint(line->Left(), line->Top());
         auto close = Make<TUML::CAppCommandCloseDgm>();
         Aim(*close, kUseCase);
         return TStep{"move 直線① to (1000,-911), close its window", TEffect::kUndoable,
                      [forward, inverse, close](CUndoWorld& w) {
                        if (!forward->Execute()) return false;
                        w.History().AddCommand(*inverse, *forward);
                        // Closing belongs to the step but not to the recorded pair, so what is
                        // checked afterwards comes from a diagram opened again and not from the
                        // window the move ran in.
                        return close->Execute();
                      }};
       }},
      {"a position list naming an object that is not there moves nothing",
       [](CUndoWorld& world) {
         auto forward = Make<TUML::CAppCommandListSetUMLObjPos>();
         auto inverse = Make<TUML::CAppCommandListSetUMLObjPos>();
         const TUML::CDrawObject* memo = Figure(world, kUseCase, "メモ①");
         forward->AppendSetUMLObjPos(kUseCase, "メモ①", TPoint(0, 0));
         inverse->AppendSetUMLObjPos(kUseCase, "メモ①", TPoint(memo->Left(), memo->Top()));
         // The missing name stands second on purpose: a list that stopped there would already have
         // moved メモ① to (0,0).
         forward->AppendSetUMLObjPos(kUseCase, "無い", TPoint(0, 0));
         inverse->AppendSetUMLObjPos(kUseCase, "無い", TPoint(0, 0));
         return RunThenRecord("positions of メモ① and 無い", forward, inverse);
       }},
  };
  return cases;
}

class UndoFoundFaultsTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(UndoFoundFaultsTest, UndoGivesTheDocumentsBack) {
  CUndoWorld world;
  const TStep step = Cases()[GetParam()].step(world);
  // The state is taken after the builder ran and before the step does, so a builder's own setup
  // counts as the starting point. Taken earlier, undo would be blamed for the setup.
  const TState before = world.State();
  const std::string problem = CheckStep(world, step, before);
  EXPECT_TRUE(problem.empty()) << step.what << ": " << problem;
}

// Names come from the index, Case0 onward, because gtest accepts only letters, digits and
// underscores there and the case texts contain spaces.
std::string CaseName(const ::testing::TestParamInfo<std::size_t>& info) { return "Case" + std::to_string(info.param); }

// The range follows the list's size, so a new case runs without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, UndoFoundFaultsTest, ::testing::Range<std::size_t>(0, Cases().size()), CaseName);

}  // namespace
}  // namespace undotest
