// How the metafile dialog ends: with its owner, released after its modal
// run closed by its cancel button (as the main window ends it), and as an
// empty shell once Qt deleted its window.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "AppInUse.h"
#include "forms/exchange/ufmExportEmf.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/ModalScript.h"

namespace {

using EmfLog = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;
using testsupport::TLogged;

// Each row pairs a body that fills the log with the exact log it must leave, so the order of the
// entries is tested as well as their presence.
const LifetimeCase kExportEmfDialogCases[] = {
    {"EndsWithItsOwner",
     [](EmfLog& log) {
       apptest::CAppInUse app;
       auto* owner = new TComponent(nullptr);
       new TLogged<TfrmExportEmf>(owner, log, "form");
       delete owner;
     },
     EmfLog{"~form"}},
    {"ReleasedAfterItsCancelButtonEndedTheModalRun",
     [](EmfLog& log) {
       // Declared before the form is made, so the application object is still there when the form
       // is destroyed further down.
       apptest::CAppInUse app;
       auto* form = new TLogged<TfrmExportEmf>(nullptr, log, "form");
       testsupport::TModalScript user([&](Vcl::TModalRequest&) {
         // The click happens inside the modal run, and the modal result it left on the form is
         // what ends that run.
         form->btnCancel->Click();
         log.push_back("closed");
         return static_cast<int>(form->GetModalResult());
       });
       form->ShowModal();
       // Release only schedules the deletion: "released" is logged first, and "~form" follows once
       // processEvents handles the pending events.
       form->Release();
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     EmfLog{"closed", "released", "~form"}},
    {"IsAnEmptyShellOnceQtDeletedItsWindow",
     [](EmfLog& log) {
       apptest::CAppInUse app;
       auto* form = new TLogged<TfrmExportEmf>(nullptr, log, "form");
       form->AfterConstruction();
       delete form->Widget();
       // The C++ object outlives its window here, so the form and two of its controls can still be
       // asked and must answer null. Free then destroys the object, with one "~form" in the log.
       log.push_back(form->Widget() || form->edtFile->Widget() || form->chkFit->Widget() ? "widgets left"
                                                                                          : "no widgets");
       form->Free();
     },
     EmfLog{"no widgets", "~form"}},
};

INSTANTIATE_TEST_SUITE_P(ExportEmfDialog, Lifetime, testing::ValuesIn(kExportEmfDialogCases),
                         testsupport::LifetimeCaseName);

}  // namespace
