/*
 * Holds the properties that clients mirror and passes each change to them through the action
 * links. Running an action first updates it, which may change its enabled state, and then offers
 * it to the list before its own handler. Membership in a list is changed from here, and the list's
 * add and remove methods only follow.
 */
#include "actnlist/TCustomAction.h"

#include "actnlist/TActionLink.h"
#include "actnlist/TCustomActionList.h"

namespace Actnlist {

TCustomAction::~TCustomAction() { SetActionList(nullptr); }

void TCustomAction::SetActionList(TCustomActionList* list) {
  if (list == m_ActionList) return;
  if (m_ActionList) m_ActionList->RemoveAction(this);
  m_ActionList = list;
  if (list) list->AddAction(this);
}

int TCustomAction::GetIndex() const {
  if (!m_ActionList) return -1;
  for (int i = 0; i < m_ActionList->GetActionCount(); ++i)
    if (m_ActionList->GetActions(i) == this) return i;
  return -1;
}

bool TCustomAction::Update() {
  // A command whose handler is not there yet stays off, whatever its enable
  // rule would say.
  if (m_DisableIfNoHandler && !OnExecute) {
    SetEnabled(false);
    return false;
  }
  if (m_ActionList && m_ActionList->UpdateAction(this)) return true;
  return TBasicAction::Update();
}

bool TCustomAction::Execute() {
  Update();
  if (!m_Enabled) return false;
  // With GroupIndex 0 each run flips the check; with GroupIndex 2 an unchecked action becomes
  // checked, and a checked one skips this step.
  if (m_AutoCheck && (!m_Checked || m_GroupIndex == 0)) SetChecked(!m_Checked);
  // The list's handler may end the action.
  const auto life = LifeToken();
  if (m_ActionList && m_ActionList->ExecuteAction(this)) return true;
  return !life.expired() && TBasicAction::Execute();
}

template <class T, class Tell>
bool TCustomAction::Change(T& field, const T& value, Tell tell) {
  if (value == field) return false;
  // The field must keep its old value until every link has been told, or clients could not
  // recognise that they still show it.
  for (int i = 0; i < ClientCount(); ++i) (Client(i)->*tell)(value);
  field = value;
  return true;
}

void TCustomAction::SetCaption(const AnsiString& caption) { Change(m_Caption, caption, &TActionLink::SetCaption); }

void TCustomAction::SetChecked(bool checked) {
  // Unchecking the others calls SetChecked(false) on them, which stops here, so the group is not
  // walked again.
  if (Change(m_Checked, checked, &TActionLink::SetChecked) && checked) UncheckGroup();
}

void TCustomAction::UncheckGroup() {
  if (m_GroupIndex <= 0 || !m_ActionList) return;
  for (int i = 0; i < m_ActionList->GetActionCount(); ++i) {
    TCustomAction* other = m_ActionList->GetActions(i);
    if (other != this && other->m_GroupIndex == m_GroupIndex) other->SetChecked(false);
  }
}

void TCustomAction::SetEnabled(bool enabled) { Change(m_Enabled, enabled, &TActionLink::SetEnabled); }

void TCustomAction::SetVisible(bool visible) { Change(m_Visible, visible, &TActionLink::SetVisible); }

void TCustomAction::SetHint(const AnsiString& hint) { Change(m_Hint, hint, &TActionLink::SetHint); }

void TCustomAction::SetImageIndex(int index) { Change(m_ImageIndex, index, &TActionLink::SetImageIndex); }

void TCustomAction::SetShortCut(Classes::TShortCut shortCut) { Change(m_ShortCut, shortCut, &TActionLink::SetShortCut); }

void TCustomAction::SetGroupIndex(int index) {
  // A checked action that moves into a group takes over as its checked one.
  if (Change(m_GroupIndex, index, &TActionLink::SetGroupIndex) && m_Checked) UncheckGroup();
}

}  // namespace Actnlist
