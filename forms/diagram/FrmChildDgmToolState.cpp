// The tool state others read: pressed tools, the checked connector and the
// line type of connectors drawn next.
#include "forms/diagram/FrmChildDgm.h"

// Answers from the controls themselves at each call, so there is no second copy of the state to
// keep in step. An unknown name and a component of another kind both give null.
Comctrls::TToolButton* TfrmChildDgm::ToolButton(const AnsiString& name) const {
  return dynamic_cast<Comctrls::TToolButton*>(FindComponent(name));
}

// With several checked, the first in this order wins.
Actnlist::TAction* TfrmChildDgm::CheckedConnector() const {
  for (Actnlist::TAction* action :
       {actNewAssociation, actNewAssociationArrow, actNewAssociationDash, actNewDependency, actNewGeneralization,
        actNewAggregation, actNewAggregationComposition, actNewRealization, actNewInnerClass})
    if (action->GetChecked()) return action;
  return nullptr;
}

// Pairs button and kind by index, up to the shorter list. On false, kind is left unset, so callers
// must test the result first.
bool TfrmChildDgm::CheckedLineKind(TUML::CDrawCnctLine::LineKindType& kind) const {
  for (std::size_t i = 0; i < _lineTypeButtons.size() && i < _lineKinds.size(); ++i) {
    auto* action = dynamic_cast<Actnlist::TAction*>(_lineTypeButtons[i]->GetAction());
    if (action && action->GetChecked()) {
      kind = _lineKinds[i];
      return true;
    }
  }
  return false;
}

Actnlist::TAction* TfrmChildDgm::DiagramAction(const AnsiString& name) { return FindAction(name); }
