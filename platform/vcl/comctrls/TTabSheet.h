#pragma once
#include "controls/TWinControl.h"

namespace Comctrls {

class TPageControl;

// One page of a page control; its tab shows its caption and image.
class TTabSheet : public Controls::TWinControl {
 public:
  explicit TTabSheet(Classes::TComponent* AOwner);

  TPageControl* GetPageControl() const { return m_PageControl; }
  // Puts the sheet into a page control as its last page (null: out of any).
  void SetPageControl(TPageControl* pageControl);
  // Position among the page control's pages; -1 outside one.
  int GetPageIndex() const;
  bool GetTabVisible() const { return m_TabVisible; }
  void SetTabVisible(bool visible);
  int GetImageIndex() const { return m_ImageIndex; }
  void SetImageIndex(int index);

  void SetText(const AnsiString& text) override;

 protected:
  // Leaves the page control while whole.
  void Dismantle() override;

 private:
  TPageControl* m_PageControl = nullptr;
  bool m_TabVisible = true;
  int m_ImageIndex = -1;
};

}  // namespace Comctrls

using Comctrls::TTabSheet;
