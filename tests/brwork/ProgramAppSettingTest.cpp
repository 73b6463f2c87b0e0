// The environment options as the program opens them: the real frame with
// the program's own windows, the item of the Tools menu clicked, the dialog
// owned by the frame, every page pictured (also into ZEL_SHOT_DIR), and OK
// applying and writing the settings.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <string>

#include "AppFolder.h"
#include "Buttons.h"
#include "ModelTestSupport.h"
#include "dialogs/DialogPictures.h"
#include "forms/main/FrmMain.h"
#include "main/ProgramWindows.h"
#include "menus/TMenuItem.h"
#include "tests/support/ModalScript.h"

namespace {

using modeltest::Bytes;

// Searches depth first, testing an item before its children, and returns the first match or null
// when no item carries the action. Actions are compared by pointer, so a null action would match
// the first item that has none.
Menus::TMenuItem* ItemOfAction(Menus::TMenuItem* menu, Actnlist::TBasicAction* action) {
  for (int i = 0; i < menu->GetCount(); ++i) {
    Menus::TMenuItem* item = menu->GetItems(i);
    if (item->GetAction() == action) return item;
    if (Menus::TMenuItem* found = ItemOfAction(item, action)) return found;
  }
  return nullptr;
}

TEST(ProgramAppSetting, ToolsMenuOpensTheDialogAndOkAppliesAndWrites) {
  apptest::CAppFolder folder;
  TUML::CUmlApp app(folder.Path().c_str());
  // The application object and the tool windows are registered before the frame is created and
  // taken back only after it is deleted, so both are there for the frame's whole life. Keep this
  // order when adding steps.
  g_UmlApp = &app;
  app.AddRecentFile("/home/user/受注管理.kwp");
  brwork::CProgramWindows windows;
  TfrmMain::UseToolWindows(&windows);
  TfrmMain* frame = nullptr;
  Application->CreateForm(frame);
  frame->Arguments.clear();
  frame->SetBounds(0, 0, 900, 640);
  frame->Show();
  QCoreApplication::processEvents();

  Menus::TMenuItem* item = ItemOfAction(frame->mamMain->GetItems(), frame->FindAction("actSetupOption"));
  ASSERT_NE(nullptr, item);
  EXPECT_EQ("ツール(&T)", Bytes(item->GetParent()->GetCaption()));
  bool shown = false;
  // Has to be in place before the menu item is clicked, because the script answers the dialog that
  // the click opens. A request from anything but TfrmAppSetting fails the test and is cancelled.
  testsupport::TModalScript script([&](Vcl::TModalRequest& request) -> int {
    auto* dialog = dynamic_cast<TfrmAppSetting*>(request.Source);
    if (!dialog) {
      ADD_FAILURE() << Bytes(request.Text);
      return static_cast<int>(Controls::mrCancel);
    }
    shown = true;
    EXPECT_EQ(frame, dialog->GetOwner());
    EXPECT_EQ("環境オプション", Bytes(dialog->GetCaption()));
    dialog->edtTemplateFile->SetText("テンプレート①.xml");
    dialog->bbtAddToTemplateList->Click();
    dialog->edtTemplateFile->SetText("templates/クラス.xml");
    dialog->bbtAddToTemplateList->Click();
    // Both template names are added before this loop, so the pictures show them. Events are
    // processed after each page change to let Qt lay out and paint the page before it is grabbed.
    for (int i = 0; i < dialog->pgcMain->GetPageCount(); ++i) {
      dialog->pgcMain->SetActivePageIndex(i);
      QCoreApplication::processEvents();
      const std::string name =
          "app-setting-" + std::to_string(i + 1) + "-" + Bytes(dialog->pgcMain->GetPages(i)->GetName()) + ".png";
      dialogtest::KeepDialogPicture(dialog->Widget()->grab().toImage(), name.c_str());
    }
    dialog->edtUndoRedoMax->SetText("12");
    dialog->btnOK->Click();
    // The click on btnOK is what ends the dialog, so the script gives no result of its own.
    return static_cast<int>(Controls::mrNone);
  });
  item->Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown);
  EXPECT_EQ("12", Bytes(g_AppSetting->ValueStr("アンドゥ・リドゥ", "最大回数", -1)));
  EXPECT_TRUE(std::filesystem::exists(folder.SettingFolder() + "application.xml"));
  // AddRecentFile ran once before the frame was created, hence one entry.
  EXPECT_EQ(1, frame->mitMRUFileList->GetCount());

  delete frame;
  TfrmMain::UseToolWindows(nullptr);
  g_UmlApp = nullptr;
}

}  // namespace
