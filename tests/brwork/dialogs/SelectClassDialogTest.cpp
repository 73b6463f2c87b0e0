// The class selection dialog as the user meets it: the package chosen for
// the user only when it is the only one, a class list that always follows
// the package text, Enter for OK and Escape for Cancel, and where it opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassListsDouble.h"
#include "ChoiceDialogUser.h"
#include "forms/dialogs/SelectClass.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/LogCapture.h"

namespace {

using choicetest::CClassListsDouble;
using choicetest::Entries;
using choicetest::Text;
using Strings = std::vector<std::string>;
using ChooserUser = choicetest::TDialogUser<TfrmSelectClass>;

const TUML::CPrjDataNameID kEveryDictionary("prj", "");

// Each case opens the dialog on its own data, looks at both boxes and leaves with OK.
TEST(SelectClassDialog, PreselectsOnlyASinglePackageAndListsItsClasses) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> classes;
    int itemIndex;
    const char* package;
    Strings classList;
  };
  // In the second case both classes are in "p". The package is listed once, so it counts as the
  // single one and is preselected, and both its classes are offered.
  const Case cases[] = {
      {{}, -1, "", {}},
      {{{"p", "A"}, {"p", "B"}}, 0, "p", {"A", "B"}},
      // Several: the classes without a package, none when every class has one.
      {{{"p", "A"}, {"", "B"}, {"q", "C"}}, -1, "", {"B"}},
      {{{"p", "A"}, {"q", "C"}}, -1, "", {}},
  };
  for (const Case& c : cases) {
    CClassListsDouble data;
    data.classes = c.classes;
    ChooserUser user([&](TfrmSelectClass& d) {
      EXPECT_EQ(d.cmbPackage->GetItemIndex(), c.itemIndex);
      EXPECT_EQ(Text(d.cmbPackage), c.package);
      EXPECT_EQ(Entries(d.cmbClass), c.classList);
      EXPECT_EQ(Text(d.cmbClass), "");
      choicetest::Click(d.btnOK);
      // mrNone adds no result of its own, so the mrOk below comes from the click.
      return mrNone;
    });
    // The owner is declared before the dialog, so the dialog is deleted first and has left its
    // owner by the time that is destroyed.
    TForm owner(nullptr);
    std::unique_ptr<TfrmSelectClass> dialog(new TfrmSelectClass(&owner, kEveryDictionary, nullptr, "Box", "pkg"));
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    // OK checks nothing: empty texts come back as they are.
    EXPECT_EQ(std::string(dialog->SelectedPackageName().c_str()), c.package);
    EXPECT_EQ(std::string(dialog->SelectedClassName().c_str()), "");
    // Two empty strings, not a count and a text: the class lists were asked for twice in all, so
    // pressing OK asked for nothing more.
    EXPECT_EQ(data.dataNames, Strings(2, ""));
    EXPECT_TRUE(user.messages.empty());
  }
}

TEST(SelectClassDialog, ClassListFollowsThePackageTextAndEnterTakesTypedNames) {
  CClassListsDouble data;
  data.classes = {{"p", "A"}, {"", "B"}, {"q", "C"}};
  ChooserUser user([&](TfrmSelectClass& d) {
    EXPECT_EQ(std::string(d.GetCaption().c_str()), "クラス・モデル選択");
    // The handler called with another sender, while the package text is unchanged, must not ask
    // for the classes again; the list of requests at the end would show it.
    d.cmbPackageChange(d.btnOK);
    choicetest::Choose(d.cmbPackage, "q");
    EXPECT_EQ(Entries(d.cmbClass), (Strings{"C"}));
    // Typed text is the filter whether or not it is an entry.
    choicetest::Type(d.cmbPackage, "x");
    // The key adds to the chosen "q", so the filter becomes "qx", a package no class has yet.
    EXPECT_EQ(Text(d.cmbPackage), "qx");
    EXPECT_TRUE(Entries(d.cmbClass).empty());
    // Leaving the box refreshes from the dictionaries as they are now.
    data.classes.push_back({"qx", "D"});
    // The focus has to enter the package box before it can leave it; moving on to the class box
    // sets off the refresh.
    d.cmbPackage->SetFocus();
    d.cmbClass->SetFocus();
    EXPECT_EQ(Entries(d.cmbClass), (Strings{"D"}));
    // This name is in no list. Return pressed in the class box itself ends the dialog with OK, and
    // the name comes back as typed.
    choicetest::Type(d.cmbClass, "未登録");
    choicetest::Press(d.cmbClass, Qt::Key_Return);
    EXPECT_EQ(d.GetModalResult(), mrOk);
    return mrNone;
  });
  TForm owner(nullptr);
  std::unique_ptr<TfrmSelectClass> dialog(new TfrmSelectClass(&owner, kEveryDictionary, nullptr, "", ""));
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(std::string(dialog->SelectedPackageName().c_str()), "qx");
  EXPECT_EQ(std::string(dialog->SelectedClassName().c_str()), "未登録");
  // One request for each step: opening with an empty package, choosing "q", typing on to "qx", and
  // leaving the box, which asks again although the text is the same.
  EXPECT_EQ(data.classRequests, (Strings{"", "q", "qx", "qx"}));
}

