/*
 * Appends children to composite commands, either as clones or by handing over ownership, and
 * builds the object position and parent children that several composites share.
 */
#include "app/commands/AppCommandChild.h"

#include <utility>

#include "app/commands/AppCommandSetUMLObj.h"

namespace TUML {

void AppendChild(CAppCommand& composite, const CAppCommand& child) {
  // The count is the highest index the insert accepts: with two children, the new one goes in at
  // 2.
  composite.InsertToCollection(child, composite.CollectionCount());
}

void AppendChild(CAppCommand& composite, std::unique_ptr<CAppCommand> child) {
  composite.InsertToCollection(std::move(child), composite.CollectionCount());
}

void AppendObjectPos(CAppCommand& composite, const CPrjDataID& diagram, const AnsiString& objectID, const TPoint& pos) {
  auto child = ChildFor<CAppCommandSetUMLObjPos>(diagram, objectID);
  child.m_ptPos = pos;
  // The local child is cloned into the composite, so it may go out of scope afterwards.
  AppendChild(composite, child);
}

void AppendObjectParent(CAppCommand& composite, const CPrjDataID& diagram, const AnsiString& objectID,
                        const AnsiString& parentID) {
  auto child = ChildFor<CAppCommandSetUMLObjHierarchyParent>(diagram, objectID);
  child.m_sParent = parentID;
  AppendChild(composite, child);
}

}  // namespace TUML
