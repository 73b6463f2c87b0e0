#pragma once
#include "app/commands/AppCommandBases.h"
#include "model/UmlProject.h"

namespace TUML {

// Commands on whole projects. None has a window step; each calls the
// application object and shows its own message only where it says so.

// Adds a new empty project under m_sPrjName (trimmed, "Project" when
// blank, "<name> <n>" when taken).
class CAppCommandAddNewProject : public CAppCommandPrjBase {
 public:
  CAppCommandAddNewProject* Clone() const override;
  bool Execute() override;

  // The name the project was added under; written only on success, for
  // the steps that follow and the caller's inverse.
  AnsiString m_sAddedPrjName;
};

class CAppCommandCloseProject : public CAppCommandPrjBase {
 public:
  CAppCommandCloseProject* Clone() const override;
  // A close the user cancelled shows no message.
  bool Execute() override;

  bool m_bQuery = true;
  // Reset on every run.
  bool m_bCanceled = false;
};

// The application object shows why a file could not be opened.
class CAppCommandOpenProject : public CAppCommandPrjBase {
 public:
  CAppCommandOpenProject* Clone() const override;
  bool Execute() override;

  AnsiString m_sFileName;
  // The name the project was added under; written only on success.
  AnsiString m_sOpenedPrjName;
};

// With no file name the user is asked for one; a cancel counts as done. A
// project that is not open fails silently.
class CAppCommandSaveProject : public CAppCommandPrjBase {
 public:
  CAppCommandSaveProject* Clone() const override;
  bool Execute() override;

  AnsiString m_sFileName;
};

class CAppCommandSaveAsProject : public CAppCommandPrjBase {
 public:
  CAppCommandSaveAsProject* Clone() const override;
  bool Execute() override;
};

// Puts a whole project back at its place in the open-project list: the
// undo of a close.
class CAppCommandAddProject : public CAppCommandPrjBase {
 public:
  CAppCommandAddProject* Clone() const override;
  bool Execute() override;

  CUmlProject m_Project;
  int m_iPos = 0;
};

class CAppCommandSetProjectName : public CAppCommandPrjBase {
 public:
  CAppCommandSetProjectName* Clone() const override;
  bool Execute() override;

  AnsiString m_sNewPrjName;
};

// Gives an open project its file; never fails.
class CAppCommandSetProjectFileName : public CAppCommandPrjBase {
 public:
  CAppCommandSetProjectFileName* Clone() const override;
  bool Execute() override;

  AnsiString m_sFileName;
};

}  // namespace TUML
