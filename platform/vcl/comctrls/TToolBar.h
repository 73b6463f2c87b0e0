#pragma once
#include <memory>

#include "controls/TCustomControl.h"
#include "system/SysSet.h"

namespace Imglist {
class TChangeLink;
class TCustomImageList;
}

namespace Comctrls {

class TToolButton;

enum TEdgeBorder { ebLeft, ebTop, ebRight, ebBottom };
using TEdgeBorders = Set<TEdgeBorder, ebLeft, ebBottom>;

// A bar of tool buttons in rows: each row starts at Indent, the buttons in
// the order they joined, hidden ones leaving no gap; a button with Wrap ends
// its row. Other controls (a drop-down list) take their place in the row
// with their own size. With AutoSize the bar is as high as its rows. Edge borders are
// etched lines on the sides named.
class TToolBar : public Controls::TCustomControl {
 public:
  explicit TToolBar(Classes::TComponent* AOwner);
  ~TToolBar() override;

  int GetButtonCount() const;
  TToolButton* GetButtons(int index) const;
  int GetButtonWidth() const { return m_ButtonWidth; }
  void SetButtonWidth(int width);
  int GetButtonHeight() const { return m_ButtonHeight; }
  void SetButtonHeight(int height);
  int GetIndent() const { return m_Indent; }
  void SetIndent(int indent);
  bool GetAutoSize() const { return m_AutoSize; }
  void SetAutoSize(bool autoSize);
  TEdgeBorders GetEdgeBorders() const { return m_EdgeBorders; }
  void SetEdgeBorders(TEdgeBorders borders);
  // The buttons' pictures; not owned.
  Imglist::TCustomImageList* GetImages() const { return m_Images; }
  void SetImages(Imglist::TCustomImageList* images);
  // The number of rows the shown buttons take.
  int GetRowCount() const { return m_Rows; }

 protected:
  void Paint() override;
  TRect GetAlignRect() const override;
  void AlignControls() override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;
  void ControlListChanged() override;

 private:
  void ArrangeButtons();
  void ImagesChanged();

  int m_ButtonWidth = 23;
  int m_ButtonHeight = 22;
  int m_Indent = 0;
  bool m_AutoSize = false;
  TEdgeBorders m_EdgeBorders = TEdgeBorders() << ebTop;
  Imglist::TCustomImageList* m_Images = nullptr;
  std::unique_ptr<Imglist::TChangeLink> m_ImageLink;
  int m_Rows = 0;
  bool m_Arranging = false;
};

}  // namespace Comctrls

using Comctrls::ebBottom;
using Comctrls::ebLeft;
using Comctrls::ebRight;
using Comctrls::ebTop;
using Comctrls::TEdgeBorder;
using Comctrls::TEdgeBorders;
using Comctrls::TToolBar;
