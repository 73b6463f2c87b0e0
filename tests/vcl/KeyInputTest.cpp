// The keys the tests type leave the keyboard as a user's hand does: no
// modifier held once the key is done.
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>

#include <functional>

#include "Forms.h"
#include "StdCtrls.h"
#include "tests/support/KeyInput.h"

namespace {

TEST(KeyInput, AKeyTypedWithModifiersLeavesNoneHeld) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  form.Show();
  QApplication::setActiveWindow(form.Widget());
  edit->SetFocus();
  const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
  const std::function<void()> keys[] = {
      [&] { testsupport::SendKey(edit->Widget(), Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier); },
      [&] { testsupport::SendKey(edit->Widget(), Qt::Key_S, all); },
      [&] { testsupport::KeyToFocus(Qt::Key_Z, QString(), Qt::ControlModifier); },
  };
  for (const auto& key : keys) {
    key();
    EXPECT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier);
  }
}

}  // namespace
