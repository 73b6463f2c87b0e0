#pragma once
#include <memory>

#include "stdctrls/TCustomEdit.h"

class QObject;

namespace Grids {

class TCustomGrid;

// The one-line editor a grid shows over its current cell. What is typed goes
// into the cell at once, and again as the grid hides the editor when code
// wrote the cell meanwhile; Esc gives the cell back the text the editor
// opened with. Up, Down and the Page keys go to the grid, which moves on.
class TInplaceEdit : public Stdctrls::TCustomEdit {
 public:
  explicit TInplaceEdit(Classes::TComponent* AOwner);
  ~TInplaceEdit() override;

  TCustomGrid* GetGrid() const { return m_Grid; }

 protected:
  // The focus came from, or went to, another control of the program; null
  // when it came from or went to no control of the program.
  virtual void FocusEntered(Controls::TWinControl* From) {}
  virtual void FocusLeft(Controls::TWinControl* To) {}
  void Change() override;
  void KeyDown(Controls::Word& Key, Classes::TShiftState Shift) override;
  // Hidden, by the grid or by itself: the grid's editor mode ends.
  void CMVisibleChanged(Messages::TMessage& Message) override;

 private:
  friend class TCustomGrid;
  void FocusChanged(QWidget* from, QWidget* to);

  TCustomGrid* m_Grid = nullptr;
  // The text the editor opened with, for Esc.
  AnsiString m_Original;
  bool m_Loading = false;
  std::unique_ptr<QObject> m_FocusWatch;
};

}  // namespace Grids

using Grids::TInplaceEdit;
