// The member dialog: each kind's member through its schema and back
// unchanged, the dialog shown through the modal hook with its captions, a
// typed value, a missing schema, a kind that is none of the three, and the
// keys that close nothing.
#include <gtest/gtest.h>

#include <string>

#include "EditClassTestSupport.h"
#include "forms/dialogs/EditClassMethod.h"
#include "forms/dialogs/EditClassMethodController.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/TempFolder.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"
#include "xml/dom/CXmlAttribute.h"

using namespace editclasstest;

namespace editclassmethodtest {

// Works for the three kinds through overloads on the member type. It returns void because
// ASSERT_TRUE leaves the function with a plain return.
template <class TMember>
void ExpectRoundTrip(const TMember& member, const char* kind) {
  TZelPropertyDataList list;
  AnsiString failure;
  ASSERT_TRUE(TUML::MemberToList(member, TUML::MemberSchemaFolder(), list, failure)) << kind << Text(failure);
  // Starts from a default member, so a field lost on the way through the list shows up as a
  // difference instead of keeping its old value.
  TMember back;
  TUML::MemberFromList(list, back);
  EXPECT_EQ(MemberText(member), MemberText(back)) << kind;
}

TEST(EditClassMethodSchemas, EachKindComesBackUnchangedFullOrEmpty) {
  ExpectRoundTrip(FullMethod(), "operation");
  ExpectRoundTrip(FullAttribute(), "attribute");
  ExpectRoundTrip(FullTypedef(), "typedef");
  // Optional texts left empty stay empty: the schemas give them no value.
  ExpectRoundTrip(Method("Get", "+"), "bare operation");
  ExpectRoundTrip(Attribute("n", "-"), "bare attribute");
  // Even the name is unset here: a typedef fresh from its constructor has to pass the schema too.
  ExpectRoundTrip(TUML::CUmlClassModelTypedef(), "bare typedef");
}

TEST(EditClassMethodSchemas, AStaticOperationReadsBackWithClassScope) {
  TZelPropertyDataList list;
  AnsiString failure;
  ASSERT_TRUE(TUML::MemberToList(Method("Get", "+"), TUML::MemberSchemaFolder(), list, failure));
  zx::CXmlAttribute isStatic;
  isStatic.m_value = L"true";
  // Changes the value in the list, as an edit in the grid would, so the test covers the reading
  // direction on its own: the text "true" has to become the flag _classScope.
  list.SetData("MethodStatic", isStatic);
  TUML::CUmlClassModelMethod back;
  TUML::MemberFromList(list, back);
  EXPECT_TRUE(back._classScope);
}

TEST(EditClassMethodSchemas, AMissingSchemaIsReportedPerKindAndLeavesTheListAlone) {
  testsupport::TempFolder empty;
  const AnsiString folder = (empty.Path() + "/").c_str();
  // The one list goes through all three failing calls, so the final check covers each of them: the
  // root must still have no child, not even a partly built one.
  TZelPropertyDataList list;
  AnsiString failure;
  EXPECT_FALSE(TUML::MemberToList(FullMethod(), folder, list, failure));
  EXPECT_EQ("操作用スキーマの読み込みに失敗", Text(failure));
  EXPECT_FALSE(TUML::MemberToList(FullAttribute(), folder, list, failure));
  EXPECT_EQ("属性用スキーマの読み込みに失敗", Text(failure));
  EXPECT_FALSE(TUML::MemberToList(FullTypedef(), folder, list, failure));
  EXPECT_EQ("typedef宣言用スキーマの読み込みに失敗", Text(failure));
  EXPECT_EQ(nullptr, list.DataRoot()->GetFirstChildElement());
}

// Shows a member dialog of the kind holding member; then runs user.
template <class TMember>
int ShowMember(TfrmEditClassMethod& dialog, int kind, TMember TfrmEditClassMethod::*field, const TMember& member,
               CDialogScript& script, std::function<int(TfrmEditClassMethod&)> user) {
  // Member and kind are set before ShowModal because the dialog chooses its schema and caption
  // when shown. The field pointer and the kind have to agree: m_method with 0, m_attribute with 1,
  // m_typedef with 2.
  dialog.*field = member;
  dialog.m_procType = static_cast<std::int8_t>(kind);
  // The user function is captured by value, since the script keeps the lambda; the dialog is
  // captured by reference and must outlive its showing.
  script.Add([&dialog, user](Forms::TForm&) { return user(dialog); });
  return dialog.ShowModal();
}

int PressOk(TfrmEditClassMethod& dialog) {
  ClickOn(dialog.btnOK);
  // Leaves the modal result to the click, so a refused OK keeps the dialog open and the script can
  // go on.
  return mrNone;
}

void KeepMemberPicture(TfrmEditClassMethod& dialog, const char* name) {
  testsupport::KeepPicture(dialog.Widget()->grab().toImage(), "zelmo-editclass-pictures", name);
}

TEST(EditClassMethodDialog, EachKindShownAndAcceptedUnchangedComesBackEqual) {
  CDialogScript script;
  {
    // A new dialog for each kind, while the script is shared and collects the three captions in
    // the order shown.
    TfrmEditClassMethod dialog(nullptr);
    EXPECT_EQ(mrOk, ShowMember(dialog, 0, &TfrmEditClassMethod::m_method, FullMethod(), script, [](auto& d) {
                KeepMemberPicture(d, "member-operation.png");
                return PressOk(d);
              }));
    EXPECT_EQ(MemberText(FullMethod()), MemberText(dialog.m_method));
  }
  {
    TfrmEditClassMethod dialog(nullptr);
    EXPECT_EQ(mrOk, ShowMember(dialog, 1, &TfrmEditClassMethod::m_attribute, FullAttribute(), script, [](auto& d) {
                KeepMemberPicture(d, "member-attribute.png");
                return PressOk(d);
              }));
    EXPECT_EQ(MemberText(FullAttribute()), MemberText(dialog.m_attribute));
  }
  {
    TfrmEditClassMethod dialog(nullptr);
    EXPECT_EQ(mrOk, ShowMember(dialog, 2, &TfrmEditClassMethod::m_typedef, FullTypedef(), script, [](auto& d) {
                KeepMemberPicture(d, "member-typedef.png");
                return PressOk(d);
              }));
    EXPECT_EQ(MemberText(FullTypedef()), MemberText(dialog.m_typedef));
  }
  EXPECT_EQ((std::vector<std::string>{"クラスの操作の編集", "クラスの属性の編集", "クラスのtypedef宣言の編集"}),
            script.captions);
  EXPECT_TRUE(script.messages.empty());
}

TEST(EditClassMethodDialog, AValueStillBeingTypedIsTakenByOk) {
  CDialogScript script;
  TfrmEditClassMethod dialog(nullptr);
  EXPECT_EQ(mrOk, ShowMember(dialog, 0, &TfrmEditClassMethod::m_method, Method("Get", "+"), script, [](auto& d) {
              // Row 1, the operation's name, is open for input.
              EXPECT_EQ(d.preEditMethod->PropertyName(1), AnsiString("MethodName"));
              // Unlike the first row of the class dialog, this one takes input, so an input
              // control is open and holds the focus; the keys below go to it.
              EXPECT_NE(nullptr, d.preEditMethod->m_pGrid->CurrentInputControl());
              EXPECT_EQ(QApplication::focusWidget(), d.preEditMethod->m_pGrid->CurrentInputControl()->Widget());
              KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
              TypeToFocus("Draw");
              // No Return before OK: the text is still in the input control, and OK itself has to
              // bring it into the list before reading the member. Otherwise the name would remain
              // "Get".
              return PressOk(d);
            }));
  EXPECT_EQ("Draw", Text(dialog.m_method._name));
}

TEST(EditClassMethodDialog, CancelAndTheCloseBoxLeaveTheMemberAsSet) {
  CDialogScript script;
  // Both ways out are tried with a text still being typed, each on a fresh dialog, and both must
  // give mrCancel and drop the text.
  for (bool closeBox : {false, true}) {
    TfrmEditClassMethod dialog(nullptr);
    EXPECT_EQ(mrCancel,
              ShowMember(dialog, 1, &TfrmEditClassMethod::m_attribute, FullAttribute(), script, [closeBox](auto& d) {
                KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
                TypeToFocus("changed");
                if (closeBox)
                  d.Close();
                else
                  ClickOn(d.btnCancel);
                return mrNone;
              }));
    EXPECT_EQ(MemberText(FullAttribute()), MemberText(dialog.m_attribute)) << closeBox;
  }
}

TEST(EditClassMethodDialog, EnterAndEscapeCloseNothingEscapeCancelsTheInput) {
  CDialogScript script;
  TfrmEditClassMethod dialog(nullptr);
  EXPECT_EQ(mrOk, ShowMember(dialog, 2, &TfrmEditClassMethod::m_typedef, FullTypedef(), script, [](auto& d) {
              KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
              TypeToFocus("gone");
              // The first Escape belongs to the open input and throws "gone" away. Return and the
              // second Escape then find no changed text, and neither may act as OK or Cancel.
              KeyToFocus(Qt::Key_Escape);
              KeyToFocus(Qt::Key_Return);
              KeyToFocus(Qt::Key_Escape);
              EXPECT_EQ(mrNone, d.GetModalResult());
              EXPECT_TRUE(d.GetVisible());
              // Accepting with OK is the proof that the typed text is gone: with Cancel the member
              // would be unchanged in either case.
              return PressOk(d);
            }));
  EXPECT_EQ(MemberText(FullTypedef()), MemberText(dialog.m_typedef));
}

TEST(EditClassMethodDialog, AMissingSchemaLeavesOnlyCancel) {
  testsupport::TempFolder empty;
  CDialogScript script;
  TfrmEditClassMethod dialog(nullptr);
  // Set before the dialog is shown, as the schema is read at that time. The folder is empty, so
  // the reading fails.
  dialog.m_schemaFolder = (empty.Path() + "/").c_str();
  EXPECT_EQ(mrCancel, ShowMember(dialog, 0, &TfrmEditClassMethod::m_method, FullMethod(), script, [](auto& d) {
              EXPECT_FALSE(d.btnOK->GetEnabled());
              // Without a schema the grid has no rows to name, so an empty property name comes
              // back for row 1.
              EXPECT_EQ(AnsiString(), d.preEditMethod->PropertyName(1));
              KeepMemberPicture(d, "member-missing-schema.png");
              // The click on the disabled button must not set a modal result, or a member could be
              // read from a list that was never filled.
              ClickOn(d.btnOK);
              EXPECT_EQ(mrNone, d.GetModalResult());
              ClickOn(d.btnCancel);
              return mrNone;
            }));
  EXPECT_EQ((std::vector<std::string>{"操作用スキーマの読み込みに失敗"}), script.messages);
  // The caption depends on the kind and not on the schema, so it is right even when the loading
  // failed.
  EXPECT_EQ("クラスの操作の編集", Text(dialog.GetCaption()));
  EXPECT_EQ(MemberText(FullMethod()), MemberText(dialog.m_method));
}

TEST(EditClassMethodDialog, AKindThatIsNoneOfTheThreeIsReportedAtShowAndAtEveryOk) {
  CDialogScript script;
  TfrmEditClassMethod dialog(nullptr);
  dialog.m_method = FullMethod();
  // One past the last valid kind. The member is set all the same, to show at the end that no
  // failed OK wrote to it.
  dialog.m_procType = 3;
  script.Add([&](Forms::TForm&) {
    PressOk(dialog);
    // Pressed twice to show that the first report neither closes the dialog nor keeps a second OK
    // from reporting again.
    PressOk(dialog);
    ClickOn(dialog.btnCancel);
    return mrNone;
  });
  EXPECT_EQ(mrCancel, dialog.ShowModal());
  // The first text comes from showing the dialog. The other two come from the two clicks on OK and
  // carry the introduction used for errors raised while handling an action.
  EXPECT_EQ((std::vector<std::string>{"処理種別が異常", "処理中に次のエラーが発生しました。\n\nm_procTypeが不正",
                                      "処理中に次のエラーが発生しました。\n\nm_procTypeが不正"}),
            script.messages);
  EXPECT_EQ("クラスの●●の編集", Text(dialog.GetCaption()));
  EXPECT_EQ(MemberText(FullMethod()), MemberText(dialog.m_method));
}

}  // namespace editclassmethodtest
