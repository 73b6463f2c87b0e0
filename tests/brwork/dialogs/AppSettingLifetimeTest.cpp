// How the environment options dialog ends: with its owner, deleted after
// its modal run as the frame deletes it (also after OK from its own
// button), and as an empty shell once Qt deleted its window. Run under the
// sanitizers, a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <string>

#include "AppSettingDialogSupport.h"
#include "tests/support/LifetimeTable.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;

class CLoggedAppSetting : public TfrmAppSetting {
 public:
  CLoggedAppSetting(Classes::TComponent* owner, TUML::IToolWindows& tools, Log& log)
      : TfrmAppSetting(owner, tools), m_Log(log) {}
  ~CLoggedAppSetting() override { m_Log.push_back("~form"); }

 private:
  Log& m_Log;
};

const LifetimeCase kAppSettingCases[] = {
    {"AppSettingDialogEndsWithItsOwner",
     [](Log& log) {
       appsettingtest::CAppSettingWorld world;
       auto* owner = new TComponent(nullptr);
       new CLoggedAppSetting(owner, world.tools, log);
       delete owner;
     },
     Log{"~form"}},
    {"AppSettingDialogDeletedAfterOkFromItsOwnButton",
     [](Log& log) {
       appsettingtest::CAppSettingWorld world;
       auto* form = new CLoggedAppSetting(nullptr, world.tools, log);
       testsupport::TModalScript user([&](Vcl::TModalRequest&) {
         form->btnOK->OnClick(form->btnOK);
         log.push_back("ok");
         return static_cast<int>(form->GetModalResult());
       });
       form->ShowModal();
       delete form;
     },
     Log{"ok", "~form"}},
    {"AppSettingDialogIsAnEmptyShellOnceQtDeletedItsWindow",
     [](Log& log) {
       appsettingtest::CAppSettingWorld world;
       auto* form = new CLoggedAppSetting(nullptr, world.tools, log);
       form->AfterConstruction();
       delete form->Widget();
       log.push_back(form->Widget() || form->tbrJPEGQuality->Widget() ? "widgets left" : "no widgets");
       form->tbrJPEGQuality->SetPosition(50);
       form->Free();
     },
     Log{"no widgets", "~form"}},
};

INSTANTIATE_TEST_SUITE_P(AppSettingDialog, Lifetime, testing::ValuesIn(kAppSettingCases),
                         testsupport::LifetimeCaseName);

}  // namespace
