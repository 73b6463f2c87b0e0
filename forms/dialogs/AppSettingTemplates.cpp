// The template file list of the environment options dialog. Every edit
// changes the dialog's copy of the settings first and the list only once
// the copy took it, so line i is always value i.
#include <stdexcept>

#include "StdCtrls.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/AppSettingKeys.h"
#include "forms/dialogs/ufmAppSetting.h"
#include "forms/main/ListBoxSelection.h"

using TUML::appsetting::kForward;
using TUML::appsetting::kTemplates;

void TfrmAppSetting::bbtSelectTemplateFileClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::bbtSelectTemplateFileClick")
  if (odgTemplateFile->Execute()) edtTemplateFile->SetText(odgTemplateFile->GetFileName());
  ZEL_HANDLER_GUARD_END()
}

// Taken as typed: blanks, relative paths and repeats are the user's choice.
void TfrmAppSetting::bbtAddToTemplateListClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::bbtAddToTemplateListClick")
  const AnsiString text = edtTemplateFile->GetText();
  if (text.IsEmpty()) throw std::runtime_error("ファイル名を入力してください。");
  m_Setting.SetValueStr(text, kForward, kTemplates, m_Setting.ValueCount(kForward, kTemplates));
  lbxTemplateFiles->GetItems()->Add(text);
  ZEL_HANDLER_GUARD_END()
}

void TfrmAppSetting::bbtDeleteFromTemplateListClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::bbtDeleteFromTemplateListClick")
  for (int i = 0; i < lbxTemplateFiles->GetItems()->GetCount();) {
    if (!lbxTemplateFiles->GetSelected(i)) {
      ++i;
      continue;
    }
    m_Setting.EraseValue(kForward, kTemplates, i);
    lbxTemplateFiles->GetItems()->Delete(i);
  }
  ZEL_HANDLER_GUARD_END()
}

void TfrmAppSetting::lbxTemplateFilesClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::lbxTemplateFilesClick")
  if (GetListBoxSelectedIndex(lbxTemplateFiles) != -1) edtTemplateFile->SetText(GetListBoxSelectedText(lbxTemplateFiles));
  ZEL_HANDLER_GUARD_END()
}
