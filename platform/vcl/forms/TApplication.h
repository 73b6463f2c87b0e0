#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"
#include "classes/TShortCut.h"
#include "messages/TMessage.h"
#include "system/AnsiString.h"

class QObject;

namespace Controls {
class TControl;
}
namespace Sysutils {
class Exception;
}

namespace Forms {

class TCustomForm;

using TIdleEvent = std::function<void(System::TObject* Sender, bool& Done)>;
// Sees a message of the main window before the window does; true when it
// has dealt with the message, which then goes no further.
using TWindowHook = std::function<bool(Messages::TMessage& Message)>;

// The program: its forms, its message loop and its error display.
class TApplication : public Classes::TComponent {
 public:
  explicit TApplication(Classes::TComponent* AOwner);
  ~TApplication() override;

  // Readies Qt's application object.
  void Initialize();
  // Creates a form owned by the application; the first becomes the main form.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    Reference = new TFormClass(this);
    FormCreated(Reference);
  }
  // Shows the main form, activates it (no window system may do it, as
  // offscreen) and runs the message loop until Terminate.
  void Run();
  void Terminate();
  bool GetTerminated() const { return m_Terminated; }
  // Handles the events waiting now, without waiting for more.
  void ProcessMessages();

  TCustomForm* GetMainForm() const { return m_MainForm; }
  bool GetShowMainForm() const { return m_ShowMainForm; }
  void SetShowMainForm(bool show) { m_ShowMainForm = show; }
  AnsiString GetTitle() const { return m_Title; }
  void SetTitle(const AnsiString& title);

  // A message box captioned Caption, or the title when Caption is empty.
  int MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags);
  void ShowException(const Sysutils::Exception* E);
  // Shows the exception being handled now; called from a catch block.
  void HandleException(System::TObject* Sender);

  // The status text of the moment: the long part of the hint of the control
  // under the pointer (the first hint up its parents) or of the highlighted
  // menu item; empty when there is none. A change goes to OnHint when set,
  // else to the status bars that show hints (AutoHint).
  AnsiString GetHint() const { return m_Hint; }
  void SetHint(const AnsiString& hint);
  // Tool tips of controls with an action that has a key name the key.
  bool GetHintShortCuts() const { return m_HintShortCuts; }
  void SetHintShortCuts(bool show) { m_HintShortCuts = show; }
  // The layer's side, for status bars with AutoHint: one listener each.
  void AddHintListener(const void* who, std::function<void(const AnsiString&)> listener);
  void RemoveHintListener(const void* who);
  // The pointer is over the control now (null: over no window of the program).
  void HintMouseMoved(Controls::TControl* control);

  // A shortcut pressed in any window of the program that its own form did
  // not take: the main form's, unless a modal window is open.
  bool IsShortCut(Classes::TShortCut ShortCut);

  // Hooks hear WM_ACTIVATEAPP when the application becomes active or
  // inactive, in the order they were added. HookMainWindow gives the number
  // that UnhookMainWindow takes.
  int HookMainWindow(TWindowHook Hook);
  void UnhookMainWindow(int Hook);

  // Called when the message loop has nothing to do; a handler that sets
  // Done to false is called again at once. When it leaves Done true, the
  // shown forms then update their actions.
  TIdleEvent OnIdle;
  Classes::TNotifyEvent OnHint;

 private:
  friend class TCustomForm;
  void FormCreated(TCustomForm* form);
  void FormGone(TCustomForm* form);
  void Idle();
  void DoActionIdle();
  static void DestroyFormsAtExit();
  void WatchActivation();
  void ActivationChanged(bool active);
  // Follows the pointer over the program's windows for the hint.
  void WatchHints();

  TCustomForm* m_MainForm = nullptr;
  bool m_Terminated = false;
  bool m_ShowMainForm = true;
  bool m_Running = false;
  AnsiString m_Title;
  std::vector<std::pair<int, TWindowHook>> m_Hooks;
  int m_LastHook = 0;
  bool m_WatchingActivation = false;
  AnsiString m_Hint;
  bool m_HintShortCuts = false;
  std::vector<std::pair<const void*, std::function<void(const AnsiString&)>>> m_HintListeners;
  // The control whose hint is the current one, while it lives.
  std::weak_ptr<const void> m_HintControl;
  std::unique_ptr<QObject> m_HintWatch;
};

// The one application object of the program.
extern TApplication* Application;

}  // namespace Forms

using Forms::Application;
using Forms::TApplication;
using Forms::TIdleEvent;
using Forms::TWindowHook;
