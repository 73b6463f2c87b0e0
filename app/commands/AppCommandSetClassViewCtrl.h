#pragma once
#include "app/commands/AppCommandBases.h"

namespace TUML {

// Shows (true) or hides one part of a class shape.
class CAppCommandSetClassViewCtrlBase : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetClassViewCtrlBase* Clone() const override = 0;

  bool m_bViewCtrl = true;

 protected:
  using TSetter = bool (IAppCommandTarget::*)(const CPrjDataID&, AnsiString, bool);
  bool ExecuteSwitch(const char* function, TSetter setter);
};

// The package name line.
class CAppCommandSetClassViewCtrlPackage : public CAppCommandSetClassViewCtrlBase {
 public:
  CAppCommandSetClassViewCtrlPackage* Clone() const override;
  bool Execute() override;
};

// The attribute compartment.
class CAppCommandSetClassViewCtrlAttArea : public CAppCommandSetClassViewCtrlBase {
 public:
  CAppCommandSetClassViewCtrlAttArea* Clone() const override;
  bool Execute() override;
};

// The types after the attributes.
class CAppCommandSetClassViewCtrlAttType : public CAppCommandSetClassViewCtrlBase {
 public:
  CAppCommandSetClassViewCtrlAttType* Clone() const override;
  bool Execute() override;
};

// The operation compartment.
class CAppCommandSetClassViewCtrlMtdArea : public CAppCommandSetClassViewCtrlBase {
 public:
  CAppCommandSetClassViewCtrlMtdArea* Clone() const override;
  bool Execute() override;
};

// The arguments of the operations.
class CAppCommandSetClassViewCtrlMtdArg : public CAppCommandSetClassViewCtrlBase {
 public:
  CAppCommandSetClassViewCtrlMtdArg* Clone() const override;
  bool Execute() override;
};

// The return types after the operations.
class CAppCommandSetClassViewCtrlMtdRet : public CAppCommandSetClassViewCtrlBase {
 public:
  CAppCommandSetClassViewCtrlMtdRet* Clone() const override;
  bool Execute() override;
};

// Fits a class shape to its contents.
class CAppCommandJustFitObjSize : public CAppCommandUMLObjBase {
 public:
  CAppCommandJustFitObjSize* Clone() const override;
  bool Execute() override;
};

// Creates the connection lines that the association dictionaries call for
// between a class shape and the other class shapes of the diagram.
class CAppCommandAutoCreateCnct : public CAppCommandUMLObjBase {
 public:
  CAppCommandAutoCreateCnct* Clone() const override;
  bool Execute() override;
};

}  // namespace TUML
