/*
 * Sets display switches of a class object, fits its size and creates its connectors, all through
 * ExecuteObjectCommand. The six switch commands differ only in the function name and the
 * IAppCommandTarget setter they give to ExecuteSwitch; the object and the value come from the
 * command's own m_sUMLObj and m_bViewCtrl.
 */
#include "app/commands/AppCommandSetClassViewCtrl.h"

#include "SysUtils.h"
#include "app/commands/ObjectCommandRun.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

// The setter is a pointer to a member of IAppCommandTarget, called on App() when the lambda runs.
// A new switch needs just a setter with the same signature and a class that passes it here.
bool CAppCommandSetClassViewCtrlBase::ExecuteSwitch(const char* function, TSetter setter) {
  // The flag is turned into 1 or 0 to fit the %d of the details; for true the text is
  // "ViewCtrl=1".
  return ExecuteObjectCommand(
      *this, function, "クラスオブジェクトの表示制御の設定に失敗",
      [this, setter](const CPrjDataID& id) { return (App().*setter)(id, m_sUMLObj, m_bViewCtrl); },
      [this] { return Format("ViewCtrl=%d", m_bViewCtrl ? 1 : 0); });
}

CAppCommandSetClassViewCtrlPackage* CAppCommandSetClassViewCtrlPackage::Clone() const {
  return new CAppCommandSetClassViewCtrlPackage(*this);
}

bool CAppCommandSetClassViewCtrlPackage::Execute() {
  // The function name is a plain string, so renaming the class means changing it here too.
  return ExecuteSwitch("CAppCommandSetClassViewCtrlPackage::Execute", &IAppCommandTarget::SetViewCtrlPackage);
}

CAppCommandSetClassViewCtrlAttArea* CAppCommandSetClassViewCtrlAttArea::Clone() const {
  return new CAppCommandSetClassViewCtrlAttArea(*this);
}

bool CAppCommandSetClassViewCtrlAttArea::Execute() {
  return ExecuteSwitch("CAppCommandSetClassViewCtrlAttArea::Execute", &IAppCommandTarget::SetViewCtrlAttArea);
}

CAppCommandSetClassViewCtrlAttType* CAppCommandSetClassViewCtrlAttType::Clone() const {
  return new CAppCommandSetClassViewCtrlAttType(*this);
}

bool CAppCommandSetClassViewCtrlAttType::Execute() {
  return ExecuteSwitch("CAppCommandSetClassViewCtrlAttType::Execute", &IAppCommandTarget::SetViewCtrlAttType);
}

CAppCommandSetClassViewCtrlMtdArea* CAppCommandSetClassViewCtrlMtdArea::Clone() const {
  return new CAppCommandSetClassViewCtrlMtdArea(*this);
}

bool CAppCommandSetClassViewCtrlMtdArea::Execute() {
  return ExecuteSwitch("CAppCommandSetClassViewCtrlMtdArea::Execute", &IAppCommandTarget::SetViewCtrlMtdArea);
}

CAppCommandSetClassViewCtrlMtdArg* CAppCommandSetClassViewCtrlMtdArg::Clone() const {
  return new CAppCommandSetClassViewCtrlMtdArg(*this);
}

bool CAppCommandSetClassViewCtrlMtdArg::Execute() {
  return ExecuteSwitch("CAppCommandSetClassViewCtrlMtdArg::Execute", &IAppCommandTarget::SetViewCtrlMtdArg);
}

CAppCommandSetClassViewCtrlMtdRet* CAppCommandSetClassViewCtrlMtdRet::Clone() const {
  return new CAppCommandSetClassViewCtrlMtdRet(*this);
}

bool CAppCommandSetClassViewCtrlMtdRet::Execute() {
  return ExecuteSwitch("CAppCommandSetClassViewCtrlMtdRet::Execute", &IAppCommandTarget::SetViewCtrlMtdRet);
}

CAppCommandJustFitObjSize* CAppCommandJustFitObjSize::Clone() const { return new CAppCommandJustFitObjSize(*this); }

bool CAppCommandJustFitObjSize::Execute() {
  // There is no value to report besides the object, so the details are an empty string.
  return ExecuteObjectCommand(
      *this, "CAppCommandJustFitObjSize::Execute", "クラスオブジェクトの自動サイズ調整の設定に失敗しました",
      [this](const CPrjDataID& id) { return App().JustFitUMLObject(id, m_sUMLObj); }, [] { return AnsiString(); });
}

CAppCommandAutoCreateCnct* CAppCommandAutoCreateCnct::Clone() const { return new CAppCommandAutoCreateCnct(*this); }

bool CAppCommandAutoCreateCnct::Execute() {
  // Takes no options either: the object's name is all that AutoCreateCnct gets besides the
  // diagram.
  return ExecuteObjectCommand(
      *this, "CAppCommandAutoCreateCnct::Execute", "コネクタの自動生成に失敗しました",
      [this](const CPrjDataID& id) { return App().AutoCreateCnct(id, m_sUMLObj); }, [] { return AnsiString(); });
}

}  // namespace TUML
