#pragma once
#include "app/commands/AppCommandBases.h"

namespace TUML {

// Commands on the listed objects of a diagram. They keep nothing of what
// they change: their builders undo them with a snapshot of the diagram.

// Removes the objects with the connection lines attached to them; nothing
// when one of them is missing.
class CAppCommandDeleteUMLObj : public CAppCommandUMLObjListBase {
 public:
  CAppCommandDeleteUMLObj* Clone() const override;
  bool Execute() override;
};

// Makes exactly the listed objects the selection.
class CAppCommandSelectUMLObj : public CAppCommandUMLObjListBase {
 public:
  CAppCommandSelectUMLObj* Clone() const override;
  bool Execute() override;
};

// Moves the listed objects m_iZOrder places in the drawing order, leaving
// them selected; 0 changes nothing.
class CAppCommandSetUMLObjZOrder : public CAppCommandUMLObjListBase {
 public:
  CAppCommandSetUMLObjZOrder* Clone() const override;
  bool Execute() override;

  int m_iZOrder = 0;
};

}  // namespace TUML
