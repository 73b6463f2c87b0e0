/*
 * Sets up a stay-on-top docking form and ties one screen updater to its life: RegisterUpdater adds
 * it to the application, and the destroy handler takes it off again.
 */
#include "forms/tools/ToolWindow.h"

#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"

TToolWindow::TToolWindow(Classes::TComponent* owner, const char* name, const char* caption)
    : TZelDockingFormBase(owner) {
  SetName(name);
  SetCaption(caption);
  SetDockSite(true);
  SetFormStyle(Forms::fsStayOnTop);
  SetColor(Graphics::clBtnFace);
  GetFont()->SetName("Tahoma");
  GetFont()->SetHeight(-11);
  SetClientWidth(535);
  SetClientHeight(348);
  OnDestroy = [this](System::TObject* sender) { FormDestroy(sender); };
}

void TToolWindow::RegisterUpdater(TUML::IScreenUpdater& updater, const char* destroyName) {
  // Only the pointer is kept, so the text must outlive the window, as a string literal does.
  m_DestroyName = destroyName;
  g_UmlApp->AddScreenUpdater(&updater);
  m_Updater = &updater;
}

void TToolWindow::FormDestroy(System::TObject* Sender) {
  ZEL_GUARD_BEGIN(m_DestroyName)
  if (m_Updater) g_UmlApp->RemoveScreenUpdater(m_Updater);
  m_Updater = nullptr;
  ZEL_HANDLER_GUARD_END()
}
