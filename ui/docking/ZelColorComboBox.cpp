/*
 * Keeps colours as item texts and parses them back for selection and painting, so the string list
 * is their only store. Lookup by colour compares texts, so items should have the form ConvertFrom
 * writes.
 */
#include "ui/docking/ZelColorComboBox.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

TZelColorComboBox::TZelColorComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  // This style makes the control call MeasureItem and DrawItem.
  SetStyle(csOwnerDrawVariable);
}

AnsiString TZelColorComboBox::ConvertFrom(TColor color) {
  // "0x", eight digits and the terminator need 11 of the 16 characters.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color));
  return AnsiString(text);
}

TColor TZelColorComboBox::ConvertFrom(const AnsiString& text) {
  return static_cast<TColor>(std::strtoul(text.c_str(), nullptr, 16));
}

TColor TZelColorComboBox::GetSelectedColor() const {
  const int index = GetItemIndex();
  if (index == -1) throw std::runtime_error("TZelColorComboBox::GetSelectedColor : ItemIndex == -1");
  return ConvertFrom(GetItems()->GetStrings(index));
}

// Colour 255 is sought as "0x000000FF", so an item "0xFF" is not found. IndexOf then gives -1,
// which clears the selection.
void TZelColorComboBox::SetSelectedColor(TColor color) { SetItemIndex(GetItems()->IndexOf(ConvertFrom(color))); }

void TZelColorComboBox::MeasureItem(int Index, int& Height) { Height = GetFont()->GetSize() + 2; }

void TZelColorComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TCanvas* canvas = GetCanvas();
  // An index outside the list, such as -1, paints in the control's own colour.
  const TColor color = Index >= 0 && Index < GetItems()->GetCount() ? ConvertFrom(GetItems()->GetStrings(Index)) : GetColor();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(Rect);
  canvas->GetBrush()->SetColor(color);
  canvas->FillRect(TRect(Rect.Left + 3, Rect.Top + 3, Rect.Right - 3, Rect.Bottom - 3));
  if (State.Contains(odSelected)) {
    canvas->GetPen()->SetColor(clHighlight);
    // The brush still holds the swatch colour, so Rectangle fills the 3-pixel margin as well as
    // drawing the frame.
    canvas->Rectangle(Rect);
  }
  if (State.Contains(odFocused)) {
    canvas->GetPen()->SetColor(clHighlight);
    canvas->Rectangle(TRect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1));
  }
  if (State.Contains(odDisabled)) {
    canvas->GetBrush()->SetColor(clGrayText);
    canvas->GetBrush()->SetStyle(bsDiagCross);
    canvas->Rectangle(Rect);
  }
}
