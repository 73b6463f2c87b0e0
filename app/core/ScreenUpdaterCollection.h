#pragma once
#include <vector>

#include "system/AnsiString.h"

namespace TUML {

class CPrjID;
class CPrjDataID;
class IScreenUpdater;

// Passes every notification to the registered updaters in registration
// order. It owns none of them. Each delivery runs over the list as it was
// when the delivery began, so an updater added meanwhile first hears the next
// one, and skips an updater removed meanwhile (its window is gone); an
// exception from an updater ends the delivery and reaches the caller.
class ScreenUpdaterCollection {
 public:
  ScreenUpdaterCollection();
  ScreenUpdaterCollection(const ScreenUpdaterCollection&) = delete;
  ScreenUpdaterCollection& operator=(const ScreenUpdaterCollection&) = delete;
  virtual ~ScreenUpdaterCollection();

  virtual void OnRefresh();
  virtual void BeginUpdate();
  virtual void EndUpdate();
  virtual void OnAddProject(const CPrjID& project);
  virtual void OnUpdateProject(const CPrjID& project);
  virtual void OnDeleteProject(const CPrjID& project);
  virtual void OnAddProjectData(const CPrjDataID& document);
  virtual void OnUpdateProjectData(const CPrjDataID& document);
  virtual void OnDeleteProjectData(const CPrjDataID& document);
  virtual void OnAddDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnSelectedDicData(const CPrjDataID& dictionary, AnsiString name);
  virtual void OnActiveDgmWnd(const CPrjDataID& document);
  virtual void OnDeactiveDgmWnd(const CPrjDataID& document);
  virtual void OnAddDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnUpdateDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnDeleteDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnSelectedDgmData(const CPrjDataID& diagram, AnsiString objectID);
  virtual void OnCloseQuery(bool* canClose);

  // A null updater is ignored. Registering one twice makes it hear
  // everything twice.
  void AddScreenUpdater(IScreenUpdater* updater);
  // Removes one entry of the updater; an unregistered one changes nothing.
  void RemoveScreenUpdater(IScreenUpdater* updater);

 private:
  template <class Call>
  void Deliver(Call call);

  bool IsRegistered(const IScreenUpdater* updater) const;

  std::vector<IScreenUpdater*> _updaters;
  // Counts removals, so that a delivery looks the list up again only when a
  // handler removed an updater.
  unsigned _removals = 0;
};

}  // namespace TUML
