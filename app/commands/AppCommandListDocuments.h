#pragma once
#include "app/commands/AppCommand.h"

namespace TUML {

class CPrjDataID;
class CUmlObject;

// Whole documents of a project put in place, added or taken away as one
// step; the children run in order and stop at the first that fails.
class CAppCommandListDocuments : public CAppCommand {
 public:
  CAppCommandListDocuments* Clone() const override;
  bool Execute() override;

  // A snapshot of data put in place of the document id names, or added at
  // pos when the project has none of that name.
  void AppendPutDocument(const CPrjDataID& id, CUmlObject* data, int pos);
  void AppendDeleteDocument(const CPrjDataID& id);
};

}  // namespace TUML
