// What a container carries after the edits that change what it holds: a
// drop into it and its undo and redo, its deletion and that undone, its
// new ID. The
// screen looks a container's contents up by the container's ID; each step
// is followed by a move of the container, which must carry exactly what
// it holds then.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "model/UmlData.h"

namespace {

using dgmedit::CEditWorld;
using dgmedit::Placed;

struct HoldingStep {
  const char* name;
  std::function<void(CEditWorld&)> run;
  // The package K may be dropped into, and K's container after the step,
  // empty for none.
  const char* package;
  const char* parent;
  // Whether Q and N are on the screen.
  bool qShown;
};

// A memo K beside a package P, and Q, a package that holds a memo N.
std::vector<std::unique_ptr<TUML::CDrawUMLBase>> HeldFigures() {
  std::vector<std::unique_ptr<TUML::CDrawUMLBase>> f;
  f.push_back(Placed<TUML::CDrawMemo>("K", 4000, 6000, 6000, 4000));
  f.push_back(Placed<TUML::CDrawPackage>("P", 30000, 2000, 20000, 16000));
  f.push_back(Placed<TUML::CDrawMemo>("N", 6000, 30000, 6000, 4000, "Q"));
  f.push_back(Placed<TUML::CDrawPackage>("Q", 2000, 26000, 16000, 12000));
  return f;
}

// The container moved down and back outside the undo list: what it holds
// goes with it and comes back, anything else stays.
void ExpectCarried(CEditWorld& world, const char* container, const char* held, bool holds) {
  SCOPED_TRACE(std::string(container) + (holds ? " holds " : " does not hold ") + held);
  const TPoint from = world.Position(container), heldFrom = world.Position(held);
  ASSERT_TRUE(world.w.app.SetUMLObjectPosition(world.id, container, from.x, from.y + 40000));
  EXPECT_EQ(world.Position(held), dgmedit::Offset(heldFrom, 0, holds ? 40000 : 0));
  ASSERT_TRUE(world.w.app.SetUMLObjectPosition(world.id, container, from.x, from.y));
  EXPECT_EQ(world.Position(held), heldFrom);
}

TEST(DgmEditContainer, AContainerCarriesWhatItHoldsAfterEachDropDeleteUndoAndRedo) {
  const auto dropKIntoP = [](CEditWorld& world) {
    const TPoint at = world.Centre("K");
    world.Drag(at, dgmedit::Offset(at, 30000, 0));
  };
  const auto deleteQ = [](CEditWorld& world) {
    world.Click(dgmedit::Offset(world.Position("Q"), 1000, 1000));
    world.Key(Qt::Key_Delete);
  };
  // What it holds takes the new ID through the screen's mediator.
  const auto renameP = [](CEditWorld& world) {
    auto* package = dynamic_cast<TUML::CDrawSerializeIF*>(world.screen->FindDrawObject("P"));
    ASSERT_NE(package, nullptr);
    TUML::CUmlData data;
    data.GetPropertyDataList() = *package->SaveInstance().Get();
    data.SetName("P2");
    ASSERT_TRUE(world.w.app.UpdateUmlData(world.id, "P", data, 0, true));
  };
  const HoldingStep steps[] = {
      {"K dropped into P", dropKIntoP, "P", "P", true},
      {"the drop undone", [](CEditWorld& world) { world.Undo(); }, "P", "", true},
      {"the drop redone", [](CEditWorld& world) { world.Redo(); }, "P", "P", true},
      {"Q deleted with N", deleteQ, "P", "P", false},
      {"the deletion undone", [](CEditWorld& world) { world.Undo(); }, "P", "P", true},
      {"the deletion redone", [](CEditWorld& world) { world.Redo(); }, "P", "P", false},
      {"the deletion undone again", [](CEditWorld& world) { world.Undo(); }, "P", "P", true},
      {"P renamed", renameP, "P2", "P2", true},
  };
  const auto figures = HeldFigures();
  std::vector<const TUML::CDrawUMLBase*> view;
  for (const auto& figure : figures) view.push_back(figure.get());
  CEditWorld world(view);
  for (const HoldingStep& step : steps) {
    SCOPED_TRACE(step.name);
    step.run(world);
    EXPECT_EQ(world.Parent("K"), step.parent);
    ExpectCarried(world, step.package, "K", *step.parent != '\0');
    ASSERT_EQ(world.screen->FindDrawObject("Q") != nullptr, step.qShown);
    ASSERT_EQ(world.screen->FindDrawObject("N") != nullptr, step.qShown);
    if (!step.qShown) continue;
    EXPECT_EQ(world.Parent("N"), "Q");
    ExpectCarried(world, "Q", "N", true);
  }
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
}

}  // namespace
