#pragma once
#include "system/AnsiString.h"

namespace TUML {

class CUmlAssociation;

// The association side of a connection line: the line copies its
// association data to and from an association model.
class CUmlAssociationIF {
 public:
  CUmlAssociationIF() = default;
  CUmlAssociationIF(const CUmlAssociationIF&) = default;
  CUmlAssociationIF& operator=(const CUmlAssociationIF&) = default;
  virtual ~CUmlAssociationIF();

  virtual void SetToAssociationModel(CUmlAssociation* association) = 0;
  virtual void SetFromAssociationModel(const CUmlAssociation* association) = 0;
  // The object name the line's association has or would have, and its two
  // end names where asked for. Without a line behind it: false, nothing
  // filled.
  virtual bool MakeAssociationModelName(AnsiString& name, AnsiString* startName = nullptr,
                                        AnsiString* endName = nullptr);
};

}  // namespace TUML
