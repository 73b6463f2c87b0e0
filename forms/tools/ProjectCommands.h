#pragma once
// The project view's commands on the active project (save, close, options)
// and its new-document actions. The frame's actions of the same names hand
// their sender here as well, also while the project view does not exist,
// so nothing here reads the view's tree.
#include "forms/main/FrameCommands.h"

namespace Classes {
class TComponent;
}

namespace TUML {

class CProjectCommands : public IProjectViewCommands {
 public:
  // dialogs makes the project options dialog; null or without that dialog,
  // the options command stays disabled.
  explicit CProjectCommands(IFrameDialogs* dialogs) : m_Dialogs(dialogs) {}

  void actProjectSaveExecute(System::TObject* Sender) override;
  void actProjectCloseExecute(System::TObject* Sender) override;
  void AddNewDgm(System::TObject* Sender) override;
  void actEditProjectOptionExecute(System::TObject* Sender) override;

  // The enable rule of the options action: a project is active and the
  // dialog is built into the program.
  void actEditProjectOptionUpdate(System::TObject* Sender);
  bool HasDialog(TFrameDialog kind) const { return m_Dialogs && m_Dialogs->HasDialog(kind); }
  // Shows the dialog modally for the document, owned by the project view
  // (the main form while there is none), and frees it.
  void ShowDialog(TFrameDialog kind, const CPrjDataID& document);

 private:
  IFrameDialogs* m_Dialogs;
};

// Commits what the property editor holds in an open editor, before a
// command of the project view starts.
void CommitPropertyInput();

// The setup dialog of a document of the data type.
TFrameDialog SetupDialogOf(const AnsiString& dataType);

// The data type the new-document action of that name adds; empty for the
// six kinds the program cannot make.
AnsiString NewDocumentDataType(const AnsiString& actionName);

}  // namespace TUML
