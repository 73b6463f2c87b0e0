#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "system/AnsiString.h"

namespace TUML {

class CDrawColleague;

// The follow relations between drawing objects: a source tells its
// accepters when it changes, changes its ID or goes away. The table holds
// plain pointers; owners call DeleteObject before a colleague dies.
class CDrawMediator {
 public:
  using ColleagueList = std::deque<CDrawColleague*>;

  CDrawMediator() = default;
  CDrawMediator(const CDrawMediator&) = default;
  CDrawMediator& operator=(const CDrawMediator&) = default;
  virtual ~CDrawMediator() = default;

  virtual void ChangeObject(CDrawColleague* source, void* data);
  virtual void ChangeObjectID(CDrawColleague* source, AnsiString oldID, AnsiString newID, void* data);
  virtual void SetRelationship(CDrawColleague* source, CDrawColleague* accepter);
  // Records every (source, accepter) pair not yet recorded, then tells the
  // accepters of each source once: a whole screen's relations in time
  // proportional to them, where one SetRelationship per pair would tell a
  // source's accepters again at every pair. std::invalid_argument, with
  // nothing recorded, when a pair holds null.
  virtual void SetRelationships(const std::vector<std::pair<CDrawColleague*, CDrawColleague*>>& pairs);
  virtual void ClearRelationship(CDrawColleague* source, CDrawColleague* accepter);
  virtual void ClearRelationshipEventSource(CDrawColleague* source);
  virtual void ClearRelationshipEventAccepter(CDrawColleague* accepter);
  virtual void ClearRelationship();
  virtual void DeleteObject(CDrawColleague* colleague, bool notify, void* data);
  // Null filters match everything; null lists are skipped. The lists are parallel.
  virtual void RelationList(const CDrawColleague* source, const CDrawColleague* accepter,
                            ColleagueList* sources, ColleagueList* accepters) const;
  // Would letting line follow a and b make something follow itself?
  // The line's present ends do not count; the table is left as it is.
  virtual bool TestCrossReference(const CDrawColleague* line, const CDrawColleague* a,
                                  const CDrawColleague* b) const;

  bool TestCrossReference_cross(const CDrawColleague* x, const CDrawColleague* y) const;
  bool TestCrossReference_sub(const CDrawColleague* x, const CDrawColleague* y) const;

 private:
  // multimap keeps equal keys in insertion order.
  using Table = std::multimap<CDrawColleague*, CDrawColleague*>;

  bool Recorded(const CDrawColleague* source, const CDrawColleague* accepter) const;
  void Record(CDrawColleague* source, CDrawColleague* accepter);
  // Takes the source from the accepter's sources.
  void Unrecord(const CDrawColleague* source, const CDrawColleague* accepter);
  std::vector<CDrawColleague*> AccepterOf(CDrawColleague* source) const;
  bool Reaches(const CDrawColleague* x, const CDrawColleague* y, std::set<const CDrawColleague*>& visited) const;

  Table table_;
  // The sources of each accepter, one per pair of the table: a colleague
  // that goes leaves the table in time proportional to its pairs.
  std::unordered_map<const CDrawColleague*, std::vector<CDrawColleague*>> sourcesOf_;
  // Counts the changes of the table: a walk that sees it unchanged needs
  // not ask whether each pair is still there.
  std::uint64_t changes_ = 0;
};

}  // namespace TUML
