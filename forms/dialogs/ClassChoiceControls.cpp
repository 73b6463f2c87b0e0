/*
 * Builds the labels, name boxes and buttons of the class choosers, and refills a box's list
 * without losing the text in it. Each builder gives the new control its owner and parent before
 * its place and its other properties.
 */
#include "forms/dialogs/ClassChoiceControls.h"

TLabel* NewChoiceLabel(TComponent* owner, TWinControl* parent, int left, int top, const char* caption) {
  auto* label = new TLabel(owner);
  label->SetParent(parent);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return label;
}

TComboBox* NewNameBox(TComponent* owner, TWinControl* parent, int top, int tabOrder) {
  auto* box = new TComboBox(owner);
  box->SetParent(parent);
  box->SetBounds(104, top, 233, 20);
  box->SetStyle(csDropDown);
  // The box orders its own items, so callers may pass names in any order.
  box->SetSorted(true);
  box->SetTabOrder(tabOrder);
  return box;
}

TButton* NewChoiceButton(TComponent* owner, TWinControl* parent, const TRect& bounds, const char* caption,
                         int tabOrder) {
  auto* button = new TButton(owner);
  button->SetParent(parent);
  button->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  button->SetCaption(caption);
  button->SetTabOrder(tabOrder);
  return button;
}

void ReplaceComboBoxNames(TComboBox& box, const std::deque<AnsiString>& names) {
  // Clearing the list empties the text field as well.
  const AnsiString text = box.GetText();
  TStrings* items = box.GetItems();
  // Holds off repainting until the whole list is in.
  items->BeginUpdate();
  items->Clear();
  for (const AnsiString& name : names) items->Add(name);
  items->EndUpdate();
  // The text returns even when the new list lacks it, since a csDropDown box accepts free text.
  box.SetText(text);
}
