/*
 * Builds and runs the tab bar over three lists that share one index: the tab strings, TabList with
 * caption and form, and TabImages. InsertTab and DeleteTab change all three together, so an index
 * found by form in TabList serves the strip as it is. A user's change of tab reaches Tab_OnChange,
 * which shows the form stored at that index. The free notification set in InsertTab leads back
 * through Notification to DeleteTab when a form goes first.
 */
#include "ui/docking/ZelTagMdiController.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// The least character height AjustHeight reckons with, and what a tab
// needs around its text.
constexpr int kLeastFontHeight = 16;
constexpr int kTabMargin = 7;

}  // namespace

TZelTagMdiController::TZelTagMdiController(TComponent* AOwner)
    : TCustomPanel(AOwner), TabList(std::make_unique<TStringList>()) {
  Tab = new TTabControl(this);
  TabImages = new TImageList(this);
  Tab->SetImages(TabImages);
  SetCaption("");
  Tab->SetParent(this);
  Tab->SetAlign(alClient);
  Tab->SetVisible(true);
  Tab->OnChange = [this](TObject* Sender) { Tab_OnChange(Sender); };
  Tab->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Tab_OnMouseDown(Sender, Button, Shift, X, Y);
  };
}

TZelTagMdiController::~TZelTagMdiController() { BeforeDestruction(); }

void TZelTagMdiController::InsertTab(int index, const AnsiString& caption, TForm* form) {
  if (!form) throw std::invalid_argument("TZelTagMdiController::InsertTab : form==NULL");
  const AnsiString text = caption.IsEmpty() ? form->GetCaption() : caption;
  // The icon first, then the caption entry, then the tab, each undone if a
  // later one fails.
  const int icons = TabImages->GetCount();
  TabImages->InsertIcon(index, form->GetIcon());
  // InsertIcon's outcome is judged by the count alone; throwing here leaves nothing to undo, as
  // the other two lists are still untouched.
  if (TabImages->GetCount() == icons)
    throw std::runtime_error(
        "TZelTagMdiController::InsertTab : アイコンの追加に失敗(フォームにアイコンが指定されていない場合に発生する)");
  try {
    TabList->InsertObject(index, text, form);
  } catch (...) {
    TabImages->Delete(index);
    throw;
  }
  try {
    Tab->GetTabs()->Insert(index, text);
  } catch (...) {
    // Not passed on: the bar stays as it was and selects the tab at index.
    TabList->Delete(index);
    TabImages->Delete(index);
  }
  // A form freed without DeleteTab must not leave its tab behind.
  if (TabList->IndexOfObject(form) >= 0) form->FreeNotification(this);
  Tab->SetTabIndex(index);
}

void TZelTagMdiController::AddTab(const AnsiString& caption, TForm* form) { InsertTab(TabCount(), caption, form); }

void TZelTagMdiController::DeleteTab(int index) {
  // Read before the entry goes, since the form is needed below to end its notification.
  TObject* form = TabList->GetObject(index);
  TabList->Delete(index);
  TabImages->Delete(index);
  Tab->GetTabs()->Delete(index);
  if (auto* watched = dynamic_cast<TComponent*>(form); watched && TabList->IndexOfObject(form) < 0)
    watched->RemoveFreeNotification(this);
  // Of three tabs, removing index 2 selects 1 and removing index 0 selects the new 0; removing the
  // last remaining tab gives -1 and selects nothing.
  index = std::min(index, TabCount() - 1);
  if (index >= 0) Tab->SetTabIndex(index);
}

bool TZelTagMdiController::DeleteTab(TForm* form) {
  const int index = TabList->IndexOfObject(form);
  if (index < 0) return false;
  DeleteTab(index);
  return true;
}

bool TZelTagMdiController::ActiveTab(TForm* form) {
  const int index = TabList->IndexOfObject(form);
  if (index < 0) return false;
  Tab->SetTabIndex(index);
  return true;
}

int TZelTagMdiController::TabCount() const { return Tab->GetTabs()->GetCount(); }

AnsiString TZelTagMdiController::TabStr(int index) const { return TabList->Get(index); }

void TZelTagMdiController::AjustHeight() {
  // The font height can be negative, so its size counts: -12 is raised to 16 and gives 23 plus the
  // border, -20 gives 27 plus the border.
  const int fontHeight = std::max(std::abs(Tab->GetFont()->GetHeight()), kLeastFontHeight);
  SetHeight(fontHeight + kTabMargin + GetHeight() - GetClientHeight());
}

void TZelTagMdiController::Tab_OnChange(TObject*) {
  const int index = Tab->GetTabIndex();
  if (index < 0) return;
  if (auto* form = dynamic_cast<TCustomForm*>(TabList->GetObject(index))) form->Show();
}

void TZelTagMdiController::Tab_OnMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbRight) return;
  const int index = Tab->IndexOfTabAt(X, Y);
  if (index < 0) return;
  // Setting the index does not raise OnChange, so the handler is called by hand to show the form.
  Tab->SetTabIndex(index);
  Tab_OnChange(Sender);
}

void TZelTagMdiController::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanel::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == Tab) Tab = nullptr;
  if (AComponent == TabImages) TabImages = nullptr;
  // DeleteTab works on both controls, so once either has gone during teardown the tabs are left
  // alone. The loop below runs backwards because a deletion shifts the later entries.
  if (!Tab || !TabImages) return;
  // A window that goes takes its tab with it.
  for (int i = TabList->GetCount() - 1; i >= 0; --i)
    if (TabList->GetObject(i) == AComponent) DeleteTab(i);
}
