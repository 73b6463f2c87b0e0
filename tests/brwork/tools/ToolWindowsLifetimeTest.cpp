// How the class view and the property editor end: with their owner (the
// global pointer cleared), released from inside a handler of their own,
// and as empty shells once Qt deleted their windows. After each, a change
// notice reaches no updater of theirs. Run under the sanitizers, a fault
// here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "AppInUse.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "forms/tools/ufmClassView.h"
#include "forms/tools/ufmPropertyEditor.h"
#include "tests/support/LifetimeTable.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelPropertyEdit.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;
using testsupport::TLogged;

// A change notice after the window went: none of its updater is left.
void Notify(Log& log) {
  g_UmlApp->GetUpdaters()->OnRefresh();
  log.push_back("notified");
}

template <class Form, class Create>
LifetimeCase Owned(const char* name, Create create, Form** global) {
  return {name,
          [create, global](Log& log) {
            apptest::CAppInUse app;
            auto* owner = new TComponent(nullptr);
            create(owner);
            log.push_back(*global ? "global set" : "no global");
            delete owner;
            log.push_back(*global ? "global left" : "global cleared");
            Notify(log);
          },
          Log{"global set", "global cleared", "notified"}};
}

template <class Form>
LifetimeCase ReleasedFromItsHandler(const char* name, std::function<void(Form&, std::function<void()>)> bind) {
  return {name,
          [bind](Log& log) {
            apptest::CAppInUse app;
            auto* form = new TLogged<Form>(nullptr, log, "form");
            form->AfterConstruction();
            bind(*form, [form, &log] {
              form->Release();
              log.push_back("released");
            });
            QCoreApplication::processEvents();
            Notify(log);
          },
          Log{"released", "~form", "notified"}};
}

template <class Form>
LifetimeCase EmptyShellAfterQt(const char* name, std::function<QWidget*(Form&)> inner) {
  return {name,
          [inner](Log& log) {
            apptest::CAppInUse app;
            auto* form = new TLogged<Form>(nullptr, log, "form");
            form->AfterConstruction();
            delete form->Widget();
            log.push_back(form->Widget() || inner(*form) ? "widgets left" : "no widgets");
            form->Free();
            Notify(log);
          },
          Log{"no widgets", "~form", "notified"}};
}

const LifetimeCase kToolWindowCases[] = {
    Owned<TfrmClassView>(
        "ClassViewEndsWithItsOwner", [](TComponent* owner) { CreateClassView(owner); }, &frmClassView),
    Owned<TfrmPropertyEditor>(
        "PropertyEditorEndsWithItsOwner", [](TComponent* owner) { CreatePropertyEditor(owner); },
        &frmPropertyEditor),
    // A double click runs the edit, whose dialog's end may end the window.
    ReleasedFromItsHandler<TfrmClassView>("ClassViewReleasedFromItsTreesHandler",
                                          [](TfrmClassView& form, std::function<void()> end) {
                                            form.trvClassView->OnDblClick = [end](TObject*) { end(); };
                                            form.trvClassView->OnDblClick(form.trvClassView);
                                          }),
    ReleasedFromItsHandler<TfrmPropertyEditor>("PropertyEditorReleasedFromItsGridsHandler",
                                               [](TfrmPropertyEditor& form, std::function<void()> end) {
                                                 form.preMain->OnChangeCellText = [end](TObject*, int, int) { end(); };
                                                 form.preMain->OnChangeCellText(form.preMain, 2, 1);
                                               }),
    EmptyShellAfterQt<TfrmClassView>("ClassViewIsAnEmptyShellOnceQtDeletedItsWindow",
                                     [](TfrmClassView& form) { return form.trvClassView->Widget(); }),
    EmptyShellAfterQt<TfrmPropertyEditor>("PropertyEditorIsAnEmptyShellOnceQtDeletedItsWindow",
                                          [](TfrmPropertyEditor& form) { return form.preMain->Widget(); }),
};

INSTANTIATE_TEST_SUITE_P(ToolWindows, Lifetime, testing::ValuesIn(kToolWindowCases), testsupport::LifetimeCaseName);

}  // namespace
