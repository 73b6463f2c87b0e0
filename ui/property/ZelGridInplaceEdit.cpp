#include "ui/property/ZelGridInplaceEdit.h"

#include <exception>
#include <functional>

#include "Dialogs.h"

namespace {

// Focus handling must let no exception out: it is shown instead.
void ShowingFailures(const std::function<void()>& work) {
  try {
    work();
  } catch (std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("TZelGridInplaceEdit::WndProc 未知の例外発生");
  }
}

}  // namespace

void TZelGridInplaceEdit::FocusEntered(TWinControl*) {
  ShowingFailures([this] {
    // Coming back from another program keeps the start remembered before:
    // the cell already holds what was typed since. An editor that had no
    // start yet (it opened while the window was inactive) remembers one now.
    auto* grid = dynamic_cast<TZelGrid*>(GetParent());
    if (m_bFocus || !grid) return;
    m_bFocus = true;
    m_iCol = grid->GetCol();
    m_iRow = grid->GetRow();
    m_sBefore = grid->GetCells(m_iCol, m_iRow);
  });
}

void TZelGridInplaceEdit::FocusLeft(TWinControl* To) {
  // Focus going to another program leaves the edit open.
  if (To) CommitInput();
}

void TZelGridInplaceEdit::CMVisibleChanged(TMessage& Message) {
  TInplaceEdit::CMVisibleChanged(Message);
  auto* grid = dynamic_cast<TZelGrid*>(GetParent());
  const bool going = GetComponentState().Contains(csDestroying) ||
                     (grid && grid->GetComponentState().Contains(csDestroying));
  if (!Message.WParam && !going) CommitInput();
}

void TZelGridInplaceEdit::CommitInput() {
  ShowingFailures([this] {
    if (!m_bFocus) return;
    m_bFocus = false;
    auto* grid = dynamic_cast<TZelGrid*>(GetParent());
    if (!grid || grid->GetCells(m_iCol, m_iRow) == m_sBefore) return;
    AnsiString sAfter = grid->GetCells(m_iCol, m_iRow);
    grid->SetCells(m_iCol, m_iRow, m_sBefore);
    if (OnCellDataChangeQuery) OnCellDataChangeQuery(this, m_iCol, m_iRow, m_sBefore, sAfter);
    Hide();
    if (sAfter != m_sBefore) {
      grid->SetCells(m_iCol, m_iRow, sAfter);
      if (OnChangeCellText) OnChangeCellText(this, m_iCol, m_iRow);
    }
  });
}
