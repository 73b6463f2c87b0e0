/*
 * Checks what derived controls can change through virtual methods, and how a form's limits reach
 * its Qt window. Small subclasses override measuring, drawing, toggling or painting; they log the
 * calls or paint something that can be recognised. The tests then drive the underlying Qt widget
 * by grabbing its picture, sending keys or clicking it, and compare the log, pixels and state.
 * Grabbing matters because it makes the widget paint, which is what sets off the drawing
 * overrides.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <string>
#include <vector>

#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"

namespace {

using Log = std::vector<std::string>;

// A combo box whose items can be told apart by size and colour. Item 0 is 10 high and red, item 1
// is 11 high and blue, and the log tells drawing in the closed field from drawing in the list.
class TSwatchCombo : public TCustomComboBox {
 public:
  explicit TSwatchCombo(TComponent* owner) : TCustomComboBox(owner) { SetStyle(csOwnerDrawVariable); }
  Log log;

 protected:
  void MeasureItem(int Index, int& Height) override {
    log.push_back("measure " + std::to_string(Index));
    Height = 10 + Index;
  }
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override {
    log.push_back("draw " + std::to_string(Index) + (State.Contains(odComboBoxEdit) ? " edit" : ""));
    GetCanvas()->GetBrush()->SetColor(Index == 0 ? clRed : clBlue);
    GetCanvas()->FillRect(Rect);
  }
};

TEST(OwnerDrawCombo, ItemsAreMeasuredAndDrawnByTheControl) {
  TForm form(nullptr);
  auto* combo = new TSwatchCombo(&form);
  combo->SetParent(&form);
  combo->GetItems()->Add("a");
  combo->GetItems()->Add("b");
  combo->SetItemIndex(1);
  // The width of the dropped list is kept apart from the control's own width.
  combo->SetDroppedWidth(300);
  EXPECT_EQ(combo->GetDroppedWidth(), 300);
  form.Show();
  const QImage closed = combo->Widget()->grab().toImage();
  // Searched for, not compared with the whole log, because the number of paints is up to Qt.
  EXPECT_NE(std::find(combo->log.begin(), combo->log.end(), "draw 1 edit"), combo->log.end());
  // Taken near the left edge at half height, clear of the arrow button on the right. Blue shows
  // that item 1, the selected one, was drawn.
  EXPECT_EQ(closed.pixelColor(8, combo->GetHeight() / 2), QColor(Qt::blue));
  auto* view = static_cast<QComboBox*>(combo->Widget())->view();
  // The row's height is the 10 + 1 from MeasureItem, so the override's answer reached the Qt view.
  EXPECT_EQ(view->sizeHintForRow(1), 11);
  EXPECT_NE(std::find(combo->log.begin(), combo->log.end(), "measure 1"), combo->log.end());
}

// Logs both ways of changing the state before passing them on, so a test sees which one was taken.
class TCountingCheckBox : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;
  Log log;
  void SetChecked(bool checked) override {
    log.push_back(checked ? "set on" : "set off");
    TCheckBox::SetChecked(checked);
  }

 protected:
  void Toggle() override {
    log.push_back("toggle");
    TCheckBox::Toggle();
  }
};

TEST(CheckBoxVirtuals, SpaceTogglesThroughToggleAndCodeThroughSetChecked) {
  TForm form(nullptr);
  auto* box = new TCountingCheckBox(&form);
  box->SetParent(&form);
  form.Show();
  box->SetFocus();
  // A button toggles when Space is released, so the press alone would change nothing.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(box->Widget(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(box->Widget(), &release);
  EXPECT_TRUE(box->GetChecked());
  box->SetChecked(false);
  // The key left "toggle" but no "set on", so Toggle changes the state without going through the
  // virtual SetChecked.
  EXPECT_EQ(box->log, (Log{"toggle", "set off"}));
  box->SetAllowGrayed(true);
  // The box starts unchecked here, and three clicks bring it back there by way of grayed and
  // checked.
  const TCheckBoxState cycle[] = {cbGrayed, cbChecked, cbUnchecked};
  for (const TCheckBoxState state : cycle) {
    static_cast<QAbstractButton*>(box->Widget())->click();
    EXPECT_EQ(box->GetState(), state);
  }
}

// Draws its caption itself, with flags read at each paint, so a test can change them between two
// grabs. The clear brush keeps the text from filling its background.
class TPaintedLabel : public TLabel {
 public:
  using TLabel::TLabel;
  unsigned format = DT_SINGLELINE;

 protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetStyle(bsClear);
    DrawText(*GetCanvas(), GetCaption(), GetClientRect(), format);
  }
};

TEST(LabelPaint, AnOverriddenPaintDrawsWithDrawTextFlags) {
  TForm form(nullptr);
  auto* label = new TPaintedLabel(&form);
  label->SetParent(&form);
  label->SetAutoSize(false);
  label->SetBounds(0, 0, 60, 20);
  label->SetColor(clWhite);
  label->SetCaption("a very long caption that does not fit");
  // Gives the rightmost column with a dark pixel, or -1 if there is none. Columns are visited from
  // left to right, so the last hit is the one that stays.
  const auto inkRight = [&](unsigned format) {
    label->format = format;
    const QImage image = label->Widget()->grab().toImage();
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).lightness() < 128) right = x;
    return right;
  };
  // The label is 60 wide, so its last column is 59, and ink at 58 or beyond means that the text
  // runs up to the edge.
  EXPECT_GE(inkRight(DT_SINGLELINE), 58);  // cut at the edge
  EXPECT_LE(inkRight(DT_SINGLELINE | DT_END_ELLIPSIS), 59);
  label->SetCaption("&&");
  EXPECT_GT(inkRight(DT_SINGLELINE | DT_NOPREFIX) - inkRight(DT_SINGLELINE), 3);  // two "&" against one
}

TEST(FormLimits, ConstraintsKeepTheSizeAndBorderIconsSetTheTitleButtons) {
  TForm form(nullptr);
  form.GetConstraints()->SetMinWidth(300);
  form.GetConstraints()->SetMinHeight(100);
  // Both sides are asked for below the minimum, so 200 x 50 becomes 300 x 100.
  form.SetBounds(0, 0, 200, 50);
  EXPECT_EQ(form.GetWidth(), 300);
  EXPECT_EQ(form.GetHeight(), 100);
  EXPECT_EQ(form.Widget()->minimumSize(), QSize(300, 100));
  // The minimize icon is left out on purpose, so its button must be missing, while the close
  // button comes with the system menu.
  form.SetBorderIcons(TBorderIcons() << biSystemMenu << biMaximize);
  const Qt::WindowFlags flags = form.Widget()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
