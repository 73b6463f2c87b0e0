// The association edit dialog as the user meets it: both ends filled from
// the association, class lists that follow their package boxes, OK's
// refusals shown over the open dialog, and Enter and Escape closing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassListsDouble.h"
#include "ChoiceDialogUser.h"
#include "forms/dialogs/EditAssociation.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/LogCapture.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace {

using choicetest::Association;
using choicetest::CClassListsDouble;
using choicetest::Entries;
using choicetest::Text;
using Strings = std::vector<std::string>;
using AssociationUser = choicetest::TDialogUser<TfrmEditAssociation>;

const TUML::CPrjDataNameID kAssociationDictionary("prj", "関連");

// Shows the dialog for the association until the user's answer closes it.
int EditAssociationModel(const TUML::CUmlAssociation& model, bool alwaysCheckName, TUML::CUmlAssociation* result = nullptr) {
  TForm owner(nullptr);
  std::unique_ptr<TfrmEditAssociation> dialog(new TfrmEditAssociation(&owner, model, kAssociationDictionary, alwaysCheckName));
  const int answer = dialog->ShowModal();
  if (result) *result = dialog->m_resultModel;
  return answer;
}

TEST(EditAssociationDialog, FillsBothEndsAndRefreshesTheStartListFirst) {
  CClassListsDouble data;
  data.classes = {{"p", "A"}, {"", "B"}, {"q", "C"}, {"p", "D"}};
  bool looked = false;
  AssociationUser user([&](TfrmEditAssociation& d) {
    looked = true;
    EXPECT_EQ(std::string(d.GetCaption().c_str()), "関連・モデルの編集");
    EXPECT_EQ(Entries(d.cmbStartPackage), (Strings{"", "p", "q"}));
    EXPECT_EQ(Entries(d.cmbEndPackage), (Strings{"", "p", "q"}));
    EXPECT_EQ(Text(d.cmbStartPackage), "q");
    EXPECT_EQ(Text(d.cmbStartClass), "C");
    EXPECT_EQ(Text(d.cmbEndPackage), "p");
    EXPECT_EQ(Text(d.cmbEndClass), "A");
    // Selected first entries (the empty package), then the association's own.
    EXPECT_EQ(data.classRequests, (Strings{"", "", "q", "p"}));
    EXPECT_EQ(data.dataNames, Strings(5, ""));
    EXPECT_EQ(Entries(d.cmbStartClass), (Strings{"C"}));
    EXPECT_EQ(Entries(d.cmbEndClass), (Strings{"A", "D"}));
    // Only a combo box has a class list to follow it.
    d.cmbStartPackageChange(d.btnOK);
    EXPECT_EQ(data.classRequests.size(), 4u);
    // The grid shows the association, the user put into its first row.
    EXPECT_EQ(d.preEditAssociation->GetColWidths(TZelPropertyEdit::colName), 80);
    EXPECT_EQ(d.preEditAssociation->GetColWidths(TZelPropertyEdit::colValue), 145);
    EXPECT_EQ(std::string(d.preEditAssociation->PropertyName(1).c_str()), "ObjectID");
    EXPECT_EQ(d.preEditAssociation->m_pGrid->GetRow(), 1);
    EXPECT_EQ(d.preEditAssociation->m_pGrid->GetCol(), TZelPropertyEdit::colValue);
    EXPECT_FALSE(d.preEditAssociation->GetTabStop());
    EXPECT_FALSE(d.btnOK->GetDefault());
    EXPECT_FALSE(d.btnCancel->GetCancel());
    return mrCancel;
  });
  EXPECT_EQ(EditAssociationModel(Association("q::C", 2, "p::A"), false), mrCancel);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(user.messages.empty());
}

TEST(EditAssociationDialog, ClassListsFollowWhatTheUserDoesInThePackageBoxes) {
  CClassListsDouble data;
  data.classes = {{"p", "A"}, {"", "B"}, {"q", "C"}, {"p", "D"}};
  AssociationUser user([&](TfrmEditAssociation& d) {
    // Typed text that is no entry: every package's classes.
    choicetest::Erase(d.cmbStartPackage);
    choicetest::Type(d.cmbStartPackage, "zz");
    EXPECT_EQ(d.cmbStartPackage->GetItemIndex(), -1);
    EXPECT_EQ(Entries(d.cmbStartClass), (Strings{"A", "B", "C", "D"}));
    // An entry chosen: its classes only; the class text stays.
    d.cmbStartClass->SetText("typed");
    choicetest::Choose(d.cmbStartPackage, "q");
    EXPECT_EQ(Entries(d.cmbStartClass), (Strings{"C"}));
    EXPECT_EQ(Text(d.cmbStartClass), "typed");
    // The end box's changes reach the end list alone.
    choicetest::Choose(d.cmbEndPackage, "");
    EXPECT_EQ(Entries(d.cmbEndClass), (Strings{"B"}));
    EXPECT_EQ(Entries(d.cmbStartClass), (Strings{"C"}));
    // Leaving a package box refreshes its list from the dictionaries as they are now.
    data.classes.push_back({"q", "E"});
    data.classes.push_back({"", "F"});
    d.cmbStartPackage->SetFocus();
    d.cmbStartClass->SetFocus();
    EXPECT_EQ(Entries(d.cmbStartClass), (Strings{"C", "E"}));
    d.cmbEndPackage->SetFocus();
    d.cmbEndClass->SetFocus();
    EXPECT_EQ(Entries(d.cmbEndClass), (Strings{"B", "F"}));
    return mrCancel;
  });
  EXPECT_EQ(EditAssociationModel(Association("p::A", 0, "p::D"), false), mrCancel);
  EXPECT_TRUE(user.messages.empty());
}

