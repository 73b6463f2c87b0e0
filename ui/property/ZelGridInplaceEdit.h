#pragma once
#include "Grids.h"
#include "ui/property/ZelGrid.h"

// The grid's in-place editor of text cells. It remembers the cell and its
// text when the focus comes from another control, and when the focus goes to
// another control offers a changed text to the change query before it
// stays in the cell.
class TZelGridInplaceEdit : public TInplaceEdit {
 public:
  explicit TZelGridInplaceEdit(TComponent* AOwner) : TInplaceEdit(AOwner) {}

  TZelGridCellEvent OnChangeCellText;
  TZelGridChangeQueryEvent OnCellDataChangeQuery;

 protected:
  void FocusEntered(TWinControl* From) override;
  void FocusLeft(TWinControl* To) override;

 private:
  AnsiString m_sBefore;
  int m_iCol = 0;
  int m_iRow = 0;
  bool m_bFocus = false;
};
