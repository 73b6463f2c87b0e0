/*
 * Runs the commands on whole projects by passing their fields to the application object. Results
 * such as the name a project ended up with, or a cancelled close, come back through reference
 * arguments and are kept in the command for the caller to read after Execute. Opening and plain
 * saving return false without a message from here.
 */
#include "app/commands/AppCommandProject.h"

#include <stdexcept>

#include "Dialogs.h"
#include "app/commands/CommandMessage.h"
#include "app/core/IAppCommandTarget.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/IProjectData.h"
#include "app/core/ProjectSaveDialog.h"

namespace TUML {

CAppCommandAddNewProject* CAppCommandAddNewProject::Clone() const { return new CAppCommandAddNewProject(*this); }

bool CAppCommandAddNewProject::Execute() {
  // AddProjectNew may change the name it is given, so it gets a copy. m_sPrjName keeps the name
  // asked for, and a second run starts from it again.
  AnsiString name = m_sPrjName;
  if (!ShowFailure(App().AddProjectNew(name), "プロジェクトの新規追加に失敗")) return false;
  m_sAddedPrjName = name;
  return true;
}

CAppCommandCloseProject* CAppCommandCloseProject::Clone() const { return new CAppCommandCloseProject(*this); }

bool CAppCommandCloseProject::Execute() {
  // Cleared first, since a true left from an earlier run could hide the message of a real failure.
  m_bCanceled = false;
  if (App().UnloadProject(m_sPrjName, m_bQuery, m_bCanceled)) return true;
  if (!m_bCanceled) Dialogs::ShowMessage("プロジェクトを閉じるのに失敗");
  return false;
}

CAppCommandOpenProject* CAppCommandOpenProject::Clone() const { return new CAppCommandOpenProject(*this); }

bool CAppCommandOpenProject::Execute() {
  // A local takes the name, so a failed open leaves m_sOpenedPrjName as it was.
  AnsiString name;
  if (!App().OpenProject(m_sFileName, name)) return false;
  m_sOpenedPrjName = name;
  return true;
}

CAppCommandSaveProject* CAppCommandSaveProject::Clone() const { return new CAppCommandSaveProject(*this); }

bool CAppCommandSaveProject::Execute() {
  if (!ProjectData().ExistsProject(m_sPrjName)) return false;
  // The name the user chooses stays in this copy; m_sFileName remains empty, so running the
  // command again asks again.
  AnsiString fileName = m_sFileName;
  if (fileName.IsEmpty()) {
    if (!g_MainWindowServices) throw std::runtime_error("g_MainWindowServices==NULL");
    if (!AskProjectFileName(g_MainWindowServices->ProjectSaveDialog(), m_sPrjName, fileName)) return true;
  }
  return App().SaveProject(fileName, m_sPrjName);
}

CAppCommandSaveAsProject* CAppCommandSaveAsProject::Clone() const { return new CAppCommandSaveAsProject(*this); }

bool CAppCommandSaveAsProject::Execute() {
  if (!ProjectData().ExistsProject(m_sPrjName)) return false;
  return ShowFailure(App().SaveAsProjectToFile(m_sPrjName), "保存処理に失敗しました");
}

CAppCommandAddProject* CAppCommandAddProject::Clone() const { return new CAppCommandAddProject(*this); }

bool CAppCommandAddProject::Execute() {
  return ShowFailure(App().AddProject(m_sPrjName, m_Project, m_iPos), "プロジェクトの追加・更新に失敗した");
}

CAppCommandSetProjectName* CAppCommandSetProjectName::Clone() const { return new CAppCommandSetProjectName(*this); }

bool CAppCommandSetProjectName::Execute() {
  return ShowFailure(App().SetProjectName(m_sPrjName, m_sNewPrjName), "プロジェクト名の変更に失敗した");
}

CAppCommandSetProjectFileName* CAppCommandSetProjectFileName::Clone() const {
  return new CAppCommandSetProjectFileName(*this);
}

bool CAppCommandSetProjectFileName::Execute() {
  App().SetProjectFileName(m_sPrjName, m_sFileName);
  return true;
}

}  // namespace TUML
