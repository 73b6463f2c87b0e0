/*
 * Keeps a document snapshot in one of two forms and hands it to the application object on each
 * run. SetProjectData chooses the form, and Execute goes by m_pData: when it is null, the diagram
 * is rebuilt from the XML. The window and position steps of the base classes are not run here.
 */
#include "app/commands/AppCommandAddDgm.h"

#include <memory>
#include <stdexcept>

#include "app/commands/AppCommandLog.h"
#include "app/commands/CommandMessage.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"
#include "model/UmlDgmBase.h"

namespace TUML {

CAppCommandAddDgm::CAppCommandAddDgm(const CAppCommandAddDgm& other)
    : CAppCommandDgmPosBase(other),
      m_pData(other.m_pData ? other.m_pData->Clone() : nullptr),
      m_sXml(other.m_sXml),
      m_iPos(other.m_iPos) {}

CAppCommandAddDgm::~CAppCommandAddDgm() { delete m_pData; }

CAppCommandAddDgm* CAppCommandAddDgm::Clone() const { return new CAppCommandAddDgm(*this); }

void CAppCommandAddDgm::SetProjectData(CUmlObject* data) {
  delete m_pData;
  // Both forms are cleared before anything can throw, so a failed call leaves no old snapshot and
  // no dangling pointer.
  m_pData = nullptr;
  m_sXml = zelstr::CZelStrW();
  if (!data) throw std::invalid_argument("data==NULL");
  if (IsTypeListOrDictionary(data->GetClassName())) {
    m_pData = data->Clone();
    return;
  }
  zelstr::CZelStrW xml;
  AnsiString errorText;
  if (!data->SaveToXML(xml, errorText)) {
    zel::PutLogEntry(kAppCommandUnit, __LINE__, "CAppCommandAddDgm::SetProjectData", "プロジェクトデータの設定失敗");
    throw std::runtime_error("プロジェクトデータの設定失敗");
  }
  m_sXml = xml;
}

bool CAppCommandAddDgm::Execute() {
  // Frees a diagram parsed for this run on return; a clone in m_pData stays with the command.
  std::unique_ptr<CUmlObject> built;
  CUmlObject* document = m_pData;
  if (!document) {
    AnsiString errorText;
    built.reset(CUmlDgmBase::LoadFromXMLByAuto(m_sXml, errorText));
    if (!ShowFailure(built != nullptr, "XMLからダイアグラムの読み込みに失敗")) return false;
    document = built.get();
  }
  return ShowFailure(App().UpdateProjectData(MakePrjDataID(), document, m_iPos, true), "ダイアグラムの追加・更新に失敗");
}

}  // namespace TUML
