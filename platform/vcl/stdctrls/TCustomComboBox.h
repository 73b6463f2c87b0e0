#pragma once
#include <memory>

#include "stdctrls/TComboBox.h"
#include "system/SysSet.h"

namespace Graphics {
class TBitmap;
class TCanvas;
}  // namespace Graphics

namespace Stdctrls {

enum TOwnerDrawStates { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = Set<TOwnerDrawStates, odSelected, odComboBoxEdit>;

// A combo box whose items the program may draw itself: with the styles
// csOwnerDrawFixed and csOwnerDrawVariable, DrawItem paints every item of the
// list and the chosen one in the closed box (odComboBoxEdit) on Canvas, in
// an item rectangle that starts at (0, 0); with csOwnerDrawVariable
// MeasureItem gives each item's height.
class TCustomComboBox : public TComboBox {
 public:
  explicit TCustomComboBox(Classes::TComponent* AOwner);
  ~TCustomComboBox() override;

  // The surface DrawItem draws on.
  Graphics::TCanvas* GetCanvas() const;
  int GetItemHeight() const { return m_ItemHeight; }
  void SetItemHeight(int height) { m_ItemHeight = height; }

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);

 private:
  friend class TOwnerDrawDelegate;
  bool OwnerDraws() const { return GetStyle() == csOwnerDrawFixed || GetStyle() == csOwnerDrawVariable; }
  // Draws the item into the item bitmap, at its size.
  void DrawItemImage(int Index, const TSize& size, TOwnerDrawState State);

  int m_ItemHeight = 16;
  std::unique_ptr<Graphics::TBitmap> m_ItemImage;
};

}  // namespace Stdctrls

using Stdctrls::odComboBoxEdit;
using Stdctrls::odDisabled;
using Stdctrls::odFocused;
using Stdctrls::odSelected;
using Stdctrls::TCustomComboBox;
using Stdctrls::TOwnerDrawState;
