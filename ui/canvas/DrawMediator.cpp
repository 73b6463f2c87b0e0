#include "ui/canvas/DrawMediator.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "ui/canvas/DrawColleague.h"

namespace TUML {

namespace {

CDrawColleague* Key(const CDrawColleague* colleague) { return const_cast<CDrawColleague*>(colleague); }

}  // namespace

bool CDrawMediator::Recorded(const CDrawColleague* source, const CDrawColleague* accepter) const {
  auto range = table_.equal_range(Key(source));
  for (auto it = range.first; it != range.second; ++it)
    if (it->second == accepter) return true;
  return false;
}

void CDrawMediator::Record(CDrawColleague* source, CDrawColleague* accepter) {
  table_.emplace(source, accepter);
  sourcesOf_[accepter].push_back(source);
  ++changes_;
}

void CDrawMediator::Unrecord(const CDrawColleague* source, const CDrawColleague* accepter) {
  auto found = sourcesOf_.find(accepter);
  if (found == sourcesOf_.end()) return;
  std::vector<CDrawColleague*>& sources = found->second;
  auto it = std::find(sources.begin(), sources.end(), source);
  if (it != sources.end()) sources.erase(it);
  if (sources.empty()) sourcesOf_.erase(found);
}

CDrawMediator::ColleagueList CDrawMediator::AccepterOf(CDrawColleague* source) const {
  ColleagueList accepters;
  RelationList(source, nullptr, nullptr, &accepters);
  return accepters;
}

// A handler may change the table: walk a copy and skip pairs removed
// meanwhile (asked only once the table has changed, so that a source with
// many accepters is not searched once per accepter).
void CDrawMediator::ChangeObject(CDrawColleague* source, void* data) {
  if (!source) return;
  const std::uint64_t changes = changes_;
  for (CDrawColleague* accepter : AccepterOf(source))
    if (changes_ == changes || Recorded(source, accepter)) accepter->OnChanged(source, false, data);
}

void CDrawMediator::ChangeObjectID(CDrawColleague* source, AnsiString oldID, AnsiString newID, void* data) {
  if (!source) return;
  const std::uint64_t changes = changes_;
  for (CDrawColleague* accepter : AccepterOf(source))
    if (changes_ == changes || Recorded(source, accepter)) accepter->OnChangedID(source, oldID, newID, data);
}

void CDrawMediator::SetRelationship(CDrawColleague* source, CDrawColleague* accepter) {
  if (!source || !accepter)
    throw std::invalid_argument("CDrawMediator::SetRelationship() 引数にNULLが含まれる");
  if (Recorded(source, accepter)) return;
  source->SetMediator(this);
  accepter->SetMediator(this);
  Record(source, accepter);
  ChangeObject(source, nullptr);
}

void CDrawMediator::SetRelationships(const std::vector<std::pair<CDrawColleague*, CDrawColleague*>>& pairs) {
  for (const auto& [source, accepter] : pairs)
    if (!source || !accepter) throw std::invalid_argument("CDrawMediator::SetRelationships() 引数にNULLが含まれる");
  // Only the pairs of the sources named can be recorded already: adding a
  // few objects' relations to a large table does not read all of it.
  std::set<std::pair<CDrawColleague*, CDrawColleague*>> recorded;
  std::set<CDrawColleague*> named;
  for (const auto& pair : pairs) {
    if (table_.empty()) break;
    if (!named.insert(pair.first).second) continue;
    const auto range = table_.equal_range(pair.first);
    recorded.insert(range.first, range.second);
  }
  std::vector<CDrawColleague*> sources;
  std::set<CDrawColleague*> listed;
  for (const auto& pair : pairs) {
    if (!recorded.insert(pair).second) continue;
    pair.first->SetMediator(this);
    pair.second->SetMediator(this);
    Record(pair.first, pair.second);
    if (listed.insert(pair.first).second) sources.push_back(pair.first);
  }
  for (CDrawColleague* source : sources) ChangeObject(source, nullptr);
}

void CDrawMediator::ClearRelationship(CDrawColleague* source, CDrawColleague* accepter) {
  auto range = table_.equal_range(source);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == accepter) {
      table_.erase(it);
      Unrecord(source, accepter);
      ++changes_;
      return;
    }
  }
}

