/*
 * Gathers puts and deletes of whole documents as children and runs them in the order appended, so
 * a delete that frees a name for a put has to be appended first.
 */
#include "app/commands/AppCommandListDocuments.h"

#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandDocument.h"

namespace TUML {

CAppCommandListDocuments* CAppCommandListDocuments::Clone() const { return new CAppCommandListDocuments(*this); }

// Uses no redraw bracket, as the children may name different documents.
bool CAppCommandListDocuments::Execute() { return ExecuteCollection(); }

void CAppCommandListDocuments::AppendPutDocument(const CPrjDataID& id, CUmlObject* data, int pos) {
  auto child = ChildFor<CAppCommandAddDgm>(id);
  child.SetProjectData(data);
  child.m_iPos = pos;
  AppendChild(*this, child);
}

void CAppCommandListDocuments::AppendDeleteDocument(const CPrjDataID& id) {
  AppendChild(*this, ChildFor<CAppCommandDeleteDgm>(id));
}

}  // namespace TUML
