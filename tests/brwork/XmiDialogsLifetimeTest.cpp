// How the two XMI dialogs end: with their owner, released after their
// modal run (as the main window ends them, also after a close from their
// own button), and as empty shells once Qt deleted their windows. Run under
// the sanitizers, a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <string>

#include "AppInUse.h"
#include "forms/exchange/FrmExportXMI.h"
#include "forms/exchange/FrmImportXMI.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/ModalScript.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;
using testsupport::TLogged;

using apptest::CAppInUse;

template <class Form>
LifetimeCase Owned(const char* name) {
  return {name,
          [](Log& log) {
            CAppInUse app;
            auto* owner = new TComponent(nullptr);
            new TLogged<Form>(owner, log, "form");
            delete owner;
          },
          Log{"~form"}};
}

// Shown modally, closed by its own button, then released as its caller does.
template <class Form>
LifetimeCase ReleasedAfterItsModalRun(const char* name) {
  return {name,
          [](Log& log) {
            CAppInUse app;
            auto* form = new TLogged<Form>(nullptr, log, "form");
            testsupport::TModalScript user([&](Vcl::TModalRequest& request) {
              form->btnClose->OnClick(form->btnClose);
              log.push_back("closed");
              return static_cast<int>(form->GetModalResult());
            });
            form->ShowModal();
            form->Release();
            log.push_back("released");
            QCoreApplication::processEvents();
          },
          Log{"closed", "released", "~form"}};
}

template <class Form>
LifetimeCase EmptyShellAfterQt(const char* name) {
  return {name,
          [](Log& log) {
            CAppInUse app;
            auto* form = new TLogged<Form>(nullptr, log, "form");
            form->AfterConstruction();
            delete form->Widget();
            log.push_back(form->Widget() || form->edtFilePath->Widget() ? "widgets left" : "no widgets");
            form->Free();
          },
          Log{"no widgets", "~form"}};
}

const LifetimeCase kXmiDialogCases[] = {
    Owned<TfrmExportXMI>("ExportDialogEndsWithItsOwner"),
    Owned<TfrmImportXMI>("ImportDialogEndsWithItsOwner"),
    ReleasedAfterItsModalRun<TfrmExportXMI>("ExportDialogReleasedAfterItsModalRun"),
    ReleasedAfterItsModalRun<TfrmImportXMI>("ImportDialogReleasedAfterItsModalRun"),
    EmptyShellAfterQt<TfrmExportXMI>("ExportDialogIsAnEmptyShellOnceQtDeletedItsWindow"),
    EmptyShellAfterQt<TfrmImportXMI>("ImportDialogIsAnEmptyShellOnceQtDeletedItsWindow"),
};

INSTANTIATE_TEST_SUITE_P(XmiDialogs, Lifetime, testing::ValuesIn(kXmiDialogCases), testsupport::LifetimeCaseName);

}  // namespace
