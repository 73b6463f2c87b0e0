#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include "app/commands/AppCommandBases.h"
#include "drawing/DrawCnctLine.h"

class TZelPropertyDataList;

namespace TUML {

class CDrawCnctInfo;
class CDrawUMLBase;
class CPrjDataID;

// Objects added, connected, deleted or selected on one diagram as one
// step (a paste, the automatic connection lines and their inverse), inside
// one redraw bracket of the diagram.
class CAppCommandListUMLObj : public CAppCommandDgmPosBase {
 public:
  CAppCommandListUMLObj* Clone() const override;
  bool Execute() override;

  void AppendAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID, const TZelPropertyDataList& data,
                       int zOrder, bool updateMediator);
  // The same, taking the list's trees as they stand instead of copying
  // them: a list with its defaults filled, as a saved list has them.
  void AppendAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID, TZelPropertyDataList&& data,
                       int zOrder, bool updateMediator);
  // The same for a figure the factory built, kept instead of a list (see
  // CAppCommandAddUMLObj::CKeptFigure); the child leaves showing the window
  // to this list.
  void AppendAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID, std::unique_ptr<CDrawUMLBase> figure,
                       int zOrder, bool updateMediator);
  void AppendSelectUMLObj(const CPrjDataID& diagram, const std::deque<AnsiString>& objectIDs);
  void AppendAddCnct(const CPrjDataID& diagram, const AnsiString& connectorID, const CDrawCnctInfo& start,
                     const CDrawCnctInfo& end, CDrawCnctLine::LineKindType lineKind, std::uint8_t rerationshipKind);
  void AppendDeleteUMLObj(const CPrjDataID& diagram, const AnsiString& objectID);
  void AppendAddRerationshipToMediator(const CPrjDataID& diagram);
  // Only the relations of the objects of the IDs, added to those kept: for
  // objects added by this list that depend on none but each other.
  void AppendAddRerationshipToMediator(const CPrjDataID& diagram, const std::deque<AnsiString>& objectIDs);
};

}  // namespace TUML