void CDrawMediator::ClearRelationshipEventSource(CDrawColleague* source) {
  auto range = table_.equal_range(source);
  for (auto it = range.first; it != range.second; ++it) Unrecord(source, it->second);
  table_.erase(range.first, range.second);
  ++changes_;
}

void CDrawMediator::ClearRelationshipEventAccepter(CDrawColleague* accepter) {
  auto found = sourcesOf_.find(accepter);
  if (found != sourcesOf_.end()) {
    for (CDrawColleague* source : found->second) {
      auto range = table_.equal_range(source);
      for (auto it = range.first; it != range.second; ++it) {
        if (it->second != accepter) continue;
        table_.erase(it);
        break;
      }
    }
    sourcesOf_.erase(found);
  }
  ++changes_;
}

void CDrawMediator::ClearRelationship() {
  table_.clear();
  sourcesOf_.clear();
  ++changes_;
}

void CDrawMediator::DeleteObject(CDrawColleague* colleague, bool notify, void* data) {
  if (notify) ChangeObject(colleague, data);
  ClearRelationshipEventSource(colleague);
  ClearRelationshipEventAccepter(colleague);
}

void CDrawMediator::RelationList(const CDrawColleague* source, const CDrawColleague* accepter,
                                 ColleagueList* sources, ColleagueList* accepters) const {
  if (sources) sources->clear();
  if (accepters) accepters->clear();
  // A source's pairs lie together, in the order they were recorded.
  auto first = table_.begin();
  auto last = table_.end();
  if (source) std::tie(first, last) = table_.equal_range(const_cast<CDrawColleague*>(source));
  for (auto it = first; it != last; ++it) {
    const auto& [s, a] = *it;
    if (accepter && a != accepter) continue;
    if (sources) sources->push_back(s);
    if (accepters) accepters->push_back(a);
  }
}

bool CDrawMediator::TestCrossReference_cross(const CDrawColleague* x, const CDrawColleague* y) const {
  if (!x || !y) throw std::invalid_argument("CDrawMediator::TestCrossReference_cross() 引数にNULLが含まれる");
  return Recorded(x, y) && Recorded(y, x);
}

bool CDrawMediator::TestCrossReference_sub(const CDrawColleague* x, const CDrawColleague* y) const {
  std::set<const CDrawColleague*> visited;
  return Reaches(x, y, visited);
}

// A node is explored once, so a loop already in the table (a malformed
// file, a paste) still ends.
bool CDrawMediator::Reaches(const CDrawColleague* x, const CDrawColleague* y,
                            std::set<const CDrawColleague*>& visited) const {
  if (!visited.insert(y).second) return false;
  auto found = sourcesOf_.find(y);
  if (found == sourcesOf_.end()) return false;
  for (const CDrawColleague* s : found->second)
    if (s == x || Reaches(x, s, visited)) return true;
  return false;
}

// The line's present ends do not count, as if its pairs were cleared; the
// table stays as it is and nobody is told, since this only asks.
bool CDrawMediator::TestCrossReference(const CDrawColleague* line, const CDrawColleague* a,
                                       const CDrawColleague* b) const {
  if (!line || !a || !b) throw std::invalid_argument("CDrawMediator::TestCrossReference() 引数にNULLが含まれる");
  // The line's own ends count as absent: a mutual pair with the line would
  // need one of them, and a chain from the line never needs to re-enter it.
  for (const CDrawColleague* target : {a, b})
    if (TestCrossReference_sub(line, target)) return true;
  return false;
}

}  // namespace TUML