TEST(SelectClassDialog, EscapeCancels) {
  CClassListsDouble data;
  data.classes = {{"p", "A"}};
  ChooserUser user([&](TfrmSelectClass& d) {
    d.cmbClass->SetFocus();
    choicetest::Press(d.cmbClass, Qt::Key_Escape);
    EXPECT_EQ(d.GetModalResult(), mrCancel);
    // Returns mrNone so that the cancel seen by ShowModal can come only from the key.
    return mrNone;
  });
  TForm owner(nullptr);
  std::unique_ptr<TfrmSelectClass> dialog(new TfrmSelectClass(&owner, kEveryDictionary, nullptr, "", ""));
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

// The place is settled by the constructor: neither dialog is shown here.
TEST(SelectClassDialog, OpensCentredOnThePointElseOnItsOwner) {
  CClassListsDouble data;
  TForm owner(nullptr);
  // Odd sizes and an offset corner show the rounding: half of 641 is taken as 320 and half of 481
  // as 240, each added to the owner's corner.
  owner.SetBounds(101, 51, 641, 481);
  const TPoint cursor(400, 300);
  TfrmSelectClass atCursor(&owner, kEveryDictionary, &cursor, "", "");
  EXPECT_EQ(atCursor.GetLeft(), 400 - atCursor.GetWidth() / 2);
  EXPECT_EQ(atCursor.GetTop(), 300 - atCursor.GetHeight() / 2);
  TfrmSelectClass onOwner(&owner, kEveryDictionary, nullptr, "", "");
  EXPECT_EQ(onOwner.GetLeft(), 101 + 320 - onOwner.GetWidth() / 2);
  EXPECT_EQ(onOwner.GetTop(), 51 + 240 - onOwner.GetHeight() / 2);
  EXPECT_EQ(onOwner.GetClientWidth(), 353);
  EXPECT_EQ(onOwner.GetClientHeight(), 141);
}

TEST(SelectClassDialog, WithoutPointAndOwnerFormTheGuardTellsAndTheDialogIsThere) {
  // The log and the scripted user must be there before the dialog is built, because the error
  // arises and is shown inside the constructor.
  testsupport::LogCapture log;
  CClassListsDouble data;
  data.classes = {{"p", "A"}};
  ChooserUser user([&](TfrmSelectClass& d) {
    // The failed placing did not stop the lists from being filled: the single package is chosen
    // and its class offered.
    EXPECT_EQ(Entries(d.cmbClass), (Strings{"A"}));
    return mrCancel;
  });
  std::unique_ptr<TfrmSelectClass> dialog(new TfrmSelectClass(nullptr, kEveryDictionary, nullptr, "", ""));
  // Checked before ShowModal, so the one box belongs to the construction.
  ASSERT_EQ(user.messages.size(), 1u);
  // rfind with start 0 finds the text only at the very beginning, so this tests how the message
  // starts.
  EXPECT_EQ(user.messages[0].rfind("処理中に次のエラーが発生しました。", 0), 0u);
  EXPECT_TRUE(log.Has("TfrmSelectClass::TfrmSelectClass"));
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST(SelectClassDialog, Picture) {
  CClassListsDouble data;
  data.classes = {{"業務::受注", "注文"}, {"業務::受注", "注文明細"}};
  ChooserUser user([&](TfrmSelectClass& d) {
    // Both classes share one package, so that box is already filled and only the class is set for
    // the picture.
    d.cmbClass->SetText("注文明細");
    testsupport::KeepPicture(d.Widget()->grab().toImage(), "zelmo-class-dialogs-pictures", "select-class.png");
    return mrCancel;
  });
  TForm owner(nullptr);
  const TPoint cursor(300, 200);
  std::unique_ptr<TfrmSelectClass> dialog(new TfrmSelectClass(&owner, kEveryDictionary, &cursor, "", ""));
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

}  // namespace
