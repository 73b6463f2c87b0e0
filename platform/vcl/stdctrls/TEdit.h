#pragma once
#include "stdctrls/TCustomEdit.h"

namespace Stdctrls {

// A one-line edit box.
class TEdit : public TCustomEdit {
 public:
  explicit TEdit(Classes::TComponent* AOwner);

  // Shown in place of every character; 0 shows the text.
  char GetPasswordChar() const { return m_PasswordChar; }
  void SetPasswordChar(char passwordChar);

 private:
  char m_PasswordChar = 0;
};

}  // namespace Stdctrls

using Stdctrls::TEdit;
