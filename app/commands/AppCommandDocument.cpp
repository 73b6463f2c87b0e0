/*
 * Carries out commands on whole documents: opening, adding, deleting, closing, saving, naming and
 * setting up diagrams. An Execute typically builds a CPrjDataID from the command's fields, passes
 * it to App() or Facade(), and gives the outcome with a message to ShowFailure. The commands built
 * on CAppCommandDgmPosBase run that base step first and go no further when it fails. Open and add
 * write the name really used back into the command, so the caller has to read it from the executed
 * object and not from a clone made earlier.
 */
#include "app/commands/AppCommandDocument.h"

#include "Dialogs.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandLog.h"
#include "app/commands/CommandMessage.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IUIFacade.h"
#include "model/PrjDataID.h"

namespace TUML {

// The caller gets a new heap object to own. A name recorded by an earlier run is copied too, so
// executing the clone also tries to take that name back.
CAppCommandOpenDgm* CAppCommandOpenDgm::Clone() const { return new CAppCommandOpenDgm(*this); }

bool CAppCommandOpenDgm::Execute() {
  // Starts empty and is filled by the load, so the file decides the type and m_sDgmType is not
  // consulted.
  AnsiString type;
  // A local copy goes to the load, which may change it; m_sDgmName keeps the name that was asked
  // for.
  AnsiString name = m_sDgmName;
  if (!ShowFailure(Facade().LoadProjectDataFromFile(m_sPrjName, m_sFileName, type, name), "ダイアログを開くのに失敗"))
    return false;
  // Run again (a redo), the document takes back the name its first run
  // gave it, which the recorded inverse deletes, unless that is taken now.
  if (!m_sOpenedDgmName.IsEmpty() && m_sOpenedDgmName != name && m_sOpenedDgmType == type &&
      !App().ExistsProjectData(CPrjDataID(m_sPrjName, m_sOpenedDgmName, type)) &&
      App().ChangeProjectDataName(CPrjDataID(m_sPrjName, name, type), m_sOpenedDgmName))
    name = m_sOpenedDgmName;
  // Example: the first run recorded "Dgm_2" and a redo loads the same type as "Dgm". If "Dgm_2" is
  // free and the rename succeeds, "Dgm_2" is recorded again; otherwise "Dgm" stands and replaces
  // the record. This comes before the window is shown, so the record is right even when Execute
  // then returns false.
  m_sOpenedDgmName = name;
  m_sOpenedDgmType = type;
  if (App().ShowChildWindow(CPrjDataID(m_sPrjName, name, type))) return true;
  zel::PutLogEntry(kAppCommandUnit, __LINE__, "CAppCommandOpenDgm::Execute", "PrjName=%s, DgmName=%s, DgmType=%s",
                   m_sPrjName.c_str(), name.c_str(), type.c_str());
  return false;
}

CAppCommandAddNewDgm* CAppCommandAddNewDgm::Clone() const { return new CAppCommandAddNewDgm(*this); }

bool CAppCommandAddNewDgm::Execute() {
  // The add may change this copy to a free name. m_sDgmName is left alone, so a further run asks
  // for the same name again.
  AnsiString name = m_sDgmName;
  if (!ShowFailure(App().AddProjectData(MakePrjDataTypeID(), name, m_bShowWindow), "ダイアグラムの追加に失敗"))
    return false;
  // CAppCommandListAddProjectSet reads this to address the dictionary it has just added.
  m_sAddedDgmName = name;
  return true;
}

CAppCommandDeleteDgm* CAppCommandDeleteDgm::Clone() const { return new CAppCommandDeleteDgm(*this); }

bool CAppCommandDeleteDgm::Execute() {
  return ShowFailure(App().DeleteProjectData(MakePrjDataID()), "ダイアグラムの削除に失敗");
}

CAppCommandCloseDgm* CAppCommandCloseDgm::Clone() const { return new CAppCommandCloseDgm(*this); }

bool CAppCommandCloseDgm::Execute() {
  // The same command object can run more than once, so a cancel from the previous run must not
  // show through.
  m_bCanceled = false;
  const CPrjDataID id = MakePrjDataID();
  if (App().CloseDgmWindow(id)) return true;
  // A window its user kept open (a cancelled save) is no failure to report.
  m_bCanceled = App().IsChildWindowOpen(id) && App().ExistsProjectData(id);
  // Both outcomes return false, and only m_bCanceled tells them apart. If the window is still open
  // but its document no longer exists, that counts as a failure and the message is shown.
  return m_bCanceled ? false : ShowFailure(false, "ダイアグラムの閉じることに失敗");
}

namespace {

// The saves fail without a message on a document that does not exist.
bool Exists(const CAppCommandDgmBase& command, const char* function) {
  // Both save commands ask this before saving. The function argument puts the calling Execute into
  // the log, as the logged line number is the same for both.
  if (CAppCommandDgmBase::App().ExistsProjectData(command.MakePrjDataID())) return true;
  zel::PutLogEntry(kAppCommandUnit, __LINE__, function, "ダイアグラムが存在しない(PrjName=%s, DgmType=%s, DgmName=%s)",
                   command.m_sPrjName.c_str(), command.m_sDgmType.c_str(), command.m_sDgmName.c_str());
  return false;
}

}  // namespace

CAppCommandSaveDiagram* CAppCommandSaveDiagram::Clone() const { return new CAppCommandSaveDiagram(*this); }

bool CAppCommandSaveDiagram::Execute() {
  if (!Exists(*this, "CAppCommandSaveDiagram::Execute")) return false;
  if (m_sFileName.IsEmpty()) {
    // The save-as command runs directly on the stack and is not appended as a child. It checks the
    // document again and shows its own message, so its result is returned as it is.
    CAppCommandSaveAsDiagram saveAs = ChildFor<CAppCommandSaveAsDiagram>(MakePrjDataID());
    return saveAs.Execute();
  }
  return ShowFailure(Facade().SaveProjectDataToFile(m_sFileName, MakePrjDataID()), "保存処理に失敗しました");
}

CAppCommandSaveAsDiagram* CAppCommandSaveAsDiagram::Clone() const { return new CAppCommandSaveAsDiagram(*this); }

bool CAppCommandSaveAsDiagram::Execute() {
  if (!Exists(*this, "CAppCommandSaveAsDiagram::Execute")) return false;
  return ShowFailure(Facade().SaveAsProjectDataToFile(MakePrjDataID()), "保存処理に失敗しました");
}

CAppCommandSetDiagramName* CAppCommandSetDiagramName::Clone() const { return new CAppCommandSetDiagramName(*this); }

bool CAppCommandSetDiagramName::Execute() {
  // The ID must still carry the old name here. m_sDgmName is not updated afterwards, so later
  // commands need an ID built from m_sNewDgmName.
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(App().ChangeProjectDataName(MakePrjDataID(), m_sNewDgmName), "ダイアグラム名の変更に失敗した");
}

CAppCommandSetDiagramPackageName* CAppCommandSetDiagramPackageName::Clone() const {
  return new CAppCommandSetDiagramPackageName(*this);
}

bool CAppCommandSetDiagramPackageName::Execute() {
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(App().SetDiagramPackageName(MakePrjDataID(), m_sPackageName), "パッケージ名の変更に失敗した");
}

CAppCommandSetDiagramDPI* CAppCommandSetDiagramDPI::Clone() const { return new CAppCommandSetDiagramDPI(*this); }

bool CAppCommandSetDiagramDPI::Execute() {
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(App().SetDiagramDPI(MakePrjDataID(), m_iDPI), "DPIの変更に失敗した");
}

CAppCommandSetDiagramSize* CAppCommandSetDiagramSize::Clone() const { return new CAppCommandSetDiagramSize(*this); }

bool CAppCommandSetDiagramSize::Execute() {
  return CAppCommandDgmPosBase::Execute() && ShowFailure(App().SetDiagramSize(MakePrjDataID(), m_iWidth, m_iHeight),
                                                         "ダイアグラムのサイズの変更に失敗しました");
}

CAppCommandSetDiagramInfo::CAppCommandSetDiagramInfo(const CPrjDataID& diagram, const AnsiString& newName, int width,
                                                     int height, const AnsiString& packageName, int dpi) {
  // The rename has to be the first child, since the others look for a name that exists only after
  // it. Renaming "A" to "B" gives one child aimed at "A" and three aimed at "B".
  auto rename = ChildFor<CAppCommandSetDiagramName>(diagram);
  rename.m_sNewDgmName = newName;
  AppendChild(*this, rename);
  // The rest find the diagram under the name the rename gave it.
  const CPrjDataID renamed(diagram.GetProjectName(), newName, diagram.GetDataType());
  auto size = ChildFor<CAppCommandSetDiagramSize>(renamed);
  size.m_iWidth = width;
  size.m_iHeight = height;
  AppendChild(*this, size);
  auto package = ChildFor<CAppCommandSetDiagramPackageName>(renamed);
  package.m_sPackageName = packageName;
  AppendChild(*this, package);
  auto resolution = ChildFor<CAppCommandSetDiagramDPI>(renamed);
  resolution.m_iDPI = dpi;
  AppendChild(*this, resolution);
}

CAppCommandSetDiagramInfo* CAppCommandSetDiagramInfo::Clone() const { return new CAppCommandSetDiagramInfo(*this); }

// The children run in the order the constructor appended them. A failed rename ends the run, so no
// setting is sent to a name that was never given.
bool CAppCommandSetDiagramInfo::Execute() { return CAppCommandDgmPosBase::Execute() && ExecuteCollection(); }

CAppCommandSetDgmFileName* CAppCommandSetDgmFileName::Clone() const { return new CAppCommandSetDgmFileName(*this); }

bool CAppCommandSetDgmFileName::Execute() {
  // A window that cannot be brought up leaves the file name unset; that is
  // no success.
  if (!CAppCommandDgmBase::Execute()) return false;
  if (App().SetProjectDataFileName(MakePrjDataID(), m_sFileName)) return true;
  // The log gets the names and the path, which the message shown to the user leaves out.
  zel::PutLogEntry(kAppCommandUnit, __LINE__, "CAppCommandSetDgmFileName::Execute",
                   "PrjName=%s, DgmName=%s, DgmType=%s, FileName=%s", m_sPrjName.c_str(), m_sDgmName.c_str(),
                   m_sDgmType.c_str(), m_sFileName.c_str());
  Dialogs::ShowMessage("プロジェクトデータに対してフィル名の設定に失敗しました");
  return false;
}

CAppCommandSetDiagramBmpFilePath* CAppCommandSetDiagramBmpFilePath::Clone() const {
  return new CAppCommandSetDiagramBmpFilePath(*this);
}

bool CAppCommandSetDiagramBmpFilePath::Execute() {
  return CAppCommandDgmPosBase::Execute() && ShowFailure(App().SetDiagramBmpFilePath(MakePrjDataID(), m_sBmpFilePath),
                                                         "ダイアグラムの画像ファイルパスの記録に失敗しました");
}

CAppCommandSetPrintPageSetup* CAppCommandSetPrintPageSetup::Clone() const {
  return new CAppCommandSetPrintPageSetup(*this);
}

bool CAppCommandSetPrintPageSetup::Execute() {
  return CAppCommandDgmPosBase::Execute() && ShowFailure(App().SetDiagramPrintPageSetup(MakePrjDataID(), m_PageSetup),
                                                         "ダイアグラムのページ設定に失敗しました");
}

}  // namespace TUML
