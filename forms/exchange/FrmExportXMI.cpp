/*
 * Lets the user choose a project and a target path and writes the project's class dictionary data
 * there as XMI. The constructor builds the controls, then FormCreate fills in the project names,
 * the active project and a default path. On execute, the application object exports into an XML
 * document in memory, which is then saved to the path. Failures leave the handler as exceptions,
 * so the success message appears only after a completed save.
 */
#include "forms/exchange/FrmExportXMI.h"

#include <stdexcept>

#include "SysUtils.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/exchange/ExchangeFormParts.h"
#include "forms/main/MouseCursor.h"
#include "xml/dom/CXmlDocument.h"

using namespace exchangeform;

TfrmExportXMI::TfrmExportXMI(Classes::TComponent* Owner) : TForm(Owner) {
  ZEL_GUARD_BEGIN("TfrmExportXMI::TfrmExportXMI")
  SetUpDialog(this, "ＸＭＩへのエクスポート", 476, 282);
  // FormCreate uses the combo box and the path field created below, so it must not run before they
  // exist.
  OnCreate = [this](System::TObject* sender) { FormCreate(sender); };

  Label1 = AddLabel(this, "注意事項", 8, 8, 48, 12);
  Memo1 = AddNotice(this, 8, 24, 459, 105,
                    {"　ＸＭＩへのエクスポートは不完全です。現在出力できるのはクラス・ディクショナリの情",
                     "報だけになります。",
                     "　エクスポートしたファイルの中にはダイアグラムの情報が含まれていません。",
                     "　また、複数のクラス・ディクショナリは１つにまとめられてエクスポートされます。その際",
                     "に複数のクラス・ディクショナリ内に同名のクラス（＝パッケージ部分も完全に一致する",
                     "もの）は最優先になっているクラス・ディクショナリのものが使用されます。", " "});
  Label5 = AddLabel(this, "出力ﾌﾟﾛｼﾞｪｸﾄ", 16, 143, 81, 12, true);
  cmbProject = AddChoice(this, 104, 140, 169, 20);
  Label2 = AddLabel(this, "XMI ﾊﾞｰｼﾞｮﾝ", 16, 171, 81, 12, true);
  Edit1 = AddEdit(this, 104, 168, 49, 20);
  Label3 = AddLabel(this, "UML ﾊﾞｰｼﾞｮﾝ", 168, 171, 73, 12, true);
  Edit2 = AddEdit(this, 248, 168, 49, 20);
  // Both versions are for display: btnExecuteClick does not read these fields.
  for (Stdctrls::TEdit* version : {Edit1, Edit2}) {
    version->SetReadOnly(true);
    version->SetColor(clBtnFace);
  }
  Edit1->SetText("1.1");
  Edit2->SetText("1.4");
  Label4 = AddLabel(this, "出力先", 16, 200, 36, 12);
  edtFilePath = AddEdit(this, 16, 216, 409, 20);
  btnSaveFile = AddButton(this, "...", 432, 216, 25, 20, [this](System::TObject* s) { btnSaveFileClick(s); });
  btnExecute = AddButton(this, "実行(&E)", 304, 249, 75, 25, [this](System::TObject* s) { btnExecuteClick(s); });
  btnClose = AddButton(this, "閉じる(&C)", 392, 249, 75, 25, [this](System::TObject* s) { btnCloseClick(s); });

  sdgFile = new Dialogs::TSaveDialog(this);
  // A file name typed without an extension gets this one: "out" becomes "out.xmi".
  sdgFile->SetDefaultExt("xmi");
  sdgFile->SetFilter("XMI (*.xmi)|*.xmi");
  ZEL_HANDLER_GUARD_END()
}

void TfrmExportXMI::FormCreate(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmExportXMI::FormCreate")
  cmbProject->GetItems()->Clear();
  for (const AnsiString& name : g_UmlApp->ProjectNames()) cmbProject->GetItems()->Add(name);
  const AnsiString active = g_UmlApp->ActiveProjectName();
  // Without an active project, or with one that matches no entry, nothing is selected and the user
  // has to choose before executing.
  if (!active.IsEmpty()) {
    // The combo box's own whole-text search: case does not count.
    for (int i = 0; i < cmbProject->GetItems()->GetCount(); ++i)
      if (AnsiCompareText(cmbProject->GetItems()->GetStrings(i), active) == 0) {
        cmbProject->SetItemIndex(i);
        break;
      }
  }
  // The name is joined on without a separator, so AppPath() has to end with one.
  edtFilePath->SetText(g_UmlApp->AppPath() + "default_export.xmi");
  ZEL_HANDLER_GUARD_END()
}

void TfrmExportXMI::btnSaveFileClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmExportXMI::btnSaveFileClick")
  sdgFile->SetFileName(edtFilePath->GetText());
  // Cancelling the dialog leaves the path as it was.
  if (sdgFile->Execute()) edtFilePath->SetText(sdgFile->GetFileName());
  ZEL_HANDLER_GUARD_END()
}

void TfrmExportXMI::btnExecuteClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmExportXMI::btnExecuteClick")
  zel::bcb::CMouseCursor cursor(crHourGlass);
  const AnsiString projectName = cmbProject->GetText();
  if (projectName.IsEmpty()) throw std::runtime_error("プロジェクトが選択されていません");
  zx::CXmlDocument doc(nullptr);
  doc.m_version = L"1.0";
  doc.m_encoding = L"Shift_Jis";
  // The id carries the project name and an empty data name. The export only fills the document;
  // the disk is not touched before SaveToFile.
  g_UmlApp->ExportToXMI(TUML::CPrjDataNameID(projectName, ""), &doc);
  const AnsiString path = edtFilePath->GetText();
  if (!doc.SaveToFile(zelstr::CZelStr(path))) throw std::runtime_error((path + " に保存失敗").c_str());
  Dialogs::ShowMessage(path + " に保存しました");
  ZEL_HANDLER_GUARD_END()
}

void TfrmExportXMI::btnCloseClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmExportXMI::btnCloseClick")
  Close();
  ZEL_HANDLER_GUARD_END()
}
