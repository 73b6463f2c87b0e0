#pragma once
#include <memory>

#include "classes/TComponent.h"
#include "system/AnsiString.h"
#include "system/SysSet.h"

namespace Classes {
class TStrings;
}

namespace Dialogs {

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing
};
using TOpenOptions = Set<TOpenOption, ofReadOnly, ofEnableSizing>;

// The file chooser for opening. Filter is "description|patterns|..." with
// patterns separated by ";" ("テキスト (*.txt)|*.txt|すべて|*.*"); FilterIndex
// counts from 1. Execute is answered by the modal hook when one is set.
class TOpenDialog : public Classes::TComponent {
 public:
  explicit TOpenDialog(Classes::TComponent* AOwner);
  ~TOpenDialog() override;

  // True with FileName (and Files) set when the user chose; false when the
  // user cancelled.
  virtual bool Execute();

  AnsiString GetFileName() const { return m_FileName; }
  void SetFileName(const AnsiString& fileName) { m_FileName = fileName; }
  Classes::TStrings* GetFiles() const { return m_Files.get(); }
  AnsiString GetFilter() const { return m_Filter; }
  void SetFilter(const AnsiString& filter) { m_Filter = filter; }
  int GetFilterIndex() const { return m_FilterIndex; }
  void SetFilterIndex(int index) { m_FilterIndex = index; }
  AnsiString GetInitialDir() const { return m_InitialDir; }
  void SetInitialDir(const AnsiString& folder) { m_InitialDir = folder; }
  // Added, after a ".", to a chosen name without an extension.
  AnsiString GetDefaultExt() const { return m_DefaultExt; }
  void SetDefaultExt(const AnsiString& extension) { m_DefaultExt = extension; }
  AnsiString GetTitle() const { return m_Title; }
  void SetTitle(const AnsiString& title) { m_Title = title; }
  TOpenOptions GetOptions() const { return m_Options; }
  void SetOptions(TOpenOptions options) { m_Options = options; }

 protected:
  // For saving instead of opening.
  TOpenDialog(Classes::TComponent* AOwner, bool forSaving);

 private:
  bool m_ForSaving;
  AnsiString m_FileName;
  std::unique_ptr<Classes::TStrings> m_Files;
  AnsiString m_Filter;
  int m_FilterIndex = 1;
  AnsiString m_InitialDir;
  AnsiString m_DefaultExt;
  AnsiString m_Title;
  TOpenOptions m_Options;
};

}  // namespace Dialogs

using Dialogs::ofAllowMultiSelect;
using Dialogs::ofFileMustExist;
using Dialogs::ofHideReadOnly;
using Dialogs::ofOverwritePrompt;
using Dialogs::ofPathMustExist;
using Dialogs::TOpenDialog;
using Dialogs::TOpenOption;
using Dialogs::TOpenOptions;
