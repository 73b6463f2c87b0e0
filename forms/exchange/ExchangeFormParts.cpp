/*
 * Creates the controls of a dialog in code, one call per control, and returns each so that the
 * caller can go on setting it up. Every control goes through Place, which makes the form both its
 * owner and its parent. SetUpDialog gives the form itself its frame, size and font.
 */
#include "forms/exchange/ExchangeFormParts.h"

#include <utility>

#include "Graphics.h"

namespace exchangeform {

namespace {

// The form as owner frees the control, so callers keep the pointer but must not delete it.
template <class Control>
Control* Place(Forms::TForm* form, int left, int top, int width, int height) {
  auto* control = new Control(form);
  control->SetParent(form);
  control->SetBounds(left, top, width, height);
  return control;
}

}  // namespace

void SetUpDialog(Forms::TForm* form, const char* caption, int clientWidth, int clientHeight) {
  form->SetCaption(caption);
  form->SetBorderStyle(Controls::bsSingle);
  form->SetBorderIcons(TBorderIcons() << biSystemMenu);
  form->SetClientWidth(clientWidth);
  form->SetClientHeight(clientHeight);
  form->SetPosition(Forms::poMainFormCenter);
  form->SetColor(clBtnFace);
  form->GetFont()->SetName("ＭＳ Ｐゴシック");
  form->GetFont()->SetHeight(-12);
}

Stdctrls::TLabel* AddLabel(Forms::TForm* form, const char* caption, int left, int top, int width, int height,
                           bool rightAligned) {
  auto* label = Place<Stdctrls::TLabel>(form, left, top, width, height);
  label->SetCaption(caption);
  if (rightAligned) label->SetAlignment(Classes::taRightJustify);
  return label;
}

Stdctrls::TMemo* AddNotice(Forms::TForm* form, int left, int top, int width, int height,
                           std::initializer_list<const char*> lines) {
  auto* memo = Place<Stdctrls::TMemo>(form, left, top, width, height);
  memo->SetReadOnly(true);
  memo->SetColor(clBtnFace);
  memo->SetScrollBars(Stdctrls::ssVertical);
  memo->SetWantReturns(false);
  memo->GetLines()->Clear();
  for (const char* line : lines) memo->GetLines()->Add(line);
  return memo;
}

Stdctrls::TEdit* AddEdit(Forms::TForm* form, int left, int top, int width, int height) {
  return Place<Stdctrls::TEdit>(form, left, top, width, height);
}

Stdctrls::TComboBox* AddChoice(Forms::TForm* form, int left, int top, int width, int height) {
  auto* box = Place<Stdctrls::TComboBox>(form, left, top, width, height);
  // The user can pick an entry but not type one, so the box's text is empty until an entry is
  // selected.
  box->SetStyle(Stdctrls::csDropDownList);
  return box;
}

Stdctrls::TButton* AddButton(Forms::TForm* form, const char* caption, int left, int top, int width, int height,
                             Classes::TNotifyEvent onClick) {
  auto* button = Place<Stdctrls::TButton>(form, left, top, width, height);
  button->SetCaption(caption);
  // The handler is kept for the button's whole life, so whatever it captures must live as long as
  // the button.
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace exchangeform