TEST(EditAssociationDialog, OkShowsRefusalsOverTheOpenDialogAndEnterAndEscapeCloseNothing) {
  testsupport::LogCapture log;
  CClassListsDouble data;
  data.classes = {{"p", "A"}, {"", "B"}};
  TUML::CUmlAssociationDictionary dictionary;
  dictionary._items.Add(Association("p::A", 0, "::B"));
  dictionary._items.Add(Association("p::A", 0, "::C"));
  data.dictionary = &dictionary;
  int round = 0;
  AssociationUser user([&](TfrmEditAssociation& d) {
    ++round;
    for (TWinControl* control : {static_cast<TWinControl*>(d.cmbStartClass), static_cast<TWinControl*>(d.cmbEndPackage)}) {
      control->SetFocus();
      choicetest::Press(control, Qt::Key_Return);
      choicetest::Press(control, Qt::Key_Escape);
    }
    EXPECT_EQ(d.GetModalResult(), mrNone);
    EXPECT_TRUE(d.GetVisible());
    choicetest::Erase(d.cmbStartClass);
    choicetest::Erase(d.cmbEndClass);
    choicetest::Click(d.btnOK);
    choicetest::Type(d.cmbStartClass, "A");
    choicetest::Click(d.btnOK);
    // Another end whose name the dictionary holds.
    choicetest::Type(d.cmbEndClass, "C");
    choicetest::Click(d.btnOK);
    EXPECT_EQ(d.GetModalResult(), mrNone);
    EXPECT_EQ(std::string(d.m_resultModel.GetName().c_str()), "p::A.0.::B");
    // A class no dictionary holds, typed in Japanese.
    choicetest::Erase(d.cmbEndClass);
    choicetest::Type(d.cmbEndClass, "顧客");
    choicetest::Click(d.btnOK);
    EXPECT_EQ(d.GetModalResult(), mrOk);
    return mrNone;
  });
  TUML::CUmlAssociation result;
  EXPECT_EQ(EditAssociationModel(Association("p::A", 0, "::B"), false, &result), mrOk);
  EXPECT_EQ(round, 1);
  EXPECT_EQ(user.messages, (Strings{"処理中に次のエラーが発生しました。\n\n開始クラス・モデルのクラス名が未入力です",
                                    "処理中に次のエラーが発生しました。\n\n終了クラス・モデルのクラス名が未入力です",
                                    "既に同名の関連・モデルが存在します。"}));
  EXPECT_EQ(std::string(result.GetName().c_str()), "p::A.0.::顧客");
  EXPECT_EQ(std::string(result._objectName[1].c_str()), "::顧客");
  EXPECT_TRUE(log.Has("開始クラス・モデルのクラス名が未入力です"));
}

TEST(EditAssociationDialog, CancelAfterARefusedOkKeepsTheAssociation) {
  CClassListsDouble data;
  TUML::CUmlAssociationDictionary dictionary;
  dictionary._items.Add(Association("::A", 3, "::B"));
  data.dictionary = &dictionary;
  AssociationUser user([&](TfrmEditAssociation& d) {
    EXPECT_TRUE(Entries(d.cmbStartPackage).empty());
    EXPECT_TRUE(Entries(d.cmbEndClass).empty());
    // A new association whose name is taken, then a missing dictionary.
    choicetest::Click(d.btnOK);
    data.dictionary = nullptr;
    choicetest::Click(d.btnOK);
    choicetest::Click(d.btnCancel);
    return mrNone;
  });
  TUML::CUmlAssociation result;
  EXPECT_EQ(EditAssociationModel(Association("::A", 3, "::B"), true, &result), mrCancel);
  EXPECT_EQ(user.messages, (Strings{"既に同名の関連・モデルが存在します。", "ディクショナリの取得に失敗"}));
  EXPECT_EQ(std::string(result.GetName().c_str()), "::A.3.::B");
}

TEST(EditAssociationDialog, Picture) {
  CClassListsDouble data;
  data.classes = {{"業務::受注", "注文"}, {"業務::受注", "注文明細"}, {"", "顧客"}};
  AssociationUser user([&](TfrmEditAssociation& d) {
    choicetest::Choose(d.cmbEndPackage, "");
    testsupport::KeepPicture(d.Widget()->grab().toImage(), "zelmo-class-dialogs-pictures", "edit-association.png");
    return mrCancel;
  });
  TUML::CUmlAssociation model = Association("業務::受注::注文", 4, "::顧客");
  model.SetAssociationName("発注する");
  model._multiplicity[1][0] = "1";
  model._multiplicity[1][1] = "*";
  model._role[1] = "発注者";
  EXPECT_EQ(EditAssociationModel(model, false), mrCancel);
}

}  // namespace
