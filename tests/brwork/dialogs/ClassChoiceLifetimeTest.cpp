// How the two dialogs end: through their owner while a package box has the
// focus, by Release after the modal loop, and after Qt deleted their
// window. Their handlers ask the dictionaries, so a handler run on a
// half-ended dialog shows here as a request too many, and under the
// sanitizers as a read of freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

#include "ClassListsDouble.h"
#include "ChoiceDialogUser.h"
#include "forms/dialogs/EditAssociation.h"
#include "forms/dialogs/SelectClass.h"

namespace {

using choicetest::CClassListsDouble;

struct ChoiceDialogKind {
  const char* name;
  std::function<TForm*(TComponent* owner)> make;
  std::function<TComboBox*(TForm*)> packageBox;
};

const ChoiceDialogKind kChoiceDialogs[] = {
    {"EditAssociation",
     [](TComponent* owner) -> TForm* {
       return new TfrmEditAssociation(owner, choicetest::Association("p::A", 0, "p::B"),
                                      TUML::CPrjDataNameID("prj", "関連"), false);
     },
     [](TForm* f) { return static_cast<TfrmEditAssociation*>(f)->cmbStartPackage; }},
    {"SelectClass",
     [](TComponent* owner) -> TForm* {
       const TPoint at(200, 200);
       return new TfrmSelectClass(owner, TUML::CPrjDataNameID("prj", ""), &at, "", "");
     },
     [](TForm* f) { return static_cast<TfrmSelectClass*>(f)->cmbPackage; }},
};

class ClassChoiceDialogLifetime : public testing::TestWithParam<ChoiceDialogKind> {};

TEST_P(ClassChoiceDialogLifetime, EndedByItsOwnerWhileAPackageBoxHasTheFocus) {
  CClassListsDouble data;
  data.classes = {{"p", "A"}};
  auto* owner = new TForm(nullptr);
  TForm* dialog = GetParam().make(owner);
  dialog->Show();
  GetParam().packageBox(dialog)->SetFocus();
  QCoreApplication::processEvents();
  const size_t asked = data.classRequests.size();
  owner->Free();
  QCoreApplication::processEvents();
  EXPECT_EQ(data.classRequests.size(), asked);
}

TEST_P(ClassChoiceDialogLifetime, ReleasedAfterItsModalLoop) {
  CClassListsDouble data;
  TForm owner(nullptr);
  choicetest::TDialogUser<TForm> user([](TForm&) { return mrCancel; });
  TForm* dialog = GetParam().make(&owner);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  dialog->Release();
  EXPECT_EQ(owner.GetComponentCount(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(owner.GetComponentCount(), 0);
}

TEST_P(ClassChoiceDialogLifetime, WhoseWindowQtDeletedEndsQuietly) {
  CClassListsDouble data;
  TForm owner(nullptr);
  TForm* dialog = GetParam().make(&owner);
  delete dialog->Widget();
  GetParam().packageBox(dialog)->SetText("p");
  dialog->Free();
  EXPECT_EQ(owner.GetComponentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ClassChoiceDialogLifetime, testing::ValuesIn(kChoiceDialogs),
                         [](const testing::TestParamInfo<ChoiceDialogKind>& info) { return info.param.name; });

}  // namespace
