#pragma once
#include <memory>
#include <vector>

#include "base/refcnt/Cloneable.h"

namespace TUML {

// Every change to the data is one of these: a value object that runs one
// operation of the application object from its fields alone, any number of
// times, and copies itself deeply. It may own an ordered list of children
// that run as one batch.
class CAppCommand : public zel::CCloneable {
 public:
  CAppCommand() = default;
  // Clones every child, in order.
  CAppCommand(const CAppCommand& other);
  CAppCommand& operator=(const CAppCommand&) = delete;
  ~CAppCommand() override;

  CAppCommand* Clone() const override = 0;
  // True on success.
  virtual bool Execute() = 0;
  // Called on the command that redoes a step just before the step is
  // undone, while the document still shows what it made: a command that
  // handed what it holds to the document takes a copy back for its next
  // run. By default each child does.
  virtual void KeepForRedo();

  // Inserts a clone of command before position idx (0 to CollectionCount);
  // std::out_of_range otherwise.
  void InsertToCollection(const CAppCommand& command, int idx);
  // The same, taking the command itself (a large child is not copied).
  void InsertToCollection(std::unique_ptr<CAppCommand> command, int idx);
  int CollectionCount() const;
  // The children in order inside one begin-update of the application,
  // stopping at the first that fails; nothing already run is taken back.
  bool ExecuteCollection();

  // Owned clones, in the order they run.
  std::vector<CAppCommand*> m_Collection;
};

}  // namespace TUML
