#pragma once
#include "app/commands/AppCommandBases.h"
#include "model/uPrintPageSetup.h"

namespace TUML {

class CPrjDataID;

// Commands on whole documents of a project: diagrams, type lists and
// dictionaries, named by project, data name and data type.

// Loads a document file into the project and shows its window.
class CAppCommandOpenDgm : public CAppCommandDgmBase {
 public:
  CAppCommandOpenDgm* Clone() const override;
  // The document may stay in the project although its window could not be
  // shown (false, logged).
  bool Execute() override;

  AnsiString m_sFileName;
  // Name and type the document was added under; written only on success.
  AnsiString m_sOpenedDgmName;
  AnsiString m_sOpenedDgmType;
};

// Adds an empty document of m_sDgmType under m_sDgmName (made free when
// taken).
class CAppCommandAddNewDgm : public CAppCommandDgmBase {
 public:
  CAppCommandAddNewDgm* Clone() const override;
  bool Execute() override;

  // The name the document was added under; written only on success.
  AnsiString m_sAddedDgmName;
};

class CAppCommandDeleteDgm : public CAppCommandDgmBase {
 public:
  CAppCommandDeleteDgm* Clone() const override;
  bool Execute() override;
};

class CAppCommandCloseDgm : public CAppCommandDgmBase {
 public:
  CAppCommandCloseDgm* Clone() const override;
  // A close the user cancelled shows no message.
  bool Execute() override;

  // Reset on every run; set when the window stayed open by its user's
  // choice.
  bool m_bCanceled = false;
};

// With no file name it is the save-as. A document that does not exist
// fails with a log line only.
class CAppCommandSaveDiagram : public CAppCommandDgmBase {
 public:
  CAppCommandSaveDiagram* Clone() const override;
  bool Execute() override;

  AnsiString m_sFileName;
};

class CAppCommandSaveAsDiagram : public CAppCommandDgmBase {
 public:
  CAppCommandSaveAsDiagram* Clone() const override;
  bool Execute() override;
};

// The setting commands run the position step first.
class CAppCommandSetDiagramName : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDiagramName* Clone() const override;
  bool Execute() override;

  AnsiString m_sNewDgmName;
};

class CAppCommandSetDiagramPackageName : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDiagramPackageName* Clone() const override;
  bool Execute() override;

  AnsiString m_sPackageName;
};

class CAppCommandSetDiagramDPI : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDiagramDPI* Clone() const override;
  bool Execute() override;

  int m_iDPI = 0;
};

class CAppCommandSetDiagramSize : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDiagramSize* Clone() const override;
  bool Execute() override;

  // Virtual units.
  int m_iWidth = 0;
  int m_iHeight = 0;
};

// The diagram setup dialog's changes as one step: the rename, then size,
// package name and DPI addressed by the new name. Its own target stays
// empty.
class CAppCommandSetDiagramInfo : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDiagramInfo() = default;
  CAppCommandSetDiagramInfo(const CPrjDataID& diagram, const AnsiString& newName, int width, int height,
                            const AnsiString& packageName, int dpi);
  CAppCommandSetDiagramInfo* Clone() const override;
  bool Execute() override;
};

// Gives a document its file; logged and shown when it is not found.
class CAppCommandSetDgmFileName : public CAppCommandDgmBase {
 public:
  CAppCommandSetDgmFileName* Clone() const override;
  bool Execute() override;

  AnsiString m_sFileName;
};

// Gives the diagram the page setup it is printed with.
class CAppCommandSetPrintPageSetup : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetPrintPageSetup* Clone() const override;
  bool Execute() override;

  zel::CPrintPageSetup m_PageSetup;
};

// Records where the diagram's picture was last exported.
class CAppCommandSetDiagramBmpFilePath : public CAppCommandDgmPosBase {
 public:
  CAppCommandSetDiagramBmpFilePath* Clone() const override;
  bool Execute() override;

  AnsiString m_sBmpFilePath;
};

}  // namespace TUML
