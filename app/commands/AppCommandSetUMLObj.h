#pragma once
#include "app/commands/AppCommandBases.h"

namespace TUML {

// Commands that change one drawing object of a diagram through one
// operation of the application object, inside the diagram's redraw
// bracket; a failure is logged with the command's values and shown.

class CAppCommandSetUMLObjPos : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjPos* Clone() const override;
  bool Execute() override;

  // The new left-top corner.
  TPoint m_ptPos;
};

class CAppCommandSetUMLObjSize : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjSize* Clone() const override;
  bool Execute() override;

  int m_iWidth = 0;
  int m_iHeight = 0;
};

// Drags one resize handle of the object to a position.
class CAppCommandResizeUMLObj : public CAppCommandUMLObjBase {
 public:
  CAppCommandResizeUMLObj* Clone() const override;
  bool Execute() override;

  int m_iResizePnt = -1;
  TPoint m_ptPos;
};

// Position and size from an inclusive rectangle given in either direction:
// a full position command, then, only when it succeeded, a full size command.
class CAppCommandSetUMLObjRect : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjRect* Clone() const override;
  bool Execute() override;

  TRect m_rcRect;
};

// Both ends of a straight line.
class CAppCommandSetUMLObjLinePos : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjLinePos* Clone() const override;
  bool Execute() override;

  TPoint m_ptStart;
  TPoint m_ptEnd;
};

// Middle points of a connection line, by index.
class CAppCommandSetUMLObjSetMiddlePnt : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjSetMiddlePnt* Clone() const override;
  bool Execute() override;

  int m_iIdx = -1;
  TPoint m_ptPos;
};

class CAppCommandSetUMLObjInsertMiddlePnt : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjInsertMiddlePnt* Clone() const override;
  bool Execute() override;

  int m_iIdx = -1;
  TPoint m_ptPos;
};

class CAppCommandSetUMLObjDeleteMiddlePnt : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjDeleteMiddlePnt* Clone() const override;
  bool Execute() override;

  int m_iIdx = -1;
};

class CAppCommandSetUMLObjHierarchyParent : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjHierarchyParent* Clone() const override;
  bool Execute() override;

  // Empty: no parent.
  AnsiString m_sParent;
};

// The class and package a class shape shows.
class CAppCommandSetUMLObjClassName : public CAppCommandUMLObjBase {
 public:
  CAppCommandSetUMLObjClassName* Clone() const override;
  bool Execute() override;

  AnsiString m_sClassName;
  AnsiString m_sPackageName;
};

}  // namespace TUML
