// The fonts of the tool windows' main controls, as the program's settings
// name them.
#include "Controls.h"
#include "Graphics.h"
#include "SysUtils.h"
#include "app/core/AppSetting.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/AppSettingKeys.h"
#include "forms/dialogs/ufmAppSetting.h"
#include "forms/main/ToolWindows.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelPropertyEdit.h"

using namespace TUML::appsetting;

// A window that is not there is passed over; its keys are still read, so
// a fault in the settings shows whichever windows the program has.
void TfrmAppSetting::SetFontToWindow(TUML::IToolWindows& tools) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::SetFontToWindow")
  TUML::CAppSetting setting;
  if (g_AppSetting) setting = *g_AppSetting;
  Controls::TControl* const places[5] = {tools.ObjectView(), tools.ClassViewTree(), tools.PropertyEditor(),
                                         tools.ClassInfoTree(), tools.ProjectView()};
  for (int place = 0; place < 5; ++place) {
    const AnsiString window = kFontWindowNames[place];
    const AnsiString name = setting.ValueStr(kFonts, window + kFontNameKey, -1);
    const AnsiString size = setting.ValueStr(kFonts, window + kFontSizeKey, -1);
    Controls::TControl* control = places[place];
    if (control) control->GetFont()->SetName(name);
    const int points = Sysutils::StrToInt(size);
    if (control) control->GetFont()->SetSize(points);
  }
  ZEL_RETHROW_GUARD_END()
}
