/*
 * Backs the group box with a QGroupBox and keeps its own copy of the caption, so GetText needs no
 * widget and SetText updates the title only while there is one.
 */
#include "stdctrls/TGroupBox.h"

#include <QtWidgets/QGroupBox>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"

namespace Stdctrls {

TGroupBox::TGroupBox(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<QGroupBox>()) {
  SetBounds(0, 0, 185, 105);
}

AnsiString TGroupBox::GetText() const { return m_Caption; }

void TGroupBox::SetText(const AnsiString& text) {
  m_Caption = text;
  if (Widget()) static_cast<QGroupBox*>(Widget())->setTitle(Vcl::ToQString(text));
}

}  // namespace Stdctrls
