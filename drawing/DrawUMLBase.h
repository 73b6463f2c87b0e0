#pragma once
#include <deque>

#include "drawing/ChangeModelIF.h"
#include "drawing/DrawSerializeIF.h"
#include "system/AnsiString.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawObject.h"

namespace TUML {

// The base of every figure of a diagram: the drawn object, the mediator's
// colleague, the saved property list and the model-change interface, with a
// free comment and the list's common keys (identity, position, flags,
// comment, hierarchy parent).
class CDrawUMLBase : public CDrawObject,
                     public CDrawColleague,
                     public CDrawSerializeIF,
                     public CChangeModelIF {
 public:
  CDrawUMLBase() = default;
  CDrawUMLBase(const CDrawUMLBase&) = default;
  CDrawUMLBase& operator=(const CDrawUMLBase&) = default;
  ~CDrawUMLBase() override;

  CDrawColleague* Colleague() override { return this; }

  // Clears ids, then names the hierarchy parent when there is one.
  void Relationship(std::deque<AnsiString>& ids) const override;
  // Follows a rename of the hierarchy parent (compared byte for byte).
  void OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                   void* data) override;
  // False, with nothing changed, for a list whose root is no
  // "GeneralPropertyData" or that lacks one of the eight required keys.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  // The user's free comment, read and written directly.
  AnsiString comment_;
};

}  // namespace TUML
