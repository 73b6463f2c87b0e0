#pragma once
// The dialogs open with a property grid's row current in the value column,
// its in-place input open and focused.
//
// OnShow comes before the form is on the screen, where nothing of it can
// take the focus: Shown names the grid to the form, which focuses it as it
// appears, and the first activation after that opens the input from the
// focused grid, so that the input hears where the focus came from (it keeps
// the cell's text as it was then, to commit or restore).

namespace Forms {
class TCustomForm;
}
class TZelPropertyEdit;

class TGridRowFocus {
 public:
  explicit TGridRowFocus(int row) : m_row(row) {}
  void Shown(Forms::TCustomForm& form, TZelPropertyEdit& edit);
  void Activated();

 private:
  int m_row;
  TZelPropertyEdit* m_pending = nullptr;
};
