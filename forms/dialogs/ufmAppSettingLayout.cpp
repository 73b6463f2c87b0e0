// The controls of the environment options dialog, page by page.
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "SysUtils.h"
#include "forms/dialogs/ufmAppSetting.h"
#include "forms/main/ToolImages.h"

namespace {

// The size of pgcMain in pixels. The form adds 16 and 56 to it, which gives a client area of 816
// by 326, and controls near the right edge are placed by subtracting from kPageWidth.
constexpr int kPageWidth = 800;
constexpr int kPageHeight = 270;

// Creates a control that form owns and will free, and that parent shows; left and top count from
// the parent's corner, so a control on a page moves with the page.
template <class Control>
Control* Place(TfrmAppSetting* form, Controls::TWinControl* parent, const char* name, int left, int top, int width,
               int height) {
  auto* control = new Control(form);
  // Component names must be unique within their owner, so a control that needs no name passes ""
  // and stays unnamed.
  if (*name) control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

// The size of 0 by 0 is a placeholder, since the automatic sizing fits the label to its text. Such
// labels stay unnamed.
Stdctrls::TLabel* Caption(TfrmAppSetting* form, Controls::TWinControl* parent, const char* text, int left, int top) {
  auto* label = Place<Stdctrls::TLabel>(form, parent, "", left, top, 0, 0);
  label->SetAutoSize(true);
  label->SetCaption(text);
  return label;
}

// Needs form->pgcMain to exist. A page joins the control at its end, so the order of the calls is
// the order of the tabs.
Comctrls::TTabSheet* Page(TfrmAppSetting* form, const char* name, const char* caption) {
  auto* page = new Comctrls::TTabSheet(form);
  page->SetName(name);
  page->SetPageControl(form->pgcMain);
  page->SetCaption(caption);
  return page;
}

// The glyph on a ground of the transparent colour, so that the picture's
// own transparency stays transparent on the button.
void GlyphFromPicture(Buttons::TBitBtn* button, const char* picture) {
  Graphics::TPicture image;
  // A picture that cannot be loaded leaves the button without a glyph, but it can still be
  // clicked.
  if (!TUML::LoadProgramPicture(&image, picture)) return;
  Graphics::TBitmap glyph;
  glyph.SetSize(image.GetWidth(), image.GetHeight());
  glyph.GetCanvas()->GetBrush()->SetColor(Graphics::clFuchsia);
  glyph.GetCanvas()->FillRect(TRect(0, 0, image.GetWidth(), image.GetHeight()));
  glyph.GetCanvas()->Draw(0, 0, image.GetGraphic());
  button->SetGlyph(&glyph);
}

// A plus sign for adding to a list.
void PlusGlyph(Buttons::TBitBtn* button) {
  Graphics::TBitmap glyph;
  glyph.SetSize(16, 16);
  Graphics::TCanvas* canvas = glyph.GetCanvas();
  canvas->GetBrush()->SetColor(Graphics::clFuchsia);
  canvas->FillRect(TRect(0, 0, 16, 16));
  canvas->GetBrush()->SetColor(Graphics::clGreen);
  // Right and bottom edges are exclusive: the upright bar covers columns 7 to 9 and rows 2 to 14,
  // the level bar the reverse. Both are 3 by 13 pixels and cross around pixel 8, 8.
  canvas->FillRect(TRect(7, 2, 10, 15));
  canvas->FillRect(TRect(2, 7, 15, 10));
  button->SetGlyph(&glyph);
}

// Builds a button of 26 by 24 pixels without text. An empty hint leaves hints switched off for it.
Buttons::TBitBtn* GlyphButton(TfrmAppSetting* form, Controls::TWinControl* parent, const char* name, int left, int top,
                              const char* hint) {
  auto* button = Place<Buttons::TBitBtn>(form, parent, name, left, top, 26, 24);
  // VCL buttons can take their name as caption when they are named, so the caption is emptied
  // after Place.
  button->SetCaption("");
  if (*hint) {
    button->SetHint(hint);
    button->SetShowHint(true);
  }
  return button;
}

}  // namespace

// Runs from the constructor, before m_Setting is filled, so nothing here may read the settings;
// values reach the controls later, in FormShow.
void TfrmAppSetting::BuildControls() {
  SetName("frmAppSetting");
  SetCaption("環境オプション");
  SetBorderStyle(Controls::bsToolWindow);
  SetBorderIcons(Forms::TBorderIcons() << Forms::biSystemMenu);
  SetPosition(Forms::poMainFormCenter);
  SetColor(Graphics::clBtnFace);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetClientWidth(kPageWidth + 16);
  SetClientHeight(kPageHeight + 56);

  // Must come before the page builders, because Page hangs its sheets on pgcMain.
  pgcMain = Place<Comctrls::TPageControl>(this, this, "pgcMain", 8, 8, kPageWidth, kPageHeight);
  BuildRecentFilesPage();
  BuildPicturePage();
  BuildUndoPage();
  BuildReverseEngineeringPage();
  BuildTemplatePage();
  BuildFontPage();

  // OK spans 610 to 706 and Cancel 712 to 808, so Cancel ends flush with the right edge of
  // pgcMain, which lies at 8 + 800.
  btnOK = Place<Stdctrls::TButton>(this, this, "btnOK", kPageWidth - 190, kPageHeight + 18, 96, 27);
  btnOK->SetCaption("ＯＫ(&O)");
  btnOK->SetDefault(true);
  // OK gets no modal result of its own, as that would close the dialog even after a refusal;
  // btnOKClick sets it on success.
  btnOK->OnClick = [this](System::TObject* sender) { btnOKClick(sender); };
  btnCancel = Place<Stdctrls::TButton>(this, this, "btnCancel", kPageWidth - 88, kPageHeight + 18, 96, 27);
  btnCancel->SetCaption("キャンセル(&C)");
  btnCancel->SetCancel(true);
  // The modal result closes the dialog by itself, so Cancel needs no handler and m_Setting is
  // never applied.
  btnCancel->SetModalResult(Controls::mrCancel);
  // Filling waits for the show event, when the constructor has finished and the copy of the
  // settings is in place.
  OnShow = [this](System::TObject* sender) { FormShow(sender); };
}

void TfrmAppSetting::BuildRecentFilesPage() {
  tbsMRUFile = Page(this, "tbsMRUFile", "最近使用したファイル");
  // The range is told to the user only as text; the edit itself sets no limit, and the value is
  // judged on OK.
  Caption(this, tbsMRUFile, "最大保持数(0～30)", 16, 18);
  edtMRUFileCount = Place<Stdctrls::TEdit>(this, tbsMRUFile, "edtMRUFileCount", 140, 14, 60, 21);
  Caption(this, tbsMRUFile, "現在の内容", 16, 50);
  lbxMRUFileList = Place<Stdctrls::TListBox>(this, tbsMRUFile, "lbxMRUFileList", 16, 68, kPageWidth - 40, 124);
  // The button ends at 676 + 100 = 776, the same right edge as the list, which runs from 16 for
  // 760 pixels.
  btnMRUFileListClear =
      Place<Stdctrls::TButton>(this, tbsMRUFile, "btnMRUFileListClear", kPageWidth - 124, 200, 100, 27);
  btnMRUFileListClear->SetCaption("クリア(&L)");
  btnMRUFileListClear->OnClick = [this](System::TObject* sender) { btnMRUFileListClearClick(sender); };
}

void TfrmAppSetting::BuildPicturePage() {
  tbsSaveGraphic = Page(this, "tbsSaveGraphic", "画像出力");
  Caption(this, tbsSaveGraphic, "JPEG保存画質", 16, 18);
  tbrJPEGQuality = Place<Comctrls::TTrackBar>(this, tbsSaveGraphic, "tbrJPEGQuality", 16, 40, 320, 45);
  edtJPEGQuality = Place<Stdctrls::TEdit>(this, tbsSaveGraphic, "edtJPEGQuality", 350, 52, 50, 21);
  edtJPEGQuality->SetReadOnly(true);
  // Told before the range is set, so the edit shows the first position.
  tbrJPEGQuality->OnChange = [this](System::TObject* sender) { tbrJPEGQualityChange(sender); };
  // Quality runs from 1 to 100, paging moves it by 5, and the ticks stand 10 apart.
  tbrJPEGQuality->SetMax(100);
  tbrJPEGQuality->SetMin(1);
  tbrJPEGQuality->SetPageSize(5);
  tbrJPEGQuality->SetFrequency(10);
  tbrJPEGQuality->SetTickMarks(Comctrls::tmBoth);
  // Two rows of captions explain the scale under the bar, which spans 16 to 336: low quality and
  // small files at the left end, high quality and large files at the right.
  Caption(this, tbsSaveGraphic, "悪い", 20, 92);
  Caption(this, tbsSaveGraphic, "画質", 164, 92);
  Caption(this, tbsSaveGraphic, "良い", 308, 92);
  Caption(this, tbsSaveGraphic, "小さい", 20, 112);
  Caption(this, tbsSaveGraphic, "ファイルサイズ", 140, 112);
  Caption(this, tbsSaveGraphic, "大きい", 296, 112);
}

void TfrmAppSetting::BuildUndoPage() {
  tbsUndoRedo = Page(this, "tbsUndoRedo", "アンドゥ・リドゥ");
  auto* advice = Place<Stdctrls::TLabel>(this, tbsUndoRedo, "", 16, 16, kPageWidth - 40, 32);
  // With automatic sizing off the label keeps its 760 by 32 pixels, and the long advice wraps
  // inside them instead of running off the page.
  advice->SetAutoSize(false);
  advice->SetWordWrap(true);
  advice->SetCaption("※推奨環境よりメモリが少ない場合は回数を調節してメモリ使用量を少なくすることをお勧めします");
  Caption(this, tbsUndoRedo, "最大回数(0～100)", 16, 64);
  edtUndoRedoMax = Place<Stdctrls::TEdit>(this, tbsUndoRedo, "edtUndoRedoMax", 140, 60, 60, 21);
}

void TfrmAppSetting::BuildReverseEngineeringPage() {
  tbsReverseEngineering = Page(this, "tbsReverseEngineering", "リバースエンジニアリング");
  Caption(this, tbsReverseEngineering, "Doxygen 実行ファイル", 16, 16);
  Caption(this, tbsReverseEngineering, "doxygen.exe のフルパスを入力してください。（リバースエンジニアリング時必須）", 16,
          36);
  // The edit spans 16 to 742 and the browse button starts at 748, so a change to one width has to
  // be matched in the other.
  edtDoxygenExeFilePath =
      Place<Stdctrls::TEdit>(this, tbsReverseEngineering, "edtDoxygenExeFilePath", 16, 58, kPageWidth - 74, 21);
  bbtOpenDoxygenConfigFile =
      GlyphButton(this, tbsReverseEngineering, "bbtOpenDoxygenConfigFile", kPageWidth - 52, 56, "");
  GlyphFromPicture(bbtOpenDoxygenConfigFile, "main/06.png");
  bbtOpenDoxygenConfigFile->OnClick = [this](System::TObject* sender) { bbtOpenDoxygenConfigFileClick(sender); };
  // The file dialog is no visible control, so it gets an owner but neither parent nor bounds.
  odgDoxygenConfigFile = new Dialogs::TOpenDialog(this);
  odgDoxygenConfigFile->SetName("odgDoxygenConfigFile");
  // A filter is a pair of description and mask; this one lists files of any kind, not just
  // programs.
  odgDoxygenConfigFile->SetFilter("all file(*.*)|*");
  btnGetAutoDoxygenPath =
      Place<Stdctrls::TButton>(this, tbsReverseEngineering, "btnGetAutoDoxygenPath", 16, 92, 150, 27);
  btnGetAutoDoxygenPath->SetCaption("自動取得を試みる");
  btnGetAutoDoxygenPath->SetHint("Doxygenのアンインストール情報からパスの取得を試みます");
  btnGetAutoDoxygenPath->SetShowHint(true);
  btnGetAutoDoxygenPath->OnClick = [this](System::TObject* sender) { btnGetAutoDoxygenPathClick(sender); };
}

void TfrmAppSetting::BuildTemplatePage() {
  tbsFowardEngineering = Page(this, "tbsFowardEngineering", "フォワードエンジニアリング");
  Label17 = Caption(this, tbsFowardEngineering, "テンプレートファイル", 16, 12);
  Label17->SetHint(
      "フォワードエンジニアリング時に使用可能なテンプレートファイルの一覧です。絶対パスまたは相対パスでファイルを指定でき"
      "ます。相対パスを指定した場合は Brantis の実行ファイルからの相対パスになります。");
  Label17->SetShowHint(true);
  edtTemplateFile = Place<Stdctrls::TEdit>(this, tbsFowardEngineering, "edtTemplateFile", 16, 32, kPageWidth - 130, 21);
  // Three buttons stand 28 pixels apart from here, at 692, 720 and 748. Being 26 wide they leave
  // gaps of 2, and the edit before them ends at 686.
  const int buttons = kPageWidth - 108;
  BitBtn1 = GlyphButton(this, tbsFowardEngineering, "BitBtn1", buttons, 30, "");
  GlyphFromPicture(BitBtn1, "main/06.png");
  BitBtn1->OnClick = [this](System::TObject* sender) { bbtSelectTemplateFileClick(sender); };
  bbtAddToTemplateList = GlyphButton(this, tbsFowardEngineering, "bbtAddToTemplateList", buttons + 28, 30,
                                     "リストにファイルを追加");
  PlusGlyph(bbtAddToTemplateList);
  bbtAddToTemplateList->OnClick = [this](System::TObject* sender) { bbtAddToTemplateListClick(sender); };
  bbtDeleteFromTemplateList = GlyphButton(this, tbsFowardEngineering, "bbtDeleteFromTemplateList", buttons + 56, 30,
                                          "リストからファイルを削除");
  GlyphFromPicture(bbtDeleteFromTemplateList, "diagram/04.png");
  bbtDeleteFromTemplateList->OnClick = [this](System::TObject* sender) { bbtDeleteFromTemplateListClick(sender); };
  lbxTemplateFiles =
      Place<Stdctrls::TListBox>(this, tbsFowardEngineering, "lbxTemplateFiles", 16, 62, kPageWidth - 40, 168);
  // Several templates can be marked at once, so code that works on the selection must not count on
  // a single row.
  lbxTemplateFiles->SetMultiSelect(true);
  lbxTemplateFiles->OnClick = [this](System::TObject* sender) { lbxTemplateFilesClick(sender); };
  odgTemplateFile = new Dialogs::TOpenDialog(this);
  odgTemplateFile->SetName("odgTemplateFile");
  // The first pair, the XML files, is the one shown when the dialog opens; the second lifts the
  // restriction.
  odgTemplateFile->SetFilter("ﾃﾝﾌﾟﾚｰﾄﾌｧｲﾙ(*.xml)|*.xml|all file(*.*)|*");
}

void TfrmAppSetting::BuildFontPage() {
  // FormShow finds the saved size by its text and SetFontToWindow turns it into a number, so the
  // entries must be plain integers. A saved size missing here, such as 13, shows as no choice.
  static const char* const kSizes[] = {"6",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                                       "20", "22", "24", "26", "28", "36", "48", "72"};
  tbsFonts = Page(this, "tbsFonts", "フォント");
  Caption(this, tbsFonts, "適用箇所", 36, 14);
  Caption(this, tbsFonts, "フォント名", 240, 14);
  Caption(this, tbsFonts, "フォントサイズ", kPageWidth - 124, 14);
  for (int row = 0; row < 5; ++row) {
    // Rows are 32 pixels apart: the first stands at 36 and the fifth at 36 + 4 * 32 = 164.
    const int top = 36 + row * 32;
    // Visible numbers and control names count from 1 while the arrays count from 0: cmbFontName[0]
    // is named "cmbFontName1".
    const AnsiString number = Sysutils::IntToStr(row + 1);
    Caption(this, tbsFonts, number.c_str(), 16, top + 4);
    edtFontPlace[row] =
        Place<Stdctrls::TEdit>(this, tbsFonts, ("edtFontPlace" + number).c_str(), 36, top, 190, 21);
    edtFontPlace[row]->SetReadOnly(true);
    edtFontPlace[row]->SetText(kFontWindowNames[row]);
    cmbFontName[row] =
        Place<Stdctrls::TComboBox>(this, tbsFonts, ("cmbFontName" + number).c_str(), 240, top, kPageWidth - 380, 21);
    // In this style the user can pick but not type, so the item index tells whether a choice was
    // made, which StoreAndApply relies on.
    cmbFontName[row]->SetStyle(Stdctrls::csDropDownList);
    cmbFontSize[row] = Place<Stdctrls::TComboBox>(this, tbsFonts, ("cmbFontSize" + number).c_str(), kPageWidth - 124,
                                                  top, 80, 21);
    cmbFontSize[row]->SetStyle(Stdctrls::csDropDownList);
    // Sizes are fixed and filled once here, whereas FormShow fills the font names anew each time.
    for (const char* size : kSizes) cmbFontSize[row]->GetItems()->Add(size);
  }
}
