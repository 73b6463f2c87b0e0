#pragma once
#include <set>

#include "StdCtrls.h"

// A check box that enables its dependent controls while it is checked and
// disables them while it is not, greying the edit-like ones. The controls are
// not owned: each must leave the set before it ends.
class TZelCheckBox : public TCheckBox {
 public:
  explicit TZelCheckBox(TComponent* AOwner) : TCheckBox(AOwner) {}

  void AddControl(TControl* control);
  void RemoveControl(TControl* control);
  void Clear();
  void ChangeToEnabled(TControl* control);
  void ChangeToDisabled(TControl* control);
  void SetStatus(TControl* control, TColor color, bool enabled);
  void SetChecked(bool checked) override;

 protected:
  void Toggle() override;

 private:
  void ApplyToAll(bool enabled);

  std::set<TControl*> m_controls;
};
