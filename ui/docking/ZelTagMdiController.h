#pragma once
#include <memory>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"

// A strip of tabs above the MDI client area: one tab per document window,
// showing a copy of the window's icon and its caption. A click on a tab
// brings its window to the front; a right press on a tab does so first, so
// that the bar's context menu acts on that window. The document windows
// add, select and remove their own tabs (adding a window only after
// ActiveTab failed for it); the bar never owns them, but a window freed
// without removing its tab loses the tab all the same.
class TZelTagMdiController : public TCustomPanel {
 public:
  explicit TZelTagMdiController(TComponent* AOwner);
  ~TZelTagMdiController() override;

  // The visible strip (the main window sets its style), the caption and
  // form of each tab, and the icon of each tab, all in tab order.
  TTabControl* Tab = nullptr;
  std::unique_ptr<TStringList> TabList;
  TImageList* TabImages = nullptr;
  // The MDI frame whose children the bar shows; the bar itself never uses it.
  TForm* MDIForm = nullptr;

  // A new tab at index for the form, captioned with caption or, when that
  // is empty, the form's caption now, and selected. A null form throws
  // std::invalid_argument, a form without an icon std::runtime_error; the
  // bar is then unchanged.
  void InsertTab(int index, const AnsiString& caption, TForm* form);
  void AddTab(const AnsiString& caption, TForm* form);
  // Removes the tab and selects the one now at its index, else the last.
  // An index outside the tabs throws the list's error.
  void DeleteTab(int index);
  // Removes the form's tab; false when it has none.
  bool DeleteTab(TForm* form);
  // Selects the form's tab without bringing the form to the front; false
  // when it has none.
  bool ActiveTab(TForm* form);
  int TabCount() const;
  AnsiString TabStr(int index) const;
  // The height for the tab font: its character height, at least 16, and 7
  // pixels more, plus the bar's border.
  void AjustHeight();

  // The tab control's handlers: a change of tab shows the tab's form; a
  // right press on a tab selects it first.
  void Tab_OnChange(TObject* Sender);
  void Tab_OnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // 0 tabs, 1 buttons, 2 flat buttons.
  TTabStyle GetTabStyle() const { return Tab->GetStyle(); }
  void SetTabStyle(TTabStyle Value) { Tab->SetStyle(Value); }
  TFont* GetTabFont() const { return Tab->GetFont(); }
  void SetTabFont(TFont* Value) { Tab->SetFont(Value); }
  TForm* GetMDIForm() const { return MDIForm; }
  void SetMDIForm(TForm* Value) { MDIForm = Value; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
};
