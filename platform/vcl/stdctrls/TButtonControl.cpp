/*
 * Keeps the caption in the control and copies it to the Qt button, so the text can be read without
 * a widget.
 */
#include "stdctrls/TButtonControl.h"

#include <QtWidgets/QAbstractButton>

#include "bridge/QtText.h"

namespace Stdctrls {

TButtonControl::TButtonControl(Classes::TComponent* AOwner, QAbstractButton* button)
    : TWinControl(AOwner, button) {
  SetTabStop(true);
}

// Null without a widget, so callers check it.
QAbstractButton* TButtonControl::Button() const { return static_cast<QAbstractButton*>(Widget()); }

AnsiString TButtonControl::GetText() const { return m_Caption; }

// Qt marks access keys with "&" as the VCL does.
void TButtonControl::SetText(const AnsiString& text) {
  m_Caption = text;
  if (Button()) Button()->setText(Vcl::ToQString(text));
}

}  // namespace Stdctrls
