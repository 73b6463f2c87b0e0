#include "forms/TApplication.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "SysUtils.h"
#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "dialogs/MessageBox.h"
#include "forms/TCustomForm.h"
#include "forms/TScreen.h"

namespace Forms {

TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(Classes::TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  Vcl::EnsureQtApplication();
  WatchActivation();
  WatchHints();
}

void TApplication::FormCreated(TCustomForm* form) {
  if (!m_MainForm) m_MainForm = form;
  form->AfterConstruction();
}

void TApplication::FormGone(TCustomForm* form) {
  if (form == m_MainForm) m_MainForm = nullptr;
}

void TApplication::Run() {
  Initialize();
  if (m_Terminated) return;
  if (!m_Running) {
    m_Running = true;
    // Registered now, after Qt has built its own globals, so the forms go
    // before those do at the end of the process.
    std::atexit(DestroyFormsAtExit);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     qApp, [this] { Idle(); });
  }
  if (m_MainForm && m_ShowMainForm) {
    m_MainForm->Show();
    // Where no window system activates a shown window (offscreen), the
    // program still starts with its main form active.
    if (m_MainForm && m_MainForm->Widget()) m_MainForm->Widget()->activateWindow();
    if (m_MainForm) m_MainForm->Activate();
  }
  while (!m_Terminated) QApplication::exec();
}

void TApplication::DestroyFormsAtExit() {
  if (Application) Application->DestroyComponents();
}

void TApplication::Terminate() {
  m_Terminated = true;
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() {
  Vcl::EnsureQtApplication();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Idle() {
  if (m_Terminated) return;
  bool done = true;
  if (OnIdle) Vcl::CallGuarded([&] { OnIdle(this, done); });
  if (done)
    DoActionIdle();
  else
    // Wake the loop, so that it comes back here after one more round.
    QTimer::singleShot(0, qApp, [] {});
}

void TApplication::DoActionIdle() {
  // While a modal window is open, the windows it blocks wait.
  const QWidget* modal = QApplication::activeModalWidget();
  // An update may end forms: look at each one while it lives.
  std::vector<std::pair<TCustomForm*, std::weak_ptr<const void>>> forms;
  for (int i = 0; i < Screen->GetFormCount(); ++i) forms.emplace_back(Screen->GetForms(i), Screen->GetForms(i)->LifeToken());
  for (const auto& [form, life] : forms)
    if (!life.expired() && form->GetVisible() && form->GetEnabled() && (!modal || form->Widget() == modal))
      Vcl::CallGuarded([form = form] { form->UpdateActions(); });
}

bool TApplication::IsShortCut(Classes::TShortCut ShortCut) {
  if (!m_MainForm || !m_MainForm->GetEnabled() || QApplication::activeModalWidget()) return false;
  return m_MainForm->IsShortCut(ShortCut);
}

void TApplication::SetTitle(const AnsiString& title) {
  m_Title = title;
  Vcl::EnsureQtApplication();
  QGuiApplication::setApplicationDisplayName(Vcl::ToQString(title));
}

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
  return Vcl::MessageBox(Text, Caption.IsEmpty() ? m_Title : Caption, Flags);
}

void TApplication::ShowException(const Sysutils::Exception* E) {
  AnsiString message = E->GetMessage();
  // As the VCL: a message ends with a full stop.
  if (!message.IsEmpty() && message[message.Length()] > '.') message += AnsiString(".");
  MessageBox(message, m_Title, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(System::TObject* Sender) {
  try {
    throw;
  } catch (const Sysutils::Exception& e) {
    ShowException(&e);
  } catch (const std::exception& e) {
    const Sysutils::Exception wrapped{AnsiString(e.what())};
    ShowException(&wrapped);
  } catch (...) {
    const Sysutils::Exception wrapped{AnsiString("Unknown exception")};
    ShowException(&wrapped);
  }
}

}  // namespace Forms
