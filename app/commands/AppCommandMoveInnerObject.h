#pragma once
#include <deque>

#include "app/commands/AppCommandBases.h"

namespace TUML {

// Moves an inner part of a drawing object (a label of a connection line)
// by a distance; its inverse carries the negated distances.
class CAppCommandMoveInnerObject : public CAppCommandUMLObjBase {
 public:
  CAppCommandMoveInnerObject* Clone() const override;
  bool Execute() override;

  // -1 names no part.
  int m_iInnerObjID = -1;
  int m_iMx = 0;
  int m_iMy = 0;
  // The screen's zoom in percent when the part was moved.
  int m_iZoom = 100;
};

// Recomputes the relations the diagram's mediator keeps between its
// objects. It neither brings the window up nor marks the diagram modified.
class CAppCommandAddRerationshipToMediator : public CAppCommandDgmBase {
 public:
  CAppCommandAddRerationshipToMediator* Clone() const override;
  bool Execute() override;

  // When set, only the relations of these objects are added (objects just
  // added that depend on none but each other); empty: all are recomputed.
  std::deque<AnsiString> m_UMLObjList;
};

}  // namespace TUML
