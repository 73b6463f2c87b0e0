#pragma once
// Work that other units carry out for the main window's commands: the
// project view's handlers, the new-project dialog, and the clipboard's copy
// and paste. The creator seam lends each of them, or none while its unit
// is not built into the program.
#include "system/AnsiString.h"

class TfrmMain;

namespace Classes {
class TComponent;
}
namespace Controls {
class TWinControl;
}
namespace Forms {
class TForm;
}
namespace System {
class TObject;
}

namespace TUML {

class CPrjDataID;

// The project view's handlers that the frame's actions of the same names
// hand their sender to; they read nothing of the project view window.
class IProjectViewCommands {
 public:
  virtual ~IProjectViewCommands() = default;
  virtual void actProjectSaveExecute(System::TObject* Sender) = 0;
  virtual void actProjectCloseExecute(System::TObject* Sender) = 0;
  // The kind of document comes from the sender action's name.
  virtual void AddNewDgm(System::TObject* Sender) = 0;
  virtual void actEditProjectOptionExecute(System::TObject* Sender) = 0;
};

// What the new-project dialog answers on OK.
struct TNewProjectNames {
  AnsiString ProjectName;
  AnsiString ProjectFileName;
  AnsiString ClassDicName;
  AnsiString ClassDicFileName;
  AnsiString AssDicName;
  AnsiString AssDicFileName;
};

class INewProjectDialog {
 public:
  virtual ~INewProjectDialog() = default;
  // Shows the dialog modally, owned by owner and gone when this returns;
  // true on OK, with its texts in names.
  virtual bool Execute(Classes::TComponent* owner, TNewProjectNames& names) = 0;
};

// Copy, cut and paste of whatever has the focus; each reports its own
// failures.
class IClipboardCommands {
 public:
  virtual ~IClipboardCommands() = default;
  virtual void Copy(TfrmMain* parent, bool cut) = 0;
  virtual void Paste(Controls::TWinControl* parent) = 0;
};

// The option, exchange and reverse-engineering dialogs the frame's commands
// show.
enum class TFrameDialog {
  AppSetting,
  SetupProject,
  SetupDiagram,
  SetupAttTypeList,
  SetupClassDictionary,
  SetupAssociationDictionary,
  ExportEmf,
  ExportXMI,
  ImportXMI,
  PageSetup,
  // The run's log window; the document is the class dictionary.
  ReverseEngineering
};

// Makes them for the frame, which shows and frees them; a dialog not built
// into the program leaves its action without a handler.
class IFrameDialogs {
 public:
  virtual ~IFrameDialogs() = default;
  virtual bool HasDialog(TFrameDialog kind) = 0;
  // Owned by owner and not yet shown; document is the document a document
  // option dialog edits, an empty identity for the others.
  virtual Forms::TForm* CreateDialog(TFrameDialog kind, Classes::TComponent* owner, const CPrjDataID& document) = 0;
};

// Printing and previewing the diagrams of a project: the print dialog,
// then what it asks for. diagram is the active diagram window's document
// (an empty identity for none); with no printer installed a preview shows
// it, or every diagram of the project, without the dialog.
class IPrintCommands {
 public:
  virtual ~IPrintCommands() = default;
  virtual void Print(Classes::TComponent* owner, const AnsiString& projectName, const CPrjDataID& diagram,
                     bool preview) = 0;
};

}  // namespace TUML
