/*
 * Backs the one-line edit box with a QLineEdit; a non-zero password character turns on its
 * Password echo mode, 0 the Normal one.
 */
#include "stdctrls/TEdit.h"

#include <QtWidgets/QLineEdit>

#include "bridge/QtApplication.h"

namespace Stdctrls {

TEdit::TEdit(Classes::TComponent* AOwner) : TCustomEdit(AOwner, Vcl::NewWidget<QLineEdit>()) {
  SetBounds(0, 0, 121, 21);
}

void TEdit::SetPasswordChar(char passwordChar) {
  m_PasswordChar = passwordChar;
  if (LineEdit()) LineEdit()->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
}

}  // namespace Stdctrls
