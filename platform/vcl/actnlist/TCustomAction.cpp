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
  if (m_ActionList && m_ActionList->UpdateAction(this)) return true;
  if (TBasicAction::Update()) return true;
  if (m_DisableIfNoHandler && m_Enabled) SetEnabled(static_cast<bool>(OnExecute));
  return false;
}

bool TCustomAction::Execute() {
  Update();
  if (!m_Enabled) return false;
  if (m_AutoCheck && (!m_Checked || m_GroupIndex == 0)) SetChecked(!m_Checked);
  // The list's handler may end the action.
  const auto life = LifeToken();
  if (m_ActionList && m_ActionList->ExecuteAction(this)) return true;
  return !life.expired() && TBasicAction::Execute();
}

// Each setter tells the clients first: they compare their value with the
// action's old one.
void TCustomAction::SetCaption(const AnsiString& caption) {
  if (caption == m_Caption) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetCaption(caption);
  m_Caption = caption;
}

void TCustomAction::SetChecked(bool checked) {
  if (checked == m_Checked) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetChecked(checked);
  m_Checked = checked;
  if (checked) UncheckGroup();
}

void TCustomAction::UncheckGroup() {
  if (m_GroupIndex <= 0 || !m_ActionList) return;
  for (int i = 0; i < m_ActionList->GetActionCount(); ++i) {
    TCustomAction* other = m_ActionList->GetActions(i);
    if (other != this && other->m_GroupIndex == m_GroupIndex) other->SetChecked(false);
  }
}

void TCustomAction::SetEnabled(bool enabled) {
  if (enabled == m_Enabled) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetEnabled(enabled);
  m_Enabled = enabled;
}

void TCustomAction::SetVisible(bool visible) {
  if (visible == m_Visible) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetVisible(visible);
  m_Visible = visible;
}

void TCustomAction::SetHint(const AnsiString& hint) {
  if (hint == m_Hint) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetHint(hint);
  m_Hint = hint;
}

void TCustomAction::SetImageIndex(int index) {
  if (index == m_ImageIndex) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetImageIndex(index);
  m_ImageIndex = index;
}

void TCustomAction::SetShortCut(Classes::TShortCut shortCut) {
  if (shortCut == m_ShortCut) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetShortCut(shortCut);
  m_ShortCut = shortCut;
}

void TCustomAction::SetGroupIndex(int index) {
  if (index == m_GroupIndex) return;
  for (int i = 0; i < ClientCount(); ++i) Client(i)->SetGroupIndex(index);
  m_GroupIndex = index;
  if (m_Checked) UncheckGroup();
}

}  // namespace Actnlist
