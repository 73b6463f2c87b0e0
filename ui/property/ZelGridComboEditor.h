#pragma once
#include "Controls.h"
#include "ui/property/ZelGrid.h"

// What the grid's three combo editors share: the cancel flag, closing
// through the grid, and committing when the focus leaves. With HandsKeys,
// navigation keys of the closed box go to the grid, Enter commits and Esc
// cancels.
template <class TBase, bool HandsKeys>
class TZelGridComboEditor : public TBase {
 public:
  explicit TZelGridComboEditor(TComponent* AOwner) : TBase(AOwner) {}

  // The parent grid's EndInput; nothing under another parent.
  void EndInput() {
    if (TZelGrid* grid = Grid()) grid->EndInput();
  }
  void CancelInput() {
    m_bCancel = true;
    EndInput();
  }
  bool GetCancel() const { return m_bCancel; }

 protected:
  TZelGrid* Grid() const { return dynamic_cast<TZelGrid*>(this->GetParent()); }
  void DoEnter() override {
    if (Grid()) m_bCancel = false;
    TBase::DoEnter();
  }
  void DoExit() override {
    EndInput();
    TBase::DoExit();
  }
  void KeyDown(Word& Key, TShiftState Shift) override {
    TZelGrid* grid = Grid();
    if (HandsKeys && grid && !this->GetDroppedDown()) {
      switch (Key) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: {
          const Word key = Key;
          Key = 0;
          grid->EndInput();
          grid->HandKeyDown(key, Shift);
          return;
        }
        case VK_RETURN:
          EndInput();
          if (grid->CanFocus()) grid->SetFocus();
          break;
        case VK_ESCAPE:
          CancelInput();
          if (grid->CanFocus()) grid->SetFocus();
          break;
        default:
          break;
      }
    }
    TBase::KeyDown(Key, Shift);
  }

 private:
  bool m_bCancel = false;
};
