#pragma once
#include "actnlist/TBasicAction.h"
#include "classes/TShortCut.h"
#include "system/AnsiString.h"

namespace Actnlist {

class TCustomActionList;

// An action of an action list with the properties its clients show. A
// change reaches every client that still shows the old value.
class TCustomAction : public TBasicAction {
 public:
  explicit TCustomAction(Classes::TComponent* AOwner) : TBasicAction(AOwner) {}
  ~TCustomAction() override;

  // With DisableIfNoHandler on and no OnExecute the action is disabled and
  // nothing else is asked. Otherwise asks the list's OnUpdate, then the
  // action's own.
  bool Update() override;
  // Updates first and runs only when enabled then: AutoCheck flips Checked
  // (a checked action of a group stays checked), then the list's OnExecute
  // runs, and the action's own when the list did not handle it. True when
  // a handler ran.
  bool Execute() override;

  TCustomActionList* GetActionList() const { return m_ActionList; }
  void SetActionList(TCustomActionList* list);
  // Position in the action list; -1 without one.
  int GetIndex() const;
  AnsiString GetCategory() const { return m_Category; }
  void SetCategory(const AnsiString& category) { m_Category = category; }

  AnsiString GetCaption() const { return m_Caption; }
  void SetCaption(const AnsiString& caption);
  bool GetChecked() const { return m_Checked; }
  // Checking an action of a group (GroupIndex above 0) unchecks the others
  // of its list with the same GroupIndex.
  void SetChecked(bool checked);
  bool GetEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool GetVisible() const { return m_Visible; }
  void SetVisible(bool visible);
  // "short|long": the short part is the tool tip, the long part the status text.
  AnsiString GetHint() const { return m_Hint; }
  void SetHint(const AnsiString& hint);
  int GetImageIndex() const { return m_ImageIndex; }
  void SetImageIndex(int index);
  Classes::TShortCut GetShortCut() const { return m_ShortCut; }
  void SetShortCut(Classes::TShortCut shortCut);
  int GetGroupIndex() const { return m_GroupIndex; }
  void SetGroupIndex(int index);
  bool GetAutoCheck() const { return m_AutoCheck; }
  void SetAutoCheck(bool autoCheck) { m_AutoCheck = autoCheck; }
  bool GetDisableIfNoHandler() const { return m_DisableIfNoHandler; }
  void SetDisableIfNoHandler(bool disable) { m_DisableIfNoHandler = disable; }

 private:
  // Tells the clients of the new value first (they compare theirs with the
  // action's old one), then takes it; false when it is no change.
  template <class T, class Tell>
  bool Change(T& field, const T& value, Tell tell);
  // Unchecks the other actions of the list in this one's group.
  void UncheckGroup();

  TCustomActionList* m_ActionList = nullptr;
  AnsiString m_Category;
  AnsiString m_Caption;
  bool m_Checked = false;
  bool m_Enabled = true;
  bool m_Visible = true;
  AnsiString m_Hint;
  int m_ImageIndex = -1;
  Classes::TShortCut m_ShortCut = 0;
  int m_GroupIndex = 0;
  bool m_AutoCheck = false;
  bool m_DisableIfNoHandler = false;
};

// The action that programs put in their action lists: without OnExecute it
// is disabled at its next update, and its OnUpdate waits for an OnExecute.
class TAction : public TCustomAction {
 public:
  explicit TAction(Classes::TComponent* AOwner) : TCustomAction(AOwner) { SetDisableIfNoHandler(true); }
};

}  // namespace Actnlist

using Actnlist::TAction;
using Actnlist::TCustomAction;
