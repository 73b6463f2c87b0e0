#pragma once
#include "StdCtrls.h"

// A combo box whose items are colours written "0x%08X", drawn as swatches.
class TZelColorComboBox : public TCustomComboBox {
 public:
  explicit TZelColorComboBox(TComponent* AOwner);

  // "0x%08X" of the colour's 32-bit value; a system colour keeps its high byte.
  static AnsiString ConvertFrom(TColor color);
  // The text read as unsigned hexadecimal ("0x" allowed), up to the first
  // other character; an empty text gives 0.
  static TColor ConvertFrom(const AnsiString& text);

  // The chosen item's colour; std::runtime_error when none is chosen.
  TColor GetSelectedColor() const;
  // Chooses the item of the colour; none when the list lacks it.
  void SetSelectedColor(TColor color);

 protected:
  void MeasureItem(int Index, int& Height) override;
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
};
