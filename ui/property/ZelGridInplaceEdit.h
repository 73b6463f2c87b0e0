#pragma once
#include "Grids.h"
#include "ui/property/ZelGrid.h"

// The grid's in-place editor of text cells. It remembers the cell and its
// text when it takes the focus, and when the focus goes to another control,
// or the grid hides it while it has no focus (input ended, the current cell
// moved on), offers a changed text to the change query before it stays in
// the cell.
class TZelGridInplaceEdit : public TInplaceEdit {
 public:
  explicit TZelGridInplaceEdit(TComponent* AOwner) : TInplaceEdit(AOwner) {}

  TZelGridCellEvent OnChangeCellText;
  TZelGridChangeQueryEvent OnCellDataChangeQuery;

  // Commits the text typed since the editor took the focus: a changed text
  // goes through the change query, the editor hides, and the text the query
  // leaves stays in the cell. Runs at most once per focus taken.
  void CommitInput();

 protected:
  void FocusEntered(TWinControl* From) override;
  void FocusLeft(TWinControl* To) override;
  // Hidden with no focus to lose: nothing else would commit what it holds.
  void CMVisibleChanged(TMessage& Message) override;

 private:
  AnsiString m_sBefore;
  int m_iCol = 0;
  int m_iRow = 0;
  // Set while a remembered cell waits for its commit.
  bool m_bFocus = false;
};
