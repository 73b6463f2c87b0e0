#pragma once
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "base/string/ZelStr.h"
#include "forms/dialogs/SetupClassDictionaryEntries.h"
#include "model/PrjDataID.h"

class CGeneralPropertyManager;

// The modal dialog "クラス・ディクショナリの設定": a class dictionary's name,
// language and note, and the sources and include paths reverse engineering
// reads, changed by OK as one step of history.
class TfrmSetupClassDictionary : public TForm {
 public:
  TfrmSetupClassDictionary(TComponent* Owner, const TUML::CPrjDataID& id);
  ~TfrmSetupClassDictionary() override;

  TPageControl* pgcClassDictionary;
  TTabSheet* tbsGeneral;
  TEdit* edtDictionaryName;
  TComboBox* cmbLanguage;
  TMemo* memNote;
  TTabSheet* tbsReverseEngineering;
  TGroupBox* grpDoxygenConfig;
  TRadioButton* rdbAutoConfig;
  TRadioButton* rdbOwnConfig;
  TGroupBox* grpAutoConfig;
  TListBox* lbxInputList;
  TBitBtn* bbtAddFileToInputList;
  TBitBtn* bbtAddFolderToInputList;
  TBitBtn* bbtDeleteFromInputList;
  TListBox* lbxIncludeList;
  TBitBtn* bbtAddToIncludeList;
  TBitBtn* bbtDeleteFromIncludeList;
  TGroupBox* grpOwnConfig;
  TEdit* edtOwnConfigFile;
  TButton* btnOwnConfigFile;
  TOpenDialog* odgInputFile;
  TButton* btnOK;
  TButton* btnCancel;

  void FormCreate(TObject* Sender);
  void btnOKClick(TObject* Sender);
  void bbtAddFileToInputListClick(TObject* Sender);
  void bbtAddFolderToInputListClick(TObject* Sender);
  void bbtAddToIncludeListClick(TObject* Sender);
  void bbtDeleteFromInputListClick(TObject* Sender);

 private:
  void BuildControls();
  void BuildGeneralPage();
  void BuildReverseEngineeringPage();
  bool InputCheck(CGeneralPropertyManager& manager);
  TUML::CClassDictionarySetupEntries Typed() const;
  // Appends entries to list unless one of them is refused (shown).
  static void AddToList(TListBox* list, const std::vector<AnsiString>& entries);
  // The folder browser on the last chosen folder; a chosen folder becomes
  // the last one and goes to the end of list.
  void AddFolder(TListBox* list, const char* title);

  const TUML::CPrjDataID m_ID;
  zelstr::CZelStr m_LastFolder;
};
