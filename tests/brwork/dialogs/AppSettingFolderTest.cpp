// Users' settings files from the folder ZEL_APPSETTING_DIR names: each is
// loaded as the program's settings, the environment options dialog is
// answered as a user would, and what came of it is left beside the file:
// the written settings as "<file>.out" after OK, the message as
// "<file>.msg" (UTF-8) when OK was refused.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AppSettingDialogSupport.h"
#include "Buttons.h"
#include "bridge/QtText.h"

namespace appsettingtest {
namespace {

TEST(AppSettingFolder, AppSettingOfEveryFileInTheFolder) {
  const char* folder = std::getenv("ZEL_APPSETTING_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_APPSETTING_DIR is not set";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    CAppSettingWorld w(path);
    ASSERT_TRUE(w.app.Initialized());
    const int result = w.Show([](TfrmAppSetting& d) {
      d.edtMRUFileCount->SetText("2");
      d.tbrJPEGQuality->SetPosition(80);
      d.edtUndoRedoMax->SetText("7");
      d.btnGetAutoDoxygenPath->Click();
      if (d.lbxTemplateFiles->GetItems()->GetCount() > 0) {
        d.lbxTemplateFiles->SetSelected(0, true);
        d.bbtDeleteFromTemplateList->Click();
      }
      d.edtTemplateFile->SetText("テンプレート①.xml");
      d.bbtAddToTemplateList->Click();
      d.cmbFontSize[2]->SetItemIndex(d.cmbFontSize[2]->GetItems()->IndexOf("14"));
      return CAppSettingWorld::PressOk(d);
    });
    if (result == Controls::mrOk) {
      std::filesystem::copy_file(w.SettingFile(), path + ".out", std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    // Only a refused OK leaves the dialog open: its message tells why.
    ASSERT_FALSE(w.Messages.empty());
    QFile out(QString::fromStdString(path + ".msg"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(Vcl::ToQString(AnsiString(w.Messages.back().text.c_str())).toUtf8());
  }
}

}  // namespace
}  // namespace appsettingtest
