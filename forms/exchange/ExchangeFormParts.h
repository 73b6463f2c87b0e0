#pragma once
// What the XMI dialogs are built of: the form's frame, captions, the
// read-only notice and buttons, each placed as the form's design gives it.
#include <initializer_list>

#include "Forms.h"
#include "StdCtrls.h"

namespace exchangeform {

// A fixed dialog with a close box only, centred on the main window.
void SetUpDialog(Forms::TForm* form, const char* caption, int clientWidth, int clientHeight);
Stdctrls::TLabel* AddLabel(Forms::TForm* form, const char* caption, int left, int top, int width, int height,
                           bool rightAligned = false);
// Read only in the face colour; Enter does not break lines.
Stdctrls::TMemo* AddNotice(Forms::TForm* form, int left, int top, int width, int height,
                           std::initializer_list<const char*> lines);
Stdctrls::TEdit* AddEdit(Forms::TForm* form, int left, int top, int width, int height);
Stdctrls::TComboBox* AddChoice(Forms::TForm* form, int left, int top, int width, int height);
Stdctrls::TButton* AddButton(Forms::TForm* form, const char* caption, int left, int top, int width, int height,
                             Classes::TNotifyEvent onClick);

}  // namespace exchangeform
