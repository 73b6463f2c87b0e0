#pragma once
#include "stdctrls/StdCtrlsTypes.h"
#include "stdctrls/TCustomListBox.h"

namespace Checklst {

// A list box whose items carry check boxes. OnClickCheck fires when the
// user changes a check mark.
class TCheckListBox : public Stdctrls::TCustomListBox {
 public:
  explicit TCheckListBox(Classes::TComponent* AOwner);

  bool GetChecked(int index) const { return GetState(index) == Stdctrls::cbChecked; }
  void SetChecked(int index, bool checked);
  Stdctrls::TCheckBoxState GetState(int index) const;
  void SetState(int index, Stdctrls::TCheckBoxState state);
  bool GetAllowGrayed() const { return m_AllowGrayed; }
  void SetAllowGrayed(bool allowGrayed);

  Classes::TNotifyEvent OnClickCheck;

 private:
  bool m_AllowGrayed = false;
  bool m_Programmatic = false;
};

}  // namespace Checklst

using Checklst::TCheckListBox;
