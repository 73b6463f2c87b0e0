/*
 * Creates a project and its two dictionaries by running smaller commands one after another, built
 * anew from the stored names on each Execute. The names that the add steps report feed the steps
 * after them, so the order is fixed.
 */
#include "app/commands/AppCommandListAddProjectSet.h"

#include "app/commands/AppCommandDocument.h"
#include "app/commands/AppCommandLog.h"
#include "app/commands/AppCommandProject.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"

namespace TUML {

namespace {

// name is the label of the step in the log, the only thing that tells which of the six failed.
bool Step(CAppCommand& step, const char* name) {
  if (step.Execute()) return true;
  zel::PutLogEntry(kAppCommandUnit, __LINE__, "CAppCommandListAddProjectSet::Execute", "%s.Execute()エラー", name);
  return false;
}

// Adds the dictionary and gives it its file; its name as added comes back.
bool AddDictionary(const AnsiString& projectName, const AnsiString& type, const AnsiString& name,
                   const AnsiString& fileName, const char* addStep, const char* fileStep) {
  CAppCommandAddNewDgm add;
  add.m_sPrjName = projectName;
  add.m_sDgmType = type;
  add.m_sDgmName = name;
  add.m_bShowWindow = false;
  if (!Step(add, addStep)) return false;
  CAppCommandSetDgmFileName file;
  file.m_sPrjName = projectName;
  file.m_sDgmType = type;
  // If "Dic" was taken and the add chose another name, using the requested "Dic" here would give
  // the file to the wrong document.
  file.m_sDgmName = add.m_sAddedDgmName;
  file.m_sFileName = fileName;
  file.m_bShowWindow = false;
  return Step(file, fileStep);
}

}  // namespace

CAppCommandListAddProjectSet* CAppCommandListAddProjectSet::Clone() const {
  return new CAppCommandListAddProjectSet(*this);
}

bool CAppCommandListAddProjectSet::Execute() {
  CAppCommandAddNewProject project;
  project.m_sPrjName = m_sPrjName;
  if (!Step(project, "newPrj")) return false;
  // Stored before the remaining steps, so a caller can still find and remove the project when one
  // of them fails.
  m_sAddedPrjName = project.m_sAddedPrjName;
  CAppCommandSetProjectFileName file;
  file.m_sPrjName = m_sAddedPrjName;
  file.m_sFileName = m_sPrjFileName;
  if (!Step(file, "renamePrj")) return false;
  // The association dictionary is tried only once the class dictionary has both been added and
  // been given its file.
  return AddDictionary(m_sAddedPrjName, g_UmlClassDictionaryClassName, m_sClassDicName, m_sClassDicFileName,
                       "newClassDic", "setClassDicFileName") &&
         AddDictionary(m_sAddedPrjName, g_UmlAssociationDictionaryClassName, m_sAssDicName, m_sAssDicFileName,
                       "newAssDic", "setAssDicFileName");
}

void CAppCommandListAddProjectSet::SetProject(AnsiString name, AnsiString fileName) {
  m_sPrjName = name;
  m_sPrjFileName = fileName;
}

void CAppCommandListAddProjectSet::SetClassDictionary(AnsiString name, AnsiString fileName) {
  m_sClassDicName = name;
  m_sClassDicFileName = fileName;
}

void CAppCommandListAddProjectSet::SetAssociationDictionary(AnsiString name, AnsiString fileName) {
  m_sAssDicName = name;
  m_sAssDicFileName = fileName;
}

}  // namespace TUML
