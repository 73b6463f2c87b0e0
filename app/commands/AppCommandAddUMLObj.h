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
// diagram, or replaces the object of that ID.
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

  // The figure the list describes, built already by whoever made the list
  // from it (a paste): the first run puts it on the diagram instead of
  // building it once more; later runs and copies build from the list.
  class CBuiltFigure {
   public:
    CBuiltFigure();
    CBuiltFigure(const CBuiltFigure&);
    CBuiltFigure& operator=(const CBuiltFigure&);
    ~CBuiltFigure();
    void Lend(std::unique_ptr<CDrawUMLBase> figure);
    std::unique_ptr<CDrawUMLBase> Take();

   private:
    std::unique_ptr<CDrawUMLBase> figure_;
  };
  CBuiltFigure m_Built;
};

}  // namespace TUML
