#pragma once
#include "controls/TCustomControl.h"

namespace Comctrls {

// The bar at the bottom of a window that shows one text (the VCL's simple
// panel). With AutoHint it shows the application's hint: the long part of
// the hint of the control under the pointer or of the highlighted menu item.
class TStatusBar : public Controls::TCustomControl {
 public:
  explicit TStatusBar(Classes::TComponent* AOwner);
  ~TStatusBar() override;

  AnsiString GetSimpleText() const { return m_SimpleText; }
  void SetSimpleText(const AnsiString& text);
  bool GetSimplePanel() const { return m_SimplePanel; }
  void SetSimplePanel(bool simple) { m_SimplePanel = simple; }
  bool GetAutoHint() const { return m_AutoHint; }
  void SetAutoHint(bool autoHint);

 protected:
  void Paint() override;

 private:
  AnsiString m_SimpleText;
  bool m_SimplePanel = false;
  bool m_AutoHint = false;
};

}  // namespace Comctrls

using Comctrls::TStatusBar;
