// A diagram put back whole (the undo of a delete or of a z-order move):
// the application object removes the old objects, reloads the screen and
// then announces every object in the document's order, front first, before
// it announces the document itself. The object view takes each announced
// object although the objects behind it have no node yet, and ends as a
// fresh listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UmlAppEditTestSupport.h"
#include "app/core/ObjectViewUpdater.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "ui/docking/ZelTreeView.h"

namespace ovputback {
namespace {

using edittest::CEditedDiagram;
using edittest::Diagram;
using modeltest::Bytes;
using Texts = std::vector<std::string>;

Texts Dump(TZelTreeView& tree) {
  Texts lines;
  for (TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->GetNext())
    lines.push_back((node->GetLevel() ? "  " : "") + Bytes(node->GetText()));
  return lines;
}

TEST(ObjectViewPutBack, EveryObjectAnnouncedFrontFirstIsTakenAndTheTreeEndsAsAFreshListing) {
  CEditedDiagram d;
  d.Add(CEditedDiagram::Class("C", "Third", 40000, 20000));
  TUML::ObjectViewUpdater updater;
  d.app.AddScreenUpdater(&updater);
  TUML::ScreenUpdaterCollection& updaters = *d.app.GetUpdaters();
  TZelTreeView& tree = d.main.ObjectTree;
  updaters.OnActiveDgmWnd(Diagram());
  const Texts listed = Dump(tree);

  const std::vector<std::string> ids = d.IDs();
  for (const std::string& id : ids) updaters.OnDeleteDgmData(Diagram(), id.c_str());
  for (const std::string& id : ids) EXPECT_NO_THROW(updaters.OnAddDgmData(Diagram(), id.c_str())) << id;
  updaters.OnUpdateProjectData(Diagram());
  EXPECT_EQ(listed, Dump(tree));
  d.app.RemoveScreenUpdater(&updater);
}

}  // namespace
}  // namespace ovputback
