#pragma once
#include "controls/TCustomControl.h"
#include "stdctrls/StdCtrlsTypes.h"

namespace Extctrls {

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

// A raised area with a centred caption that holds other controls; they
// align inside its bevels and border. The base of panels with more to them
// (TPanel, and the program's own bars and dock sites).
class TCustomPanel : public Controls::TCustomControl {
 public:
  explicit TCustomPanel(Classes::TComponent* AOwner);

  TPanelBevel GetBevelOuter() const { return m_BevelOuter; }
  void SetBevelOuter(TPanelBevel bevel);
  TPanelBevel GetBevelInner() const { return m_BevelInner; }
  void SetBevelInner(TPanelBevel bevel);
  int GetBevelWidth() const { return m_BevelWidth; }
  void SetBevelWidth(int width);
  int GetBorderWidth() const { return m_BorderWidth; }
  void SetBorderWidth(int width);
  Controls::TBorderStyle GetBorderStyle() const { return m_BorderStyle; }
  void SetBorderStyle(Controls::TBorderStyle style);
  Classes::TAlignment GetAlignment() const { return m_Alignment; }
  void SetAlignment(Classes::TAlignment alignment);
  // The panel takes the size that its visible children need, inside its
  // bevels and border, whenever they are laid out.
  bool GetAutoSize() const { return m_AutoSize; }
  void SetAutoSize(bool autoSize);

 protected:
  void Paint() override;
  TRect GetAlignRect() const override;
  void AlignControls() override;

 private:
  void Changed();
  void AdjustSize();

  TPanelBevel m_BevelOuter = bvRaised;
  TPanelBevel m_BevelInner = bvNone;
  int m_BevelWidth = 1;
  int m_BorderWidth = 0;
  Controls::TBorderStyle m_BorderStyle = Controls::bsNone;
  Classes::TAlignment m_Alignment = Classes::taCenter;
  bool m_AutoSize = false;
};

}  // namespace Extctrls

using Extctrls::bvLowered;
using Extctrls::bvNone;
using Extctrls::bvRaised;
using Extctrls::bvSpace;
using Extctrls::TCustomPanel;
using Extctrls::TPanelBevel;
