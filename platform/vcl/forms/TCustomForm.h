#pragma once
#include <functional>
#include <memory>

#include "classes/TShortCut.h"
#include "controls/TWinControl.h"
#include "system/SysSet.h"

class QEventLoop;
class QObject;

namespace Graphics {
class TIcon;
}
namespace Menus {
class TMainMenu;
class TMenuItem;
}

namespace Forms {

class TFormMenuBar;
class TMdiClient;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon, biSystemMenu, biHelp>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TTileMode { tbHorizontal, tbVertical };

using TCloseEvent = std::function<void(System::TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(System::TObject* Sender, bool& CanClose)>;

// A window of the program. Forms start hidden. OnCreate fires once, from
// AfterConstruction: Application->CreateForm calls it, and so does the first
// Show or ShowModal of a form built otherwise; OnDestroy fires when the form
// starts to end, while it and its controls are whole.
//
// A form of style fsMDIForm shows its MDI children in its client area, in
// the part its aligned controls leave free. A form becomes an MDI child of
// the main form, which must be an MDI frame, when its style is set to
// fsMDIChild; Show brings it to the front of its frame and activates it.
class TCustomForm : public Controls::TWinControl {
 public:
  explicit TCustomForm(Classes::TComponent* AOwner);
  ~TCustomForm() override;

  // Fires OnCreate the first time.
  void AfterConstruction();

  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;
  // A form docked into a site is a child there; out of it, a window again
  // with its own frame and flags (TCustomFormDocking.cpp).
  void SetParent(Controls::TWinControl* parent) override;
  void SetVisible(bool visible) override;
  // Kept within Constraints.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // Shows the form in front and activates it.
  void Show();
  // Shows the form and waits until it closes with a modal result. With a
  // modal hook set the hook answers instead of a user. A visible form cannot
  // be shown modally (EInvalidOperation).
  virtual Controls::TModalResult ShowModal();
  // Asks OnCloseQuery, then closes as OnClose decides (hides by default;
  // closing the main form ends the program). A modal form closes with mrCancel.
  void Close();
  virtual bool CloseQuery();

  Controls::TModalResult GetModalResult() const { return m_ModalResult; }
  // While shown modally, a result other than mrNone closes the form.
  void SetModalResult(Controls::TModalResult result);
  Controls::TFormBorderStyle GetBorderStyle() const { return m_BorderStyle; }
  void SetBorderStyle(Controls::TFormBorderStyle style);
  // The title bar's buttons; the close box comes with the system menu.
  TBorderIcons GetBorderIcons() const { return m_BorderIcons; }
  void SetBorderIcons(TBorderIcons icons);
  // Limits of the window's size, as the user drags it.
  TFormStyle GetFormStyle() const { return m_FormStyle; }
  // fsMDIChild without an MDI main form throws EInvalidOperation.
  void SetFormStyle(TFormStyle style);
  // The window's icon; empty unless the program gives it one.
  Graphics::TIcon* GetIcon() const { return m_Icon.get(); }
  void SetIcon(Graphics::TIcon* icon);
  // An MDI frame's children, 0 the last activated; none for other forms.
  int GetMDIChildCount() const;
  TCustomForm* GetMDIChildren(int index) const;
  // The child Qt's area holds current: the last active one also while
  // another program is in front.
  TCustomForm* GetActiveMDIChild() const;
  // An MDI frame lists its shown children at the end of this item's menu
  // when it opens; not owned.
  Menus::TMenuItem* GetWindowMenu() const { return m_WindowMenu; }
  void SetWindowMenu(Menus::TMenuItem* item);
  TTileMode GetTileMode() const { return m_TileMode; }
  void SetTileMode(TTileMode mode) { m_TileMode = mode; }
  // The frame's arrangements of its children (nothing on other forms).
  void Cascade();
  void Tile();
  void ArrangeIcons();
  void Next();
  void Previous();
  TWindowState GetWindowState() const;
  void SetWindowState(TWindowState state);
  TPosition GetPosition() const { return m_Position; }
  void SetPosition(TPosition position) { m_Position = position; }
  bool GetKeyPreview() const { return m_KeyPreview; }
  void SetKeyPreview(bool keyPreview) { m_KeyPreview = keyPreview; }
  // The control that has, or will get when the form shows, the focus.
  Controls::TWinControl* GetActiveControl() const { return m_ActiveControl; }
  void SetActiveControl(Controls::TWinControl* control);
  bool GetActive() const { return m_Active; }
  // The main menu, shown as a bar above the client area (not on an MDI
  // child, whose frame merges it); not owned.
  Menus::TMainMenu* GetMenu() const { return m_Menu; }
  void SetMenu(Menus::TMainMenu* menu);
  // Below the menu bar.
  int GetClientHeight() const override;

  // Runs what the key combination is the shortcut of, the first enabled
  // one: an item of the main menu, else an action of the form's action
  // lists. An MDI frame asks its active child first, and after its own
  // lists those of the other forms it owns (its tool windows); a Ctrl+F4
  // nothing took closes the active child. True when something ran.
  bool IsShortCut(Classes::TShortCut ShortCut);
  // The form whose IsShortCut hears the keys pressed in this one: an MDI
  // child's go to its frame, which asks the child first.
  TCustomForm* ShortCutForm();
  // Updates the actions of what the form shows: the top items of its main
  // menu and its shown controls (tool buttons). The application does it for
  // every shown form when it goes idle.
  void UpdateActions();

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

  Classes::TNotifyEvent OnCreate;
  Classes::TNotifyEvent OnShow;
  Classes::TNotifyEvent OnHide;
  Classes::TNotifyEvent OnActivate;
  Classes::TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  Classes::TNotifyEvent OnDestroy;

 protected:
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Activate();
  virtual void Deactivate();
  bool CanShowWidget() const override;
  // Fires OnDestroy, then frees the controls and owned components; an MDI
  // child leaves its frame, a frame lets its children go.
  void Dismantle() override;
  // The window's own least and greatest size follow the constraints.
  void ConstraintsChanged() override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;
  QWidget* ClientWidget() const override;
  // Places the menu bar, then the children.
  void AlignControls() override;
  void AlignedRestChanged(const TRect& Rest) override;

 private:
  friend class Controls::TWinControl;
  friend class TApplication;
  friend class TMdiClient;
  // The MDI frame's client area, when there is one.
  TMdiClient* FrameClient() const;
  void JoinMdiFrame();
  void LeaveMdiFrame();
  void ApplyIcon();
  // A control of the form got the focus.
  void FocusMoved(Controls::TWinControl* control);
  // An MDI child that is not the active one: Qt's focus in it is not the
  // user's (it hands the child's remembered widget the focus before the
  // child is active).
  bool InactiveMdiChild() const;
  // The active control takes the focus, as the form comes to the front.
  void FocusActiveControl();
  void ApplyWindowFlags();
  void PlaceOnScreen();
  // A modal result is set: close when OnCloseQuery and OnClose agree.
  bool TryCloseModal();
  // The menu or its items changed, or whether the form shows a bar.
  void MenuBarChanged();
  void UpdateControlActions(Controls::TWinControl* parent);
  // The form's own menu and action lists.
  bool IsOwnShortCut(Classes::TShortCut ShortCut);
  // The window menu's list is refreshed as it opens.
  void WatchWindowMenu();

  bool m_Created = false;
  bool m_Modal = false;
  bool m_Active = false;
  bool m_KeyPreview = false;
  bool m_ReleaseAfterModal = false;
  Controls::TModalResult m_ModalResult = Controls::mrNone;
  Controls::TFormBorderStyle m_BorderStyle = Controls::bsSizeable;
  TFormStyle m_FormStyle = fsNormal;
  TBorderIcons m_BorderIcons = TBorderIcons() << biSystemMenu << biMinimize << biMaximize;
  TPosition m_Position = poDefaultPosOnly;
  Controls::TWinControl* m_ActiveControl = nullptr;
  QEventLoop* m_ModalLoop = nullptr;
  Menus::TMainMenu* m_Menu = nullptr;
  Menus::TMenuItem* m_WindowMenu = nullptr;
  // Deleting it ends the watch of the window menu.
  std::unique_ptr<QObject> m_WindowMenuWatch;
  TTileMode m_TileMode = tbHorizontal;
  // Made when the form first gets a menu.
  std::unique_ptr<TFormMenuBar> m_MenuBar;
  std::unique_ptr<Graphics::TIcon> m_Icon;
  // The client area of a frame; the frame of a child.
  std::unique_ptr<TMdiClient> m_MdiClient;
  TCustomForm* m_MdiFrame = nullptr;
  TRect m_AlignedRest;
};

// The form a control sits on; null when none.
TCustomForm* GetParentForm(const Controls::TControl* control);

}  // namespace Forms

using Forms::biHelp;
using Forms::biMaximize;
using Forms::biMinimize;
using Forms::biSystemMenu;
using Forms::TBorderIcons;
using Forms::caFree;
using Forms::caHide;
using Forms::caMinimize;
using Forms::tbHorizontal;
using Forms::tbVertical;
using Forms::TTileMode;
using Forms::TWindowState;
using Forms::wsMaximized;
using Forms::wsMinimized;
using Forms::wsNormal;
using Forms::caNone;
using Forms::fsMDIChild;
using Forms::fsMDIForm;
using Forms::fsNormal;
using Forms::fsStayOnTop;
using Forms::GetParentForm;
using Forms::poDefault;
using Forms::poDefaultPosOnly;
using Forms::poDefaultSizeOnly;
using Forms::poDesigned;
using Forms::poDesktopCenter;
using Forms::poMainFormCenter;
using Forms::poOwnerFormCenter;
using Forms::poScreenCenter;
using Forms::TCloseAction;
using Forms::TCloseEvent;
using Forms::TCloseQueryEvent;
using Forms::TCustomForm;
using Forms::TFormStyle;
using Forms::TPosition;
