// How the class edit and member dialogs end: through their owner, Release,
// or Qt deleting their window. Run under the sanitizers
// (scripts/sanitize.sh), a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <string>

#include "EditClassTestSupport.h"
#include "forms/dialogs/EditClass.h"
#include "forms/dialogs/EditClassMethod.h"
#include "tests/support/LifetimeTable.h"
#include "ui/docking/ZelTreeView.h"

namespace brworklifetimetest {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;

// A class edit dialog made whole (its OnCreate run) that tells when its
// tree's nodes go and whether OnDestroy freed the tree's record.
TfrmEditClass* LoggedClassDialog(Classes::TComponent* owner, Log& log) {
  auto* dialog = new TfrmEditClass(owner, editclasstest::SampleClass(), TUML::CPrjDataNameID("P", "D"), false, true);
  dialog->AfterConstruction();
  dialog->trvEditClass->OnDeletion = [&log](TObject*, TTreeNode* node) {
    if (node->GetLevel() == 0) log.push_back(node->GetText().c_str());
  };
  const auto destroy = dialog->OnDestroy;
  dialog->OnDestroy = [&log, destroy, dialog](TObject* sender) {
    destroy(sender);
    log.push_back(dialog->trvEditClass->GetTag() ? "record kept" : "record freed");
  };
  return dialog;
}

TfrmEditClassMethod* LoggedMemberDialog(Classes::TComponent* owner, Log& log) {
  auto* dialog = new TfrmEditClassMethod(owner);
  dialog->AfterConstruction();
  dialog->OnDestroy = [&log](TObject*) { log.push_back("member dialog ends"); };
  return dialog;
}

// The record goes in OnDestroy, the groups after it, the last first.
const Log kClassDialogEnd{"record freed", "package", "private", "protected", "public"};

const LifetimeCase kEditClassCases[] = {
    {"ClassDialogEndedByItsOwner",
     [](Log& log) {
       auto* owner = new TForm(nullptr);
       LoggedClassDialog(owner, log);
       owner->Free();
     },
     kClassDialogEnd},
    {"ClassDialogReleased",
     [](Log& log) {
       TfrmEditClass* dialog = LoggedClassDialog(nullptr, log);
       dialog->Release();
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "record freed", "package", "private", "protected", "public"}},
    {"ClassDialogDeletedDirectly",
     [](Log& log) { delete LoggedClassDialog(nullptr, log); },
     kClassDialogEnd},
    {"ClassDialogWhoseWindowQtDeletedEndsByItsOwner",
     [](Log& log) {
       auto* owner = new TForm(nullptr);
       TfrmEditClass* dialog = LoggedClassDialog(owner, log);
       delete dialog->Widget();
       log.push_back("window gone");
       owner->Free();
     },
     Log{"window gone", "record freed", "package", "private", "protected", "public"}},
    {"MemberDialogEndedByItsOwnerReleasedOrDeleted",
     [](Log& log) {
       auto* owner = new TForm(nullptr);
       LoggedMemberDialog(owner, log);
       owner->Free();
       LoggedMemberDialog(nullptr, log)->Release();
       QCoreApplication::processEvents();
       delete LoggedMemberDialog(nullptr, log);
     },
     Log{"member dialog ends", "member dialog ends", "member dialog ends"}},
};

INSTANTIATE_TEST_SUITE_P(EditClassDialogs, Lifetime, testing::ValuesIn(kEditClassCases), testsupport::LifetimeCaseName);

}  // namespace brworklifetimetest
