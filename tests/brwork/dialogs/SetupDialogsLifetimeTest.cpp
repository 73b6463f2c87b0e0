// How the setup dialogs end: with their owner, released after a modal run
// that their Cancel button ended (as their callers end them), and as empty
// shells once Qt deleted their windows. Run under the sanitizers, a fault
// here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>
#include <string>

#include "../AppInUse.h"
#include "forms/dialogs/ufmSetupAssociationDictionary.h"
#include "forms/dialogs/ufmSetupAttTypeList.h"
#include "forms/dialogs/ufmSetupClassDictionary.h"
#include "forms/dialogs/ufmSetupDiagram.h"
#include "forms/dialogs/ufmSetupProject.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/ModalScript.h"

namespace setuplifetimetest {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;

// The application object the dialogs ask while a case runs; it has no
// project, so every dialog tells that its data is missing, and the user
// answers with OK.
struct CSetupAppInUse {
  apptest::CAppInUse app;
  testsupport::TModalScript messages{[](Vcl::TModalRequest&) { return static_cast<int>(Controls::mrOk); }};
};

// The dialog, writing "~form" into the log when it ends.
template <class Form>
class TLoggedSetup : public Form {
 public:
  TLoggedSetup(Classes::TComponent* owner, Log& log)
      : Form(owner, TUML::CPrjDataID("P", "D", "CUmlClassDgm")), m_Log(log) {}
  ~TLoggedSetup() override { m_Log.push_back("~form"); }

 private:
  Log& m_Log;
};

template <>
class TLoggedSetup<TfrmSetupProject> : public TfrmSetupProject {
 public:
  TLoggedSetup(Classes::TComponent* owner, Log& log) : TfrmSetupProject(owner), m_Log(log) {}
  ~TLoggedSetup() override { m_Log.push_back("~form"); }

 private:
  Log& m_Log;
};

template <class Form>
LifetimeCase Owned(const char* name) {
  return {name,
          [](Log& log) {
            CSetupAppInUse app;
            auto* owner = new TComponent(nullptr);
            new TLoggedSetup<Form>(owner, log);
            delete owner;
          },
          Log{"~form"}};
}

template <class Form>
LifetimeCase ReleasedAfterItsModalRun(const char* name) {
  return {name,
          [](Log& log) {
            CSetupAppInUse app;
            auto* form = new TLoggedSetup<Form>(nullptr, log);
            testsupport::TModalScript user([&](Vcl::TModalRequest& request) {
              if (request.Kind != Vcl::TModalRequest::mkForm) return static_cast<int>(Controls::mrOk);
              form->btnCancel->Click();
              log.push_back("cancelled");
              return static_cast<int>(form->GetModalResult());
            });
            form->ShowModal();
            form->Release();
            log.push_back("released");
            QCoreApplication::processEvents();
          },
          Log{"cancelled", "released", "~form"}};
}

template <class Form>
LifetimeCase EmptyShellAfterQt(const char* name) {
  return {name,
          [](Log& log) {
            CSetupAppInUse app;
            auto* form = new TLoggedSetup<Form>(nullptr, log);
            form->AfterConstruction();
            delete form->Widget();
            log.push_back(form->Widget() || form->btnOK->Widget() ? "widgets left" : "no widgets");
            form->Free();
          },
          Log{"no widgets", "~form"}};
}

#define SETUP_DIALOG_CASES(Form)                                                                           \
  Owned<Form>(#Form "EndsWithItsOwner"), ReleasedAfterItsModalRun<Form>(#Form "ReleasedAfterItsModalRun"), \
      EmptyShellAfterQt<Form>(#Form "IsAnEmptyShellOnceQtDeletedItsWindow")

const LifetimeCase kSetupDialogCases[] = {
    SETUP_DIALOG_CASES(TfrmSetupProject),
    SETUP_DIALOG_CASES(TfrmSetupDiagram),
    SETUP_DIALOG_CASES(TfrmSetupAttTypeList),
    SETUP_DIALOG_CASES(TfrmSetupClassDictionary),
    SETUP_DIALOG_CASES(TfrmSetupAssociationDictionary),
};

INSTANTIATE_TEST_SUITE_P(SetupDialogs, Lifetime, testing::ValuesIn(kSetupDialogCases), testsupport::LifetimeCaseName);

}  // namespace setuplifetimetest
