/*
 * Carries a form through creation, showing, modal runs, closing and destruction on top of a Qt
 * window, with its menu bar, shortcuts and MDI role. Where FrameClient gives a client, visibility,
 * bounds and window state go through it to the form's sub-window; otherwise they act on the form's
 * own widget. Event handlers can end the form in the middle of a call, so paths such as ShowModal
 * and IsShortCut take a LifeToken first and test it before touching members again. Other
 * components are held as plain pointers that Notification clears when they go.
 */
#include "forms/TCustomForm.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include "actnlist/TCustomActionList.h"
#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "controls/VirtualKeys.h"
#include "dialogs/ModalHook.h"
#include "forms/FormMenuBar.h"
#include "forms/MdiClient.h"
#include "forms/TApplication.h"
#include "forms/TScreen.h"
#include "graphics/TIcon.h"
#include "menus/ShortCuts.h"
#include "menus/TMainMenu.h"

namespace Forms {
namespace {

// How often a modal hook may answer before a form that refuses to close
// counts as stuck: a test would otherwise hang.
constexpr int kModalHookRounds = 100;

}  // namespace

TCustomForm::TCustomForm(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<QWidget>(nullptr, Qt::Window)), m_Icon(std::make_unique<Graphics::TIcon>()) {
  // The qualified call goes past this class's own SetVisible, with its events and MDI steps.
  TControl::SetVisible(false);
  m_Icon->OnChange = [this](System::TObject*) { ApplyIcon(); };
  SetBounds(0, 0, 320, 240);
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  BeforeDestruction();
  // The setters drop the notifications and the callback that captures this; a menu that outlives
  // the form would otherwise call into it.
  SetWindowMenu(nullptr);
  SetMenu(nullptr);
  Screen->RemoveForm(this);
  if (Application && Application->GetMainForm() == this) Application->FormGone(this);
}

// OnDestroy is raised only for a form that reached AfterConstruction. The form leaves its frame
// before the base class takes it apart, while its own MDI client, if it is a frame, goes after
// that.
void TCustomForm::Dismantle() {
  // An exception must not stop the end of the form.
  if (m_Created && OnDestroy) Vcl::CallGuarded([this] { OnDestroy(this); });
  // ShowModal may be waiting further down the stack. Its loop has to end so that it can find the
  // form gone and return mrCancel.
  if (m_ModalLoop) m_ModalLoop->quit();
  LeaveMdiFrame();
  TWinControl::Dismantle();
  m_MdiClient.reset();
}

// Called by TApplication::FormCreated and by the first SetVisible(true), whichever comes first.
// The flag is set before the handler runs, so an OnCreate that shows the form does not raise
// OnCreate again.
void TCustomForm::AfterConstruction() {
  if (m_Created) return;
  m_Created = true;
  if (OnCreate) OnCreate(this);
}

AnsiString TCustomForm::GetText() const {
  return Widget() ? Vcl::ToAnsiString(Widget()->windowTitle()) : AnsiString();
}

void TCustomForm::SetText(const AnsiString& text) {
  if (Widget()) Widget()->setWindowTitle(Vcl::ToQString(text));
}

bool TCustomForm::CanShowWidget() const { return GetVisible(); }

// Asking for the present state does nothing, so OnShow and OnHide come once for each change.
// OnShow runs while the form is still hidden: a size set there is the one PlaceOnScreen centres.
void TCustomForm::SetVisible(bool visible) {
  if (visible == GetVisible()) return;
  if (visible) {
    AfterConstruction();
    DoShow();
    if (!m_MdiFrame) PlaceOnScreen();
    if (TMdiClient* client = FrameClient()) {
      // The widget shows its sub-window, which Qt would activate at once.
      const QSignalBlocker quiet = client->Quiet();
      TWinControl::SetVisible(true);
      client->ShowChild(this, true);
    } else {
      TWinControl::SetVisible(true);
    }
    FocusActiveControl();
  } else {
    DoHide();
    if (TMdiClient* client = FrameClient()) {
      {
        // The blocker covers just the hiding of the widget and ends before ShowChild picks the
        // next active child. In the showing branch it covers both calls.
        const QSignalBlocker quiet = client->Quiet();
        TWinControl::SetVisible(false);
      }
      client->ShowChild(this, false);
    } else {
      TWinControl::SetVisible(false);
    }
  }
}

// For a form already visible SetVisible returns at once, and the call still brings the form to the
// front.
void TCustomForm::Show() {
  SetVisible(true);
  if (TMdiClient* client = FrameClient())
    client->Activate(this);
  else
    BringToFront();
}

// Centres the form over the main form, its owner or the screen. The screen stands in when the
// chosen form is this one, hidden or missing; with the other positions the area stays null and the
// bounds are kept.
void TCustomForm::PlaceOnScreen() {
  const TCustomForm* over = nullptr;
  if (m_Position == poMainFormCenter) over = Application->GetMainForm();
  if (m_Position == poOwnerFormCenter) over = dynamic_cast<TCustomForm*>(GetOwner());
  if (over == this || (over && (!over->GetVisible() || !over->Widget()))) over = nullptr;
  if (!Widget()) return;
  QRect area;
  if (over) {
    area = over->Widget()->geometry();
  } else if (m_Position == poScreenCenter || m_Position == poDesktopCenter ||
             m_Position == poMainFormCenter || m_Position == poOwnerFormCenter) {
    if (const QScreen* screen = Widget()->screen()) area = screen->availableGeometry();
  }
  if (area.isNull()) return;
  // A 320 by 240 form on an area of 1920 by 1080 at 0, 0 goes to x = (1920 - 320) / 2 = 800 and y
  // = (1080 - 240) / 2 = 420.
  SetBounds(area.x() + (area.width() - GetWidth()) / 2, area.y() + (area.height() - GetHeight()) / 2,
            GetWidth(), GetHeight());
}

Controls::TModalResult TCustomForm::ShowModal() {
  // m_Modal catches a second call made from OnShow, when the form does not count as visible yet.
  if (GetVisible() || !GetEnabled() || m_Modal || !Widget())
    throw Classes::EInvalidOperation(AnsiString("Cannot make a visible window modal"));
  m_ModalResult = Controls::mrNone;
  m_Modal = true;
  m_ReleaseAfterModal = false;
  Widget()->setWindowModality(Qt::ApplicationModal);
  // A handler may free the form while it is shown: then nothing of it is
  // touched again and the answer is mrCancel.
  const auto life = LifeToken();
  // Undoes the modal state on each way out, the exceptions included, unless the form is gone. It
  // refers to the token declared above, which outlives it.
  struct TModalEnd {
    TCustomForm& form;
    const std::weak_ptr<const void>& life;
    ~TModalEnd() {
      if (life.expired()) return;
      form.m_Modal = false;
      form.m_ModalLoop = nullptr;
      if (form.GetVisible()) form.SetVisible(false);
      if (form.Widget()) form.Widget()->setWindowModality(Qt::NonModal);
    }
  };
  {
    // The guard's block closes before the Release below, so the form is hidden and no longer modal
    // by the time it is let go.
    TModalEnd end{*this, life};
    Show();
    if (Vcl::HasModalHook()) {
      // Let the form appear and become active before the "user" looks at it.
      QCoreApplication::processEvents();
      Vcl::TModalRequest request;
      request.Kind = Vcl::TModalRequest::mkForm;
      request.Source = this;
      request.Caption = GetCaption();
      // A result that a handler has already set wins over the hook's answer, and an answer of
      // mrNone counts as mrCancel. A refused close sets the result back to mrNone, so the next
      // round takes a fresh answer; after 100 refusals (rounds 0 to 99) the call throws.
      for (int round = 0;; ++round) {
        if (round == kModalHookRounds)
          throw Classes::EInvalidOperation(AnsiString("The modal hook could not close the form"));
        const int answer = Vcl::AskModalHook(request);
        if (life.expired()) return Controls::mrCancel;
        if (m_ModalResult == Controls::mrNone)
          m_ModalResult = answer != Controls::mrNone ? answer : Controls::mrCancel;
        if (TryCloseModal()) break;
      }
    } else {
      // The loop lives on the stack here; m_ModalLoop lets SetModalResult and Dismantle end it
      // from inside an event.
      QEventLoop loop;
      m_ModalLoop = &loop;
      loop.exec();
      if (life.expired()) return Controls::mrCancel;
      // The program ended the loop (Terminate): the form is cancelled.
      if (m_ModalResult == Controls::mrNone) m_ModalResult = Controls::mrCancel;
    }
  }
  const Controls::TModalResult result = m_ModalResult;
  if (m_ReleaseAfterModal) Release();
  return result;
}

void TCustomForm::SetModalResult(Controls::TModalResult result) {
  m_ModalResult = result;
  // Without a running loop, as for a form that is not modal or one answered by the modal hook, the
  // value is just kept.
  if (!m_ModalLoop || result == Controls::mrNone) return;
  // As the VCL, look at the result once the current event is over.
  Vcl::PostToEventLoop([this, life = LifeToken()] {
    // The conditions are tested again because this runs later: the form may be gone, the modal run
    // over or the result back at mrNone. When the close is refused the loop goes on.
    if (!life.expired() && m_ModalLoop && m_ModalResult != Controls::mrNone && TryCloseModal())
      m_ModalLoop->quit();
  });
}

// A veto in OnCloseQuery and an OnClose that sets caNone both refuse. The result then returns to
// mrNone and the form waits for another one. caFree is only noted here, as ShowModal still needs
// the form until it has hidden it.
bool TCustomForm::TryCloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) {
    m_ModalResult = Controls::mrNone;
    return false;
  }
  if (action == caFree) m_ReleaseAfterModal = true;
  return true;
}

