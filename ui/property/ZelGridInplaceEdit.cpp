#include "ui/property/ZelGridInplaceEdit.h"

#include <exception>

#include "Dialogs.h"

void TZelGridInplaceEdit::FocusEntered(TWinControl* From) {
  try {
    auto* grid = dynamic_cast<TZelGrid*>(GetParent());
    if (!From || m_bFocus || !grid) return;
    m_bFocus = true;
    m_iCol = grid->GetCol();
    m_iRow = grid->GetRow();
    m_sBefore = grid->GetCells(m_iCol, m_iRow);
  } catch (std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("TZelGridInplaceEdit::WndProc 未知の例外発生");
  }
}

void TZelGridInplaceEdit::FocusLeft(TWinControl* To) {
  try {
    if (!To) return;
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
  } catch (std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("TZelGridInplaceEdit::WndProc 未知の例外発生");
  }
}
