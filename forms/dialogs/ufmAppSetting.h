#pragma once
// The modal dialog "環境オプション": recent files, JPEG quality, undo depth,
// the Doxygen program, the template files and the tool windows' fonts. It
// edits a copy of the program's settings; OK lets the settings schema check
// every value, applies the copy, sets the fonts again and writes the
// settings file. Cancel drops the copy.
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "app/core/AppSetting.h"

namespace Buttons {
class TBitBtn;
}
namespace TUML {
class IToolWindows;
}

// The five tool windows whose fonts the settings hold, in the order of the
// font rows and of their application.
extern const char* const kFontWindowNames[5];

class TfrmAppSetting : public Forms::TForm {
 public:
  // tools holds the tool windows whose fonts OK sets again.
  TfrmAppSetting(Classes::TComponent* Owner, TUML::IToolWindows& tools);
  ~TfrmAppSetting() override;

  // Gives the main control of each present tool window the font the
  // program's settings name for it, in the rows' order. A missing key or a
  // size that is no number is logged and thrown on; the windows before it
  // keep their new fonts.
  static void SetFontToWindow(TUML::IToolWindows& tools);

  Comctrls::TPageControl* pgcMain;
  Comctrls::TTabSheet* tbsMRUFile;
  Stdctrls::TEdit* edtMRUFileCount;
  Stdctrls::TListBox* lbxMRUFileList;
  Stdctrls::TButton* btnMRUFileListClear;
  Comctrls::TTabSheet* tbsSaveGraphic;
  Comctrls::TTrackBar* tbrJPEGQuality;
  Stdctrls::TEdit* edtJPEGQuality;
  Comctrls::TTabSheet* tbsUndoRedo;
  Stdctrls::TEdit* edtUndoRedoMax;
  Comctrls::TTabSheet* tbsReverseEngineering;
  Stdctrls::TEdit* edtDoxygenExeFilePath;
  Buttons::TBitBtn* bbtOpenDoxygenConfigFile;
  Dialogs::TOpenDialog* odgDoxygenConfigFile;
  Stdctrls::TButton* btnGetAutoDoxygenPath;
  Comctrls::TTabSheet* tbsFowardEngineering;
  Stdctrls::TLabel* Label17;
  Stdctrls::TEdit* edtTemplateFile;
  Buttons::TBitBtn* BitBtn1;
  Buttons::TBitBtn* bbtAddToTemplateList;
  Buttons::TBitBtn* bbtDeleteFromTemplateList;
  Stdctrls::TListBox* lbxTemplateFiles;
  Dialogs::TOpenDialog* odgTemplateFile;
  Comctrls::TTabSheet* tbsFonts;
  Stdctrls::TEdit* edtFontPlace[5];
  Stdctrls::TComboBox* cmbFontName[5];
  Stdctrls::TComboBox* cmbFontSize[5];
  Stdctrls::TButton* btnOK;
  Stdctrls::TButton* btnCancel;

  void FormShow(System::TObject* Sender);
  void btnOKClick(System::TObject* Sender);
  void btnMRUFileListClearClick(System::TObject* Sender);
  void tbrJPEGQualityChange(System::TObject* Sender);
  void bbtOpenDoxygenConfigFileClick(System::TObject* Sender);
  void btnGetAutoDoxygenPathClick(System::TObject* Sender);
  void bbtSelectTemplateFileClick(System::TObject* Sender);
  void bbtAddToTemplateListClick(System::TObject* Sender);
  void bbtDeleteFromTemplateListClick(System::TObject* Sender);
  void lbxTemplateFilesClick(System::TObject* Sender);

  // The dialog's copy of the settings.
  const TUML::CAppSetting& Setting() const { return m_Setting; }

 private:
  void BuildControls();
  void BuildRecentFilesPage();
  void BuildPicturePage();
  void BuildUndoPage();
  void BuildReverseEngineeringPage();
  void BuildTemplatePage();
  void BuildFontPage();
  void FillRecentFiles();
  void StoreAndApply();

  TUML::IToolWindows& m_Tools;
  TUML::CAppSetting m_Setting;
  // Where OK stands, for its failure message.
  Comctrls::TTabSheet* m_ItemPage = nullptr;
  Controls::TWinControl* m_ItemControl = nullptr;
  AnsiString m_ItemName;
};
