/*
 * Checks the editor as a control on a form: how its buttons are painted, how focus passes through
 * it to the grid, how changes of visibility are reported, and what happens when the button images
 * cannot be loaded. The tests use the form, editor and grid of EditorFixture, and the last one
 * builds a second editor while the image resources are unregistered.
 */
#include "PropertyEditTestSupport.h"
#include "StdCtrls.h"
#include "tests/support/Pictures.h"

// Qt's resource compiler defines these two in the global namespace; declared inside the unnamed
// namespace below they would name other functions and fail to link.
int qInitResources_propedit();
int qCleanupResources_propedit();

namespace {

using namespace propedittest;

class ZelPropertyEditControl : public EditorFixture {};

TEST_F(ZelPropertyEditControl, PictureOfEveryKindOfRow) {
  Load();
  // Keeps the current cell away from row 10, where the pixels are sampled.
  grid->SetCol(1);
  grid->SetRow(1);
  const QImage picture = edit->Widget()->grab().toImage();
  testsupport::KeepPicture(picture, "zelmo-propedit-pictures", "editor.png");
  // The add and delete buttons of Files [0] are black at their middle; no button leaves the cell plain.
  for (int col : {3, 4}) {
    const TRect cell = grid->CellRect(col, 10);
    EXPECT_EQ(picture.pixelColor((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2), QColor(Qt::black))
        << col;
  }
  // Files [0] is the first entry and has no up button, so column 5 must not be black at its
  // middle.
  const TRect none = grid->CellRect(5, 10);
  EXPECT_NE(picture.pixelColor((none.Left + none.Right) / 2, (none.Top + none.Bottom) / 2), QColor(Qt::black));
}

TEST_F(ZelPropertyEditControl, FocusGoesToTheGridAndEnterAndExitComeFromIt) {
  TEdit before(&form);
  before.SetParent(&form);
  before.SetBounds(0, 445, 100, 10);
  // Placed before the editor in the tab order, so that Shift+Tab from the grid comes back here.
  before.SetTabOrder(0);
  edit->SetTabOrder(1);
  Log focus;
  edit->OnEnterPE = [&](TObject* sender) { focus.push_back(sender == grid ? "enter" : "enter wrong sender"); };
  edit->OnExitPE = [&](TObject* sender) { focus.push_back(sender == grid ? "exit" : "exit wrong sender"); };
  before.SetFocus();
  // Drops what giving the focus to the other control may have logged; only the round trip through
  // the editor counts.
  focus.clear();
  edit->SetFocus();
  EXPECT_TRUE(grid->Focused());
  gridtest::Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  EXPECT_TRUE(before.Focused());
  EXPECT_EQ(focus, (Log{"enter", "exit"}));
}

TEST_F(ZelPropertyEditControl, VisibleChangesReachTheOwnerFirst) {
  int seen = 0;
  edit->OnCMVisibleChanged = [&](TObject* sender, TMessage&) {
    EXPECT_EQ(sender, edit);
    ++seen;
  };
  edit->SetVisible(false);
  edit->SetVisible(true);
  EXPECT_EQ(seen, 2);
}

TEST_F(ZelPropertyEditControl, MissingButtonImagesAreReportedAndTheEditorStillWorks) {
  qCleanupResources_propedit();
  Log boxes;
  const Vcl::TModalHook old = Vcl::SetModalHook([&](Vcl::TModalRequest& request) {
    boxes.push_back(S(request.Text));
    return 1;
  });
  auto* bare = new TZelPropertyEdit(&form);
  // The hook and the resources are put back right after the constructor and before the checks,
  // because both are shared by the whole program and later tests need them.
  Vcl::SetModalHook(old);
  qInitResources_propedit();
  EXPECT_EQ(boxes, (Log{"Load Resource Error\r\n実行時パッケージにZelmo.bpiを追加してください。\r\n"
                        "またはEXEにZelmo.dcrを追加してください。"}));
  bare->SetParent(&form);
  TZelPropertyDataList list;
  proptest::Bind(list, proptest::Tree(kData), kSchema);
  bare->SetPropertyDataList(list);
  EXPECT_EQ(S(bare->PropertyName(1)), "Title");
}

}  // namespace
