/*
 * Runs the message, file and folder dialogs with a callback answering in place of a person. The
 * callback gets a request, returns a modal result and may fill in file names; the tests then read
 * the requests back from the script's `seen` list. The last test also lets a real QMessageBox open
 * once the script has gone out of scope.
 */
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <string>
#include <vector>

#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ModalHook.h"
#include "tests/support/ModalScript.h"

namespace {

using TDialogScript = testsupport::TModalScript;

TEST(Dialogs, ShowMessageAndMessageDlgShowWhatAUserWouldSee) {
  Application->SetTitle("Zelmo");
  // The second button is taken when there are several, so Yes, No, Cancel yields mrNo; a lone
  // button is taken as it is.
  TDialogScript script([](Vcl::TModalRequest& request) {
    return request.Buttons.size() > 1 ? request.Buttons[1] : request.Buttons[0];
  });
  ShowMessage("保存しました");
  EXPECT_EQ(MessageDlg("上書きしますか?", mtConfirmation, mbYesNoCancel(), 0), mrNo);
  // Help is asked for but stays out of the request's buttons; were it listed second, the callback
  // would pick it and the result would not be mrOk.
  EXPECT_EQ(MessageDlg("失敗", mtError, TMsgDlgButtons() << mbOK << mbHelp, 0), mrOk);
  ASSERT_EQ(script.seen.size(), 3u);
  EXPECT_EQ(script.seen[0].Kind, Vcl::TModalRequest::mkMessage);
  EXPECT_EQ(script.seen[0].Text, AnsiString("保存しました"));
  EXPECT_EQ(script.seen[0].Caption, AnsiString("Zelmo"));
  EXPECT_EQ(script.seen[1].Caption, AnsiString("確認"));
  EXPECT_EQ(script.seen[1].Buttons, (std::vector<int>{mrYes, mrNo, mrCancel}));
  EXPECT_EQ(script.seen[2].Caption, AnsiString("エラー"));
  EXPECT_EQ(script.seen[2].Buttons, std::vector<int>{mrOk});
}

TEST(Dialogs, FileDialogsTakeTheChosenNames) {
  TDialogScript script([](Vcl::TModalRequest& request) {
    if (request.Kind == Vcl::TModalRequest::mkFolder) {
      request.Files = {"/tmp/フォルダ"};
      return mrOk;
    }
    if (request.Text == AnsiString("cancel")) return mrCancel;
    // One name lacks the extension and the other has it, so the checks below show the default
    // added to the first and not doubled on the second.
    request.Files = {"/tmp/図1", "/tmp/図2.kwd"};
    return mrOk;
  });
  TSaveDialog save(nullptr);
  save.SetTitle("名前を付けて保存");
  save.SetFilter("ダイアグラム (*.kwd)|*.kwd|すべて|*.*");
  save.SetDefaultExt("kwd");
  save.SetFileName("図1");
  save.SetOptions(TOpenOptions() << ofOverwritePrompt);
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.GetFileName(), AnsiString("/tmp/図1.kwd"));
  EXPECT_EQ(save.GetFiles()->GetCount(), 2);
  EXPECT_EQ(save.GetFiles()->GetStrings(1), AnsiString("/tmp/図2.kwd"));
  const Vcl::TModalRequest& asked = script.seen.back();
  EXPECT_EQ(asked.Kind, Vcl::TModalRequest::mkSaveFile);
  EXPECT_EQ(asked.Source, &save);
  EXPECT_EQ(asked.Caption, AnsiString("名前を付けて保存"));
  EXPECT_EQ(asked.Text, AnsiString("図1"));
  EXPECT_EQ(asked.Filter, AnsiString("ダイアグラム (*.kwd)|*.kwd|すべて|*.*"));
  // The option's own value is its bit position in the flags.
  EXPECT_EQ(asked.Flags, 1 << ofOverwritePrompt);

  TOpenDialog open(nullptr);
  open.SetFileName("cancel");
  EXPECT_FALSE(open.Execute());
  // A cancelled dialog leaves the name as it was set.
  EXPECT_EQ(open.GetFileName(), AnsiString("cancel"));
  EXPECT_EQ(script.seen.back().Kind, Vcl::TModalRequest::mkOpenFile);

  AnsiString folder;
  EXPECT_TRUE(Dialogs::SelectFolder(nullptr, "フォルダの選択", "/tmp", folder));
  EXPECT_EQ(folder, AnsiString("/tmp/フォルダ"));
  EXPECT_EQ(script.seen.back().Caption, AnsiString("フォルダの選択"));
  EXPECT_EQ(script.seen.back().Text, AnsiString("/tmp"));
}

TEST(Dialogs, AMessageBoxOwnedByAFormBelongsToItsWindow) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  form.Show();
  {
    // The last button is chosen: OK when it is alone, Cancel for the OK and Cancel pair.
    TDialogScript script([](Vcl::TModalRequest& request) { return request.Buttons.back(); });
    EXPECT_EQ(Vcl::MessageBox(edit, "原因", "入力エラー", MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(Vcl::MessageBox("原因", "入力エラー", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].Owner, static_cast<void*>(edit));
    EXPECT_EQ(script.seen[0].Caption, AnsiString("入力エラー"));
    EXPECT_EQ(script.seen[0].Flags, MB_ICONEXCLAMATION);
    EXPECT_EQ(script.seen[1].Owner, nullptr);
  }
  // Without a hook the real box stands over the form's window.
  QWidget* parent = nullptr;
  // Queued before the call below, which does not return until the box is closed; the timer fires
  // inside the box's own event loop, notes the parent and clicks the button.
  QTimer::singleShot(0, [&parent] {
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible()) {
        parent = box->parentWidget();
        box->buttons().front()->click();
      }
  });
  EXPECT_EQ(Vcl::MessageBox(edit, "原因", "入力エラー", MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_EQ(parent, form.Widget());
}

}  // namespace
