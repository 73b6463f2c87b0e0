#pragma once
#include <memory>

#include "app/commands/AppCommandBases.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

class CDrawUMLBase;

// Puts a new drawing object of a kind, with the kind's defaults, on the
// diagram under m_sUMLObj.
class CAppCommandAddNewUMLObj : public CAppCommandUMLObjBase {
 public:
  CAppCommandAddNewUMLObj* Clone() const override;
  bool Execute() override;

  // The drawing object's type name, such as "CDrawClass".
  AnsiString m_sObjectType;
};

// Puts a drawing object rebuilt from its saved property list on the
// diagram, or replaces the object of that ID; where it keeps a figure
// instead of the list, a copy of that figure.
class CAppCommandAddUMLObj : public CAppCommandDgmPosBase {
 public:
  CAppCommandAddUMLObj* Clone() const override;
  // A list that does not restore fails silently, before anything else.
  bool Execute() override;

  AnsiString m_sUMLObj;
  TZelPropertyDataList m_PropertyData;
  // Where a new object goes in the z-order.
  int m_iZOrder = 0;
  // Recompute the mediator's relations of the whole diagram afterwards.
  bool m_bUpdateMediator = true;

  // A figure kept in place of the list (a paste keeps the figures it
  // built, not thousands of property trees): every run puts a copy of it on
  // the diagram, and copies of the command copy it too.
  class CKeptFigure {
   public:
    CKeptFigure();
    CKeptFigure(const CKeptFigure& other);
    CKeptFigure& operator=(const CKeptFigure& other);
    ~CKeptFigure();
    void Keep(std::unique_ptr<CDrawUMLBase> figure);
    bool Kept() const { return figure_ != nullptr; }
    // Null when none is kept.
    std::unique_ptr<CDrawUMLBase> Copy() const;

   private:
    std::unique_ptr<CDrawUMLBase> figure_;
  };
  CKeptFigure m_Figure;
};

}  // namespace TUML
