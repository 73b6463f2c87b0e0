// The spin edit: the text as typed, the value within its bounds, the arrows.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractSpinBox>

#include <string>

#include "CSpin.h"
#include "Forms.h"
#include "tests/support/KeyInput.h"

namespace {

class SpinEdit : public ::testing::Test {
 protected:
  // The form is shown before the control is made, so the spin edit can take the focus when a test
  // asks for it. The form is passed as owner as well as parent, and the fixture does not delete
  // the control itself.
  void SetUp() override {
    form.Show();
    spin = new TCSpinEdit(&form);
    spin->SetParent(&form);
    spin->SetMinValue(1);
    spin->SetMaxValue(65535);
  }
  TForm form{nullptr};
  TCSpinEdit* spin = nullptr;
};

struct TypedCase {
  const char* text;
  int value;
};

TEST_F(SpinEdit, TextStaysAsTypedWhileValueKeepsWithinTheBounds) {
  const TypedCase cases[] = {{"42", 42},  {"70000", 65535}, {"0", 1},   {"-3", 1},
                             {"5a", 1},   {"", 1},          {"65535", 65535}, {"99999999999", 65535}};
  for (const TypedCase& c : cases) {
    // SetText leaves out-of-range text standing and GetValue does the clamping: "70000" is still
    // shown while the value reads 65535. Text that is no number, such as "5a" or "", reads as
    // MinValue, here 1.
    spin->SetText(c.text);
    EXPECT_EQ(spin->GetText(), AnsiString(c.text)) << c.text;
    EXPECT_EQ(spin->GetValue(), c.value) << c.text;
  }
  // SetValue clamps before it writes, so here the text itself shows the bound.
  spin->SetValue(100000);
  EXPECT_EQ(spin->GetText(), AnsiString("65535"));
  spin->SetValue(-7);
  EXPECT_EQ(spin->GetText(), AnsiString("1"));
  // Equal bounds are no bounds.
  spin->SetMinValue(0);
  spin->SetMaxValue(0);
  spin->SetValue(-7);
  EXPECT_EQ(spin->GetValue(), -7);
}

TEST_F(SpinEdit, ArrowsStepByTheIncrementWithinTheBoundsAndTellTheChange) {
  std::string changes;
  spin->OnChange = [&](TObject*) { changes += std::string(spin->GetText().c_str()) + ";"; };
  spin->SetValue(65533);
  spin->SetIncrement(2);
  spin->SetFocus();
  testsupport::SendKey(spin->Widget(), Qt::Key_Up);
  // The first Up goes from 65533 to 65535. The second would reach 65537, is held at the bound and
  // adds nothing to the log, as the text stays the same.
  testsupport::SendKey(spin->Widget(), Qt::Key_Up);
  EXPECT_EQ(spin->GetValue(), 65535);
  spin->SetText("abc");
  testsupport::SendKey(spin->Widget(), Qt::Key_Down);
  EXPECT_EQ(spin->GetValue(), 1) << "no number steps from MinValue";
  spin->SetReadOnly(true);
  testsupport::SendKey(spin->Widget(), Qt::Key_Up);
  EXPECT_EQ(spin->GetText(), AnsiString("1"));
  EXPECT_EQ(changes, "65533;65535;abc;1;");
}

TEST_F(SpinEdit, TypedKeysReachTheText) {
  spin->SetText("");
  spin->SetFocus();
  testsupport::SendKey(spin->Widget(), Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  testsupport::SendKey(spin->Widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_EQ(spin->GetText(), AnsiString("7x"));
}

}  // namespace
