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

std::vector<CDrawColleague*> CDrawMediator::AccepterOf(CDrawColleague* source) const {
  std::vector<CDrawColleague*> accepters;
  const auto [first, last] = table_.equal_range(source);
  for (auto it = first; it != last; ++it) accepters.push_back(it->second);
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
  using TPair = std::pair<CDrawColleague*, CDrawColleague*>;
  // Sorted lists searched by halves, not sets with a node per pair: a
  // screen's relations are thousands of pairs. Only the pairs of the
  // sources named can be recorded already: adding a few objects' relations
  // to a large table does not read all of it.
  std::vector<TPair> recorded;
  if (!table_.empty()) {
    std::vector<CDrawColleague*> named;
    named.reserve(pairs.size());
    for (const auto& pair : pairs) named.push_back(pair.first);
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (CDrawColleague* source : named) {
      const auto range = table_.equal_range(source);
      recorded.insert(recorded.end(), range.first, range.second);
    }
    std::sort(recorded.begin(), recorded.end());
  }
  // A pair recorded already, or again after its first place, is passed
  // over; the sources are told in the order they first come.
  std::vector<std::pair<TPair, std::size_t>> byPair;
  byPair.reserve(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) byPair.emplace_back(pairs[i], i);
  std::sort(byPair.begin(), byPair.end());
  std::vector<bool> passed(pairs.size());
  for (std::size_t k = 0; k < byPair.size(); ++k)
    passed[byPair[k].second] = (k > 0 && byPair[k - 1].first == byPair[k].first) ||
                               std::binary_search(recorded.begin(), recorded.end(), byPair[k].first);
  std::vector<std::pair<CDrawColleague*, std::size_t>> bySource;
  bySource.reserve(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (!passed[i]) bySource.emplace_back(pairs[i].first, i);
  std::sort(bySource.begin(), bySource.end());
  std::vector<bool> firstOfSource(pairs.size());
  for (std::size_t k = 0; k < bySource.size(); ++k)
    if (k == 0 || bySource[k - 1].first != bySource[k].first) firstOfSource[bySource[k].second] = true;
  std::vector<CDrawColleague*> sources;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (passed[i]) continue;
    const TPair& pair = pairs[i];
    pair.first->SetMediator(this);
    pair.second->SetMediator(this);
    Record(pair.first, pair.second);
    if (firstOfSource[i]) sources.push_back(pair.first);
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
