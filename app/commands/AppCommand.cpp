/*
 * Keeps the children of a composite command as raw pointers it owns, from insertion or cloning
 * until the destructor deletes them. Both insert overloads end in the owning one, and a run walks
 * the same list in order.
 */
#include "app/commands/AppCommand.h"

#include <stdexcept>

#include "app/core/IApplication.h"
#include "app/core/RedrawController.h"

namespace TUML {

CAppCommand::CAppCommand(const CAppCommand& other) : zel::CCloneable(other) {
  try {
    for (const CAppCommand* child : other.m_Collection) m_Collection.push_back(child->Clone());
  } catch (...) {
    // A constructor that throws gets no destructor call, so the clones made so far are deleted
    // here before the exception goes on.
    for (CAppCommand* child : m_Collection) delete child;
    throw;
  }
}

CAppCommand::~CAppCommand() {
  for (CAppCommand* child : m_Collection) delete child;
}

void CAppCommand::InsertToCollection(const CAppCommand& command, int idx) {
  if (idx < 0 || idx > CollectionCount()) throw std::out_of_range("CAppCommand::InsertToCollection() idxが不正");
  InsertToCollection(std::unique_ptr<CAppCommand>(command.Clone()), idx);
}

void CAppCommand::InsertToCollection(std::unique_ptr<CAppCommand> command, int idx) {
  if (idx < 0 || idx > CollectionCount()) throw std::out_of_range("CAppCommand::InsertToCollection() idxが不正");
  // The insert may throw while allocating; release comes after it so that the unique_ptr still
  // owns the command in that case.
  m_Collection.insert(m_Collection.begin() + idx, command.get());
  command.release();
}

void CAppCommand::KeepForRedo() {
  for (CAppCommand* child : m_Collection) child->KeepForRedo();
}

int CAppCommand::CollectionCount() const { return static_cast<int>(m_Collection.size()); }

bool CAppCommand::ExecuteCollection() {
  if (!g_Application) throw std::runtime_error("g_Application==NULL");
  // Ended on every path, also when a child throws.
  zel::bcb::CRedrawController<IApplication*> batch(g_Application, false);
  for (CAppCommand* child : m_Collection)
    if (!child->Execute()) return false;
  // An empty list also succeeds.
  return true;
}

}  // namespace TUML
