#pragma once
#include <memory>
#include <optional>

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
// instead of the list, that figure.
class CAppCommandAddUMLObj : public CAppCommandDgmPosBase {
 public:
  CAppCommandAddUMLObj* Clone() const override;
  // A list that does not restore fails silently, before anything else.
  bool Execute() override;
  // A figure lent to the diagram is copied back from it.
  void KeepForRedo() override;

  AnsiString m_sUMLObj;
  // The saved list the command restores from, made empty at the first ask:
  // a command that keeps a figure never makes one.
  TZelPropertyDataList& PropertyData();
  // Where a new object goes in the z-order.
  int m_iZOrder = 0;
  // Recompute the mediator's relations of the whole diagram afterwards.
  bool m_bUpdateMediator = true;

  // A figure kept in place of the list (a paste keeps the figures it
  // built, not thousands of property trees). A run hands the figure itself
  // to the diagram, which from then on shows it under the command's object
  // ID: it is lent. A copy of what the diagram shows comes back only when
  // the command is to run again: before its step is undone, or at the next
  // run; the marks the screen sets (selection, connection points shown) as
  // the figure had them when lent, and on no screen. Copies of the command
  // copy a held figure; a lent one they share.
  class CKeptFigure {
   public:
    CKeptFigure();
    CKeptFigure(const CKeptFigure& other);
    CKeptFigure& operator=(const CKeptFigure& other);
    ~CKeptFigure();
    void Keep(std::unique_ptr<CDrawUMLBase> figure);
    // Held or lent.
    bool Kept() const { return figure_ != nullptr || lent_; }
    bool Lent() const { return lent_; }
    // Null when none is held.
    std::unique_ptr<CDrawUMLBase> Copy() const;

   private:
    friend class CAppCommandAddUMLObj;
    std::unique_ptr<CDrawUMLBase> figure_;
    bool lent_ = false;
    // The screen's marks on the figure when it was lent.
    bool lentSelected_ = false;
    bool lentCnnPntView_ = false;
  };
  CKeptFigure m_Figure;

 private:
  std::optional<TZelPropertyDataList> m_PropertyData;
  bool PlaceKeptFigure();
  // A copy of the lent figure as the diagram shows it; false, still lent,
  // when the diagram shows no figure of the ID.
  bool TakeBackLentFigure();
};

}  // namespace TUML
