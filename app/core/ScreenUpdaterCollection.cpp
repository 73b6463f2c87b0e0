/*
 * Fans each notification out to the registered updaters: the notification methods wrap their
 * arguments in a lambda and hand it to Deliver, which makes the calls. Deliver walks a copy of
 * _updaters, so handlers may add or remove updaters, or send further notifications, during the
 * walk. RemoveScreenUpdater and Deliver are tied by _removals: a changed count makes the running
 * delivery check each remaining updater against the live list before calling it.
 */
#include "app/core/ScreenUpdaterCollection.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/core/IScreenUpdater.h"

namespace TUML {

ScreenUpdaterCollection::ScreenUpdaterCollection() = default;

ScreenUpdaterCollection::~ScreenUpdaterCollection() = default;

template <class Call>
void ScreenUpdaterCollection::Deliver(Call call) {
  // A handler may register or remove updaters while it runs: the updaters
  // of the moment are copied, onto the stack while they are few (a paste
  // tells of thousands of objects one by one).
  constexpr std::size_t kFew = 8;
  IScreenUpdater* few[kFew];
  std::vector<IScreenUpdater*> many;
  IScreenUpdater* const* updaters = few;
  const std::size_t count = _updaters.size();
  // Exactly 8 updaters still fit the array; a ninth moves the copy to many, whose data() is taken
  // after the assignment because that may allocate.
  if (count <= kFew) {
    std::copy(_updaters.begin(), _updaters.end(), few);
  } else {
    many = _updaters;
    updaters = many.data();
  }
  // Read before the first handler runs; only inequality is tested later, so a wrap of the unsigned
  // counter does no harm.
  const unsigned removals = _removals;
  for (std::size_t i = 0; i < count; ++i) {
    // With A, B and C copied, A's handler removing C takes the count from 0 to 1: B is looked up,
    // found and called, C is skipped. The pointer is checked before it is dereferenced, since a
    // removed updater may already be destroyed.
    if (_removals != removals && !IsRegistered(updaters[i])) continue;
    call(*updaters[i]);
  }
}

bool ScreenUpdaterCollection::IsRegistered(const IScreenUpdater* updater) const {
  return std::find(_updaters.begin(), _updaters.end(), updater) != _updaters.end();
}

void ScreenUpdaterCollection::OnRefresh() {
  Deliver([](IScreenUpdater& u) { u.OnRefresh(); });
}
void ScreenUpdaterCollection::BeginUpdate() {
  Deliver([](IScreenUpdater& u) { u.BeginUpdate(); });
}
void ScreenUpdaterCollection::EndUpdate() {
  Deliver([](IScreenUpdater& u) { u.EndUpdate(); });
}
void ScreenUpdaterCollection::OnAddProject(const CPrjID& project) {
  Deliver([&](IScreenUpdater& u) { u.OnAddProject(project); });
}
void ScreenUpdaterCollection::OnUpdateProject(const CPrjID& project) {
  Deliver([&](IScreenUpdater& u) { u.OnUpdateProject(project); });
}
void ScreenUpdaterCollection::OnDeleteProject(const CPrjID& project) {
  Deliver([&](IScreenUpdater& u) { u.OnDeleteProject(project); });
}
void ScreenUpdaterCollection::OnAddProjectData(const CPrjDataID& document) {
  Deliver([&](IScreenUpdater& u) { u.OnAddProjectData(document); });
}
void ScreenUpdaterCollection::OnUpdateProjectData(const CPrjDataID& document) {
  Deliver([&](IScreenUpdater& u) { u.OnUpdateProjectData(document); });
}
void ScreenUpdaterCollection::OnDeleteProjectData(const CPrjDataID& document) {
  Deliver([&](IScreenUpdater& u) { u.OnDeleteProjectData(document); });
}
// The lambda refers to this call's own name; that is enough because Deliver returns before name
// goes away.
void ScreenUpdaterCollection::OnAddDicData(const CPrjDataID& dictionary, AnsiString name) {
  Deliver([&](IScreenUpdater& u) { u.OnAddDicData(dictionary, name); });
}
void ScreenUpdaterCollection::OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name) {
  Deliver([&](IScreenUpdater& u) { u.OnUpdateDicData(dictionary, name); });
}
void ScreenUpdaterCollection::OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name) {
  Deliver([&](IScreenUpdater& u) { u.OnDeleteDicData(dictionary, name); });
}
void ScreenUpdaterCollection::OnSelectedDicData(const CPrjDataID& dictionary, AnsiString name) {
  Deliver([&](IScreenUpdater& u) { u.OnSelectedDicData(dictionary, name); });
}
void ScreenUpdaterCollection::OnActiveDgmWnd(const CPrjDataID& document) {
  Deliver([&](IScreenUpdater& u) { u.OnActiveDgmWnd(document); });
}
void ScreenUpdaterCollection::OnDeactiveDgmWnd(const CPrjDataID& document) {
  Deliver([&](IScreenUpdater& u) { u.OnDeactiveDgmWnd(document); });
}
void ScreenUpdaterCollection::OnAddDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  Deliver([&](IScreenUpdater& u) { u.OnAddDgmData(diagram, objectID); });
}
void ScreenUpdaterCollection::OnUpdateDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  Deliver([&](IScreenUpdater& u) { u.OnUpdateDgmData(diagram, objectID); });
}
void ScreenUpdaterCollection::OnDeleteDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  Deliver([&](IScreenUpdater& u) { u.OnDeleteDgmData(diagram, objectID); });
}
void ScreenUpdaterCollection::OnSelectedDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  Deliver([&](IScreenUpdater& u) { u.OnSelectedDgmData(diagram, objectID); });
}
// Every updater gets the same pointer and the delivery does not stop at a refusal, so a later
// handler sees and can overwrite an earlier answer.
void ScreenUpdaterCollection::OnCloseQuery(bool* canClose) {
  Deliver([&](IScreenUpdater& u) { u.OnCloseQuery(canClose); });
}

void ScreenUpdaterCollection::AddScreenUpdater(IScreenUpdater* updater) {
  if (updater) _updaters.push_back(updater);
}

void ScreenUpdaterCollection::RemoveScreenUpdater(IScreenUpdater* updater) {
  const auto found = std::find(_updaters.begin(), _updaters.end(), updater);
  if (found == _updaters.end()) return;
  _updaters.erase(found);
  // Raised only after a real removal; without it a running delivery would still call the removed
  // updater.
  ++_removals;
}

}  // namespace TUML
