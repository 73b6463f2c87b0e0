#pragma once
// The controls both class choosers are made of, laid out as designed:
// labels, package and class boxes, buttons.
#include <deque>

#include "StdCtrls.h"

TLabel* NewChoiceLabel(TComponent* owner, TWinControl* parent, int left, int top, const char* caption);
// An editable, sorted box at the boxes' column.
TComboBox* NewNameBox(TComponent* owner, TWinControl* parent, int top, int tabOrder);
TButton* NewChoiceButton(TComponent* owner, TWinControl* parent, const TRect& bounds, const char* caption,
                         int tabOrder);

// Puts names into a box's list while the box keeps the text it shows.
void ReplaceComboBoxNames(TComboBox& box, const std::deque<AnsiString>& names);
