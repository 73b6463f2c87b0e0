#include "forms/exchange/ufmExportEmf.h"

#include <cstddef>
#include <stdexcept>

#include "Clipbrd.h"
#include "Graphics.h"
#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "base/string/ZelStr.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/dialogs/FormControls.h"
#include "forms/exchange/ExchangeFormParts.h"
#include "forms/main/FrmMain.h"
#include "forms/main/MouseCursor.h"
#include "model/UmlDgmBase.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/ZelUmlScreen.h"

using namespace exchangeform;

namespace {

// The diagram window the main window shows in front; null for none or a
// window of another kind.
TfrmChildDgm* ActiveDiagramWindow() {
  return frmMain ? dynamic_cast<TfrmChildDgm*>(frmMain->ActiveMDIChild()) : nullptr;
}

// The union of the figures' own bounds (labels of lines included, marks
// left out); false for a diagram without objects.
bool FittedArea(const TZelUmlScreen& screen, TRect& area) {
  bool found = false;
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i) {
    const TRect r = screen.GetDrawObject(i)->FitRect(100, true);
    area = found ? TUML::UnionRect(area, r) : r;
    found = true;
  }
  return found;
}

// The diagram drawn into metafile, fitted or whole; a metafile that holds
// nothing afterwards could not be recorded.
void DrawDiagram(TZelUmlScreen& screen, bool fit, TMetafile& metafile) {
  TRect area;
  const bool fitted = fit && FittedArea(screen, area);
  screen.DrawToBuf(&metafile, fitted ? &area : nullptr);
  if (metafile.GetEmpty()) throw std::runtime_error("拡張メタファイルの記録に失敗");
}

// All of the metafile or nothing: the old file stays when writing fails. A
// Windows drive path names no file here.
bool WriteMetafile(TMetafile& metafile, const AnsiString& path) {
  if (zel::IsWindowsAbsolutePath(path.c_str())) return false;
  return zelstr::SaveBytesToFile(path.c_str(), [&metafile](const zelstr::TByteSink& sink) {
    return sink(metafile.GetData().constData(), static_cast<std::size_t>(metafile.GetData().size()));
  });
}

}  // namespace

TfrmExportEmf::TfrmExportEmf(Classes::TComponent* Owner) : TForm(Owner) {
  ZEL_GUARD_BEGIN("TfrmExportEmf::TfrmExportEmf")
  SetUpDialog(this, "拡張メタファイルの保存", 457, 196);
  // Without the system menu the caption bar shows no buttons.
  SetBorderIcons(TBorderIcons() << biMinimize);

  chkFit = TUML::PlaceControl<TCheckBox>(this, this, "chkFit", 16, 16, 425, 17);
  chkFit->SetCaption("出力する領域を図の内容にジャストフィットさせる");
  chkFit->SetChecked(true);
  rdbCB = TUML::PlaceControl<TRadioButton>(this, this, "rdbCB", 16, 48, 200, 17);
  rdbCB->SetCaption("クリップボードに出力");
  rdbCB->SetChecked(true);
  rdbFILE = TUML::PlaceControl<TRadioButton>(this, this, "rdbFILE", 16, 72, 200, 17);
  rdbFILE->SetCaption("ファイルに出力");
  Label1 = AddLabel(this, "保存先ファイル名", 32, 100, 96, 12);
  edtFile = AddEdit(this, 32, 116, 377, 20);
  btnSelectFile = AddButton(this, "...", 416, 116, 25, 20, [this](System::TObject* s) { btnSelectFileClick(s); });
  btnOK = AddButton(this, "ＯＫ(&O)", 280, 160, 75, 25, [this](System::TObject* s) { btnOKClick(s); });
  btnOK->SetDefault(true);
  btnCancel = AddButton(this, "キャンセル(&C)", 366, 160, 75, 25, nullptr);
  btnCancel->SetCancel(true);
  btnCancel->SetModalResult(Controls::mrCancel);

  sdgFile = new Dialogs::TSaveDialog(this);
  sdgFile->SetDefaultExt("emf");
  sdgFile->SetFilter("拡張メタファイル (*.emf)|*.emf|All File (*.*)|*.*");

  if (TfrmChildDgm* window = ActiveDiagramWindow())
    if (auto* diagram = dynamic_cast<TUML::CUmlDgmBase*>(g_UmlApp->ProjectData(window->PrjDataID())))
      edtFile->SetText(diagram->GetExportEmfFilePath());
  ZEL_HANDLER_GUARD_END()
}

void TfrmExportEmf::btnSelectFileClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmExportEmf::btnSelectFileClick")
  // Not preset from edtFile: the dialog keeps its own last choice.
  if (!sdgFile->Execute()) return;
  edtFile->SetText(sdgFile->GetFileName());
  rdbFILE->SetChecked(true);
  ZEL_HANDLER_GUARD_END()
}

// A metafile that cannot be drawn or written is reported and the dialog
// stays open; the file and the clipboard are touched only with a whole one.
void TfrmExportEmf::btnOKClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmExportEmf::btnOKClick")
  zel::bcb::CMouseCursor cursor(crHourGlass);
  TfrmChildDgm* window = ActiveDiagramWindow();
  if (!window || !window->GetScreen()) throw std::runtime_error("アクティブなダイアグラムがありません");
  const bool toFile = rdbFILE->GetChecked();
  const AnsiString path = edtFile->GetText();
  if (toFile && path.IsEmpty()) throw std::runtime_error("保存先ファイル名が指定されていません");
  TMetafile metafile;
  try {
    DrawDiagram(*window->GetScreen(), chkFit->GetChecked(), metafile);
    if (toFile && !WriteMetafile(metafile, path)) throw std::runtime_error("書き込み失敗");
  } catch (...) {
    zelstr::CZelStr cause;
    if (!ZelCurrentExceptionText(cause)) cause = "予期せぬ例外が発生";
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmExportEmf::btnOKClick", "%s(%s)", cause.c_str(),
                     toFile ? path.c_str() : "クリップボード");
    throw std::runtime_error(toFile ? (path + " に保存失敗").c_str() : "クリップボードへの出力に失敗");
  }
  if (!toFile) Clipboard()->Assign(&metafile);
  SetModalResult(Controls::mrOk);
  ZEL_HANDLER_GUARD_END()
}
