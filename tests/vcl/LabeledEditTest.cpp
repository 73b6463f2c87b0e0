/*
 * Checks that the label belonging to a labelled edit acts as one with it: it keeps its place
 * beside the edit, shares its parent, visibility and enabling, and leads the focus to it. The
 * fixture puts one edit on a form at fixed bounds, and the expected label positions are worked out
 * from those bounds and the label's measured size. The tests then change the edit, the caption or
 * the form and look at the label, both through its own properties and through its Qt widget.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace {

struct LabeledEditTest : testing::Test {
  LabeledEditTest() {
    Application->Initialize();
    form.SetBounds(0, 0, 400, 300);
    edit = new TLabeledEdit(&form);
    edit->SetParent(&form);
    // The edit covers x from 150 to 270 and y from 100 to 121; the positions expected below start
    // from these edges.
    edit->SetBounds(150, 100, 120, 21);
    edit->GetEditLabel()->SetCaption("名前(&N)");
  }
  TBoundLabel* Label() const { return edit->GetEditLabel(); }

  TForm form{nullptr};
  TLabeledEdit* edit;
};

TEST_F(LabeledEditTest, TheLabelStandsAtItsPositionAtItsSpacing) {
  ASSERT_NE(nullptr, Label());
  // The label's size depends on the font, so it is measured and not written as a number.
  const int w = Label()->GetWidth();
  const int h = Label()->GetHeight();
  ASSERT_GT(w, 0);
  EXPECT_EQ(lpAbove, edit->GetLabelPosition());
  EXPECT_EQ(3, edit->GetLabelSpacing());
  EXPECT_EQ(TRect(150, 100 - h - 3, 150 + w, 100 - 3), Label()->GetBoundsRect());
  // Below, the top is 100 + 21 + 3 = 124; to the right, the left edge is 150 + 120 + 5 = 275. At
  // either side the label is centred on the edit's height of 21, with the half rounded by integer
  // division.
  struct {
    TLabelPosition position;
    int spacing;
    TPoint at;
  } const cases[] = {
      {lpBelow, 3, TPoint(150, 124)},
      {lpLeft, 3, TPoint(150 - w - 3, 100 + (21 - h) / 2)},
      {lpRight, 5, TPoint(275, 100 + (21 - h) / 2)},
      {lpAbove, 0, TPoint(150, 100 - h)},
  };
  for (const auto& c : cases) {
    // Both setters must place the label anew, as nothing else is called before the check; the size
    // stays w by h throughout.
    edit->SetLabelPosition(c.position);
    edit->SetLabelSpacing(c.spacing);
    EXPECT_EQ(c.at, Label()->GetBoundsRect().TopLeft()) << c.position;
    EXPECT_EQ(TPoint(w, h), TPoint(Label()->GetWidth(), Label()->GetHeight()));
  }
}

TEST_F(LabeledEditTest, TheLabelFollowsTheEditAndItsOwnCaption) {
  edit->SetLabelPosition(lpLeft);
  edit->SetBounds(200, 50, 100, 21);
  EXPECT_EQ(200 - 3, Label()->GetBoundsRect().Right);
  // A longer caption grows leftwards: the gap to the edit stays.
  const int width = Label()->GetWidth();
  Label()->SetCaption("もっと長い名前(&N)");
  EXPECT_GT(Label()->GetWidth(), width);
  EXPECT_EQ(200 - 3, Label()->GetBoundsRect().Right);
  // The parent's layout moves the edit past SetBounds.
  edit->SetAnchors(TAnchors() << akRight << akTop);
  form.Show();
  QCoreApplication::processEvents();
  form.SetWidth(form.GetWidth() + 40);
  QCoreApplication::processEvents();
  EXPECT_EQ(240, edit->GetLeft());
  EXPECT_EQ(240 - 3, Label()->GetBoundsRect().Right);
}

TEST_F(LabeledEditTest, TheLabelSharesParentVisibilityAndEnabling) {
  EXPECT_EQ(&form, Label()->GetParent());
  // Qt calls a widget visible only when its parents are shown too, so the form has to be shown
  // before the label's widget is asked.
  form.Show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Label()->Widget()->isVisible());
  edit->SetVisible(false);
  EXPECT_FALSE(Label()->GetVisible());
  EXPECT_FALSE(Label()->Widget()->isVisible());
  edit->SetVisible(true);
  EXPECT_TRUE(Label()->Widget()->isVisible());
  edit->SetEnabled(false);
  EXPECT_FALSE(Label()->GetEnabled());
  EXPECT_FALSE(Label()->Widget()->isEnabled());
  edit->SetEnabled(true);
  EXPECT_TRUE(Label()->GetEnabled());
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  edit->SetParent(panel);
  EXPECT_EQ(panel, Label()->GetParent());
  edit->SetParent(nullptr);
  EXPECT_EQ(nullptr, Label()->GetParent());
}

TEST_F(LabeledEditTest, TheLabelsAccessKeyFocusesTheEdit) {
  EXPECT_EQ(edit, Label()->GetFocusControl());
  auto* qlabel = static_cast<QLabel*>(Label()->Widget());
  // QLabel turns the & in its text into a shortcut that focuses its buddy, so the buddy must be
  // the edit's widget and the text must keep its &.
  EXPECT_EQ(edit->Widget(), qlabel->buddy());
  EXPECT_EQ(QStringLiteral("名前(&N)"), qlabel->text());
  edit->SetText("テキスト");
  EXPECT_EQ("テキスト", std::string(edit->GetText().c_str()));
}

}  // namespace