// A modal form treats this as the answer mrCancel and leaves the questions to TryCloseModal.
// Otherwise OnCloseQuery may refuse first, then OnClose may change the proposed action, which is
// caMinimize for an MDI child and caHide for the rest. For the main form an action other than
// caNone ends the program, whether it says hide, minimize or free.
void TCustomForm::Close() {
  if (m_Modal) {
    SetModalResult(Controls::mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = m_FormStyle == fsMDIChild ? caMinimize : caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application->GetMainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    SetVisible(false);
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::SetBorderStyle(Controls::TFormBorderStyle style) {
  m_BorderStyle = style;
  ApplyWindowFlags();
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // The sub-window is given the bounds the base class has stored, not the arguments.
  if (TMdiClient* client = FrameClient()) client->PlaceChild(this, GetBoundsRect());
}

void TCustomForm::ConstraintsChanged() {
  if (!Widget()) return;
  const Controls::TSizeConstraints& c = *GetConstraints();
  Widget()->setMinimumSize(c.GetMinWidth(), c.GetMinHeight());
  // A maximum of 0 means no limit, which Qt writes as QWIDGETSIZE_MAX: with 400 and 0 the width
  // stops at 400 and the height stays free.
  Widget()->setMaximumSize(c.GetMaxWidth() ? c.GetMaxWidth() : QWIDGETSIZE_MAX,
                           c.GetMaxHeight() ? c.GetMaxHeight() : QWIDGETSIZE_MAX);
  TWinControl::ConstraintsChanged();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  m_BorderIcons = icons;
  ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  if (style != m_FormStyle) {
    if (m_FormStyle == fsMDIChild) LeaveMdiFrame();
    if (m_FormStyle == fsMDIForm) m_MdiClient.reset();
    // JoinMdiFrame may throw. The form is an ordinary one by then, not one that still claims a
    // role it has given up.
    m_FormStyle = fsNormal;
    if (style == fsMDIChild) JoinMdiFrame();
    m_FormStyle = style;
    if (style == fsMDIForm) {
      m_MdiClient = std::make_unique<TMdiClient>(*this);
      m_MdiClient->SetBounds(m_AlignedRest);
    }
  }
  ApplyWindowFlags();
  if (m_MenuBar) MenuBarChanged();
}

// Null for a form outside a frame, and also for a child whose frame no longer has a client.
TMdiClient* TCustomForm::FrameClient() const { return m_MdiFrame ? m_MdiFrame->m_MdiClient.get() : nullptr; }

void TCustomForm::JoinMdiFrame() {
  TCustomForm* frame = Application ? Application->GetMainForm() : nullptr;
  // The frame is the main form and no other, and it must already have become an fsMDIForm; a child
  // that comes earlier gets the exception.
  if (!frame || frame == this || !frame->m_MdiClient)
    throw Classes::EInvalidOperation(AnsiString("Cannot create form. No MDI forms are currently active"));
  m_MdiFrame = frame;
  // Notification then clears m_MdiFrame should the frame go first.
  FreeNotification(frame);
  frame->m_MdiClient->Adopt(this);
}

void TCustomForm::LeaveMdiFrame() {
  TCustomForm* frame = m_MdiFrame;
  if (!frame) return;
  // The client is fetched while m_MdiFrame is still set, since FrameClient reads it. Forget then
  // runs with the form already outside the frame, so calls that come back to it take the ordinary
  // path.
  TMdiClient* client = FrameClient();
  m_MdiFrame = nullptr;
  RemoveFreeNotification(frame);
  if (client) client->Forget(this);
}

int TCustomForm::GetMDIChildCount() const { return m_MdiClient ? m_MdiClient->ChildCount() : 0; }

TCustomForm* TCustomForm::GetMDIChildren(int index) const {
  return m_MdiClient ? m_MdiClient->Child(index) : nullptr;
}

TCustomForm* TCustomForm::GetActiveMDIChild() const { return m_MdiClient ? m_MdiClient->ActiveChild() : nullptr; }

void TCustomForm::SetWindowMenu(Menus::TMenuItem* item) {
  if (item == m_WindowMenu) return;
  if (m_WindowMenu) m_WindowMenu->RemoveFreeNotification(this);
  // The old menu loses its connection and the entries listed in it before the new item takes over.
  m_WindowMenuWatch.reset();
  if (m_MdiClient) m_MdiClient->Unlist();
  m_WindowMenu = item;
  if (item) item->FreeNotification(this);
  WatchWindowMenu();
}

void TCustomForm::WatchWindowMenu() {
  QMenu* menu = m_WindowMenu ? m_WindowMenu->QtSubMenu() : nullptr;
  if (!menu) return;
  // This object serves only as the context of the connection: deleting it cuts the link. The
  // children are listed afresh at each opening of the menu, so the list needs no upkeep in
  // between. An item without a submenu gets no watch.
  m_WindowMenuWatch = std::make_unique<QObject>();
  QObject::connect(menu, &QMenu::aboutToShow, m_WindowMenuWatch.get(), [this, menu] {
    if (m_MdiClient) m_MdiClient->ListIn(menu);
  });
}

void TCustomForm::Cascade() {
  if (m_MdiClient) m_MdiClient->Cascade();
}

void TCustomForm::Tile() {
  if (m_MdiClient) m_MdiClient->Tile(m_TileMode == tbHorizontal);
}

void TCustomForm::ArrangeIcons() {
  if (m_MdiClient) m_MdiClient->ArrangeIcons();
}

void TCustomForm::Next() {
  if (m_MdiClient) m_MdiClient->Next();
}

void TCustomForm::Previous() {
  if (m_MdiClient) m_MdiClient->Previous();
}

TWindowState TCustomForm::GetWindowState() const {
  if (TMdiClient* client = FrameClient()) return static_cast<TWindowState>(client->ChildState(this));
  if (!Widget()) return wsNormal;
  // Tested before maximized because a Qt window minimized from its maximized state has both flags;
  // it counts as minimized.
  if (Widget()->isMinimized()) return wsMinimized;
  return Widget()->isMaximized() ? wsMaximized : wsNormal;
}

void TCustomForm::SetWindowState(TWindowState state) {
  if (TMdiClient* client = FrameClient()) {
    client->SetChildState(this, state);
    return;
  }
  // For wsNormal, showNormal is called only to leave another state, as it would also make a hidden
  // widget visible.
  if (!Widget()) return;
  if (state == wsMinimized)
    Widget()->showMinimized();
  else if (state == wsMaximized)
    Widget()->showMaximized();
  else if (Widget()->isMinimized() || Widget()->isMaximized())
    Widget()->showNormal();
}

void TCustomForm::AlignedRestChanged(const TRect& Rest) {
  // Kept for a form without a client too: SetFormStyle hands it to one created later.
  m_AlignedRest = Rest;
  if (m_MdiClient) m_MdiClient->SetBounds(Rest);
}

void TCustomForm::SetIcon(Graphics::TIcon* icon) {
  // Null empties the image but keeps the icon object, whose OnChange brings the change to the
  // widget.
  if (icon)
    m_Icon->Assign(icon);
  else
    m_Icon->SetQtImage(QImage());
}

void TCustomForm::ApplyIcon() {
  if (Widget()) Widget()->setWindowIcon(m_Icon->GetEmpty() ? QIcon() : QIcon(QPixmap::fromImage(m_Icon->QtImage())));
}

// Works out the whole set of flags anew from the border style, the border icons and the form
// style, so the order in which those properties are set does not matter.
void TCustomForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  switch (m_BorderStyle) {
    case Controls::bsNone: flags |= Qt::FramelessWindowHint; break;
    case Controls::bsDialog: flags = Qt::Dialog; break;
    case Controls::bsToolWindow:
    case Controls::bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  if (m_BorderStyle == Controls::bsSingle || m_BorderStyle == Controls::bsDialog ||
      m_BorderStyle == Controls::bsToolWindow)
    flags |= Qt::MSWindowsFixedSizeDialogHint;
  // A form owned by another stays above that one only, as a tool window of
  // it; one without an owning form stays above every window.
  auto* above = dynamic_cast<TCustomForm*>(GetOwner());
  if (m_FormStyle != fsStayOnTop || (above && !above->Widget())) above = nullptr;
  if (above) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
  else if (m_FormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  // Qt::Dialog and Qt::Tool include the Qt::Window bit, so they pass this test as well.
  // CustomizeWindowHint switches off Qt's default title bar, and just the parts added here appear;
  // without biSystemMenu the close button is missing too.
  if (flags.testFlag(Qt::Window) && !flags.testFlag(Qt::FramelessWindowHint)) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_BorderIcons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_BorderIcons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (m_BorderIcons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    if (m_BorderIcons.Contains(biHelp)) flags |= Qt::WindowContextHelpButtonHint;
  }
  // A child's widget lives in its sub-window, not as a window.
  if (!Widget() || FrameClient()) return;
  // Qt hides a window whose flags change.
  const bool shown = Widget()->isVisible();
  // The Qt parent changes only for a form without a VCL parent: to the owner's widget while it
  // stays above that, or back to none. A docked form keeps its place and takes the flags alone.
  if (!GetParent() && (above || Widget()->parentWidget()))
    Widget()->setParent(above ? above->Widget() : nullptr, flags);
  else Widget()->setWindowFlags(flags);
  if (shown) Widget()->show();
}

void TCustomForm::SetActiveControl(Controls::TWinControl* control) {
  if (control == m_ActiveControl) return;
  if (m_ActiveControl) m_ActiveControl->RemoveFreeNotification(this);
  m_ActiveControl = control;
  if (!control) return;
  control->FreeNotification(this);
  // On a hidden form the control is only remembered; SetVisible gives it the focus through
  // FocusActiveControl.
  if (GetVisible() && control->CanFocus() && !control->Focused()) control->SetFocus();
}

bool TCustomForm::InactiveMdiChild() const {
  const TMdiClient* client = FrameClient();
  return client && client->ActiveChild() != this;
}

void TCustomForm::FocusActiveControl() {
  if (m_ActiveControl && m_ActiveControl->CanFocus() && m_ActiveControl->Widget() && !m_ActiveControl->Focused())
    m_ActiveControl->Widget()->setFocus(Qt::OtherFocusReason);
}

// Records a focus change that has already happened, so it sets no focus itself. Focus on the
// form's own widget is passed over, which keeps the last control remembered. The control must not
// be null.
void TCustomForm::FocusMoved(Controls::TWinControl* control) {
  if (control == this || control == m_ActiveControl) return;
  if (m_ActiveControl) m_ActiveControl->RemoveFreeNotification(this);
  m_ActiveControl = control;
  control->FreeNotification(this);
}

bool TCustomForm::WidgetEvent(QWidget* widget, QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      // The window's close button: close the VCL way, which may refuse.
      event->ignore();
      Close();
      return true;
    // An MDI child's activation is its frame's business.
    case QEvent::WindowActivate:
      if (!m_MdiFrame) Activate();
      return false;
    case QEvent::WindowDeactivate:
      if (!m_MdiFrame) Deactivate();
      return false;
    case QEvent::Resize:
      // An MDI child's sub-window sized it (maximized, restored): its
      // aligned controls follow, and the widget stays in the sub-window's
      // content.
      if (TMdiClient* client = FrameClient(); client && widget == Widget()) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        // An equal size is one the form already has, so nothing follows. Otherwise the base
        // SetBounds is called directly, because this class's own would go through PlaceChild and
        // size the sub-window again.
        if (size.width() != GetWidth() || size.height() != GetHeight()) {
          TWinControl::SetBounds(GetLeft(), GetTop(), size.width(), size.height());
          client->FitWidget(this);
        }
      }
      return TWinControl::WidgetEvent(widget, event);
    default:
      return TWinControl::WidgetEvent(widget, event);
  }
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

// May be called twice for one activation, as when TApplication::Run activates the window and then
// calls this; the flag lets OnActivate come once.
void TCustomForm::Activate() {
  if (m_Active) return;
  m_Active = true;
  Screen->SetActiveForm(this);
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (!m_Active) return;
  m_Active = false;
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  // The pointers are cleared directly and not through their setters, which would call into a
  // component that is on its way out.
  if (Operation == Classes::opRemove && AComponent == m_ActiveControl) m_ActiveControl = nullptr;
  if (Operation == Classes::opRemove && AComponent == m_MdiFrame) m_MdiFrame = nullptr;
  if (Operation == Classes::opRemove && AComponent == m_WindowMenu) {
    m_WindowMenu = nullptr;
    m_WindowMenuWatch.reset();
    if (m_MdiClient) m_MdiClient->Unlist();
  }
  if (Operation == Classes::opRemove && AComponent == m_Menu) {
    m_Menu = nullptr;
    MenuBarChanged();
  }
}

void TCustomForm::SetMenu(Menus::TMainMenu* menu) {
  if (menu == m_Menu) return;
  if (m_Menu) {
    // The old menu must let go of its callback, or its later changes would still reach this form's
    // bar.
    m_Menu->SetBarChanged(nullptr);
    m_Menu->RemoveFreeNotification(this);
  }
  m_Menu = menu;
  if (menu) {
    menu->FreeNotification(this);
    menu->SetBarChanged([this] { MenuBarChanged(); });
  }
  // A frame takes its active child's menu into its new one; a child's new
  // menu joins its frame's while it is the active one.
  if (m_MdiClient) m_MdiClient->MergeMenu();
  if (TMdiClient* client = FrameClient(); client && client->ActiveChild() == this) client->MergeMenu();
  MenuBarChanged();
}

// The bar is made for the first menu and kept when the menu goes; Show then gets null.
void TCustomForm::MenuBarChanged() {
  if (!m_MenuBar) {
    if (!m_Menu || !Widget()) return;
    // From now on the controls live below the bar.
    m_MenuBar = std::make_unique<TFormMenuBar>(Widget(), this);
    // From here ClientWidget answers with the bar's client area, so the controls and then the MDI
    // area have to move into it.
    ChildWidgetsMoved();
    if (m_MdiClient) m_MdiClient->ClientWidgetChanged();
  }
  m_MenuBar->Show(m_Menu, m_FormStyle != fsMDIChild);
  if (m_MdiClient) m_MdiClient->UpdateMaximized();
  // A form being destroyed must not lay out controls that are going.
  if (!GetComponentState().Contains(Classes::csDestroying)) Realign();
}

QWidget* TCustomForm::ClientWidget() const { return m_MenuBar ? m_MenuBar->Client() : TWinControl::ClientWidget(); }

int TCustomForm::GetClientHeight() const {
  // The bar lies inside the form's widget: with 240 from the base class and a bar of 20, 220 are
  // left for the controls.
  return TWinControl::GetClientHeight() - (m_MenuBar ? m_MenuBar->Height() : 0);
}

void TCustomForm::AlignControls() {
  // The bar is placed first, so the controls are aligned to the space below it.
  if (m_MenuBar) m_MenuBar->Layout(GetWidth(), GetHeight());
  TWinControl::AlignControls();
}

// A child's keys start at the frame, whose IsShortCut asks the active child before itself.
TCustomForm* TCustomForm::ShortCutForm() { return m_MdiFrame && m_MdiFrame->m_MdiClient ? m_MdiFrame : this; }

// The menu is asked before the action lists the form owns, and the first to take the key ends the
// search. MDI children and owned forms are left to IsShortCut.
bool TCustomForm::IsOwnShortCut(Classes::TShortCut ShortCut) {
  if (m_Menu && m_Menu->IsShortCut(ShortCut)) return true;
  for (int i = 0; i < GetComponentCount(); ++i)
    if (auto* list = dynamic_cast<Actnlist::TCustomActionList*>(GetComponents(i)); list && list->IsShortCut(ShortCut))
      return true;
  return false;
}

bool TCustomForm::IsShortCut(Classes::TShortCut ShortCut) {
  if (ShortCut == 0) return false;
  if (!m_MdiClient) return IsOwnShortCut(ShortCut);
  // A handler may end the child, or the frame itself.
  const auto life = LifeToken();
  // When the child and the frame use the same key, the active child's entry wins.
  if (TCustomForm* child = m_MdiClient->ActiveChild(); child && child->GetEnabled() && child->IsOwnShortCut(ShortCut))
    return true;
  // A form that ended during the search counts as having taken the key, here and below, since none
  // of its members may be read any more.
  if (life.expired() || IsOwnShortCut(ShortCut)) return true;
  // Listed beforehand with their life tokens, because a handler may create or end owned forms. MDI
  // children are left out: of these only the active one is asked.
  std::vector<std::pair<TCustomForm*, std::weak_ptr<const void>>> owned;
  for (int i = 0; i < GetComponentCount(); ++i)
    if (auto* form = dynamic_cast<TCustomForm*>(GetComponents(i)); form && !form->m_MdiFrame)
      owned.emplace_back(form, form->LifeToken());
  for (const auto& [form, formLife] : owned) {
    if (life.expired()) return true;
    if (!formLife.expired() && form->GetEnabled() && form->IsOwnShortCut(ShortCut)) return true;
  }
  if (life.expired()) return true;
  // What the system does with the key in an MDI child, when no action has it.
  if (ShortCut == (Menus::scCtrl | VK_F4)) {
    if (TCustomForm* child = m_MdiClient->ActiveChild()) {
      child->Close();
      return true;
    }
  }
  return false;
}

void TCustomForm::UpdateActions() {
  if (!GetVisible()) return;
  // An update may end the form.
  const auto life = LifeToken();
  if (m_Menu) {
    Menus::TMenuItem* items = m_Menu->GetItems();
    // Goes through the top level of the menu only, and stops as soon as an update ends the form.
    for (int i = 0; i < items->GetCount() && !life.expired(); ++i)
      if (items->GetItems(i)->GetVisible()) items->GetItems(i)->InitiateAction();
  }
  if (!life.expired()) UpdateControlActions(this);
}

void TCustomForm::UpdateControlActions(Controls::TWinControl* parent) {
  // A copy: an update may add or end controls.
  std::vector<std::pair<Controls::TControl*, std::weak_ptr<const void>>> controls;
  for (int i = 0; i < parent->GetControlCount(); ++i)
    controls.emplace_back(parent->GetControls(i), parent->GetControls(i)->LifeToken());
  for (const auto& [control, life] : controls) {
    // A hidden control is skipped with everything inside it.
    if (life.expired() || !control->GetVisible()) continue;
    control->InitiateAction();
    auto* container = dynamic_cast<Controls::TWinControl*>(control);
    // A docked form updates its own.
    if (!life.expired() && container && !dynamic_cast<TCustomForm*>(control)) UpdateControlActions(container);
  }
}

// Climbs to the outermost parent, so a control in a docked form yields the form around it, and a
// form without a parent yields itself. Null comes back for null, or when the topmost control is no
// form.
TCustomForm* GetParentForm(const Controls::TControl* control) {
  while (control && control->GetParent()) control = control->GetParent();
  return dynamic_cast<TCustomForm*>(const_cast<Controls::TControl*>(control));
}

}  // namespace Forms
