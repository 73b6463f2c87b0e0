#pragma once
#include "system/AnsiString.h"

namespace TUML {

// What the object view reads of a drawing object: the name and the code of
// its kind, by which it groups and labels the objects of a diagram.
class IObjectView {
 public:
  // The kind codes; every drawing class answers its own.
  enum KindCode : int {
    kindActorBox = 0,
    kindActivity = 1,
    kindActor = 2,
    kindClass = 3,
    kindClassObject = 4,
    kindDecision = 5,
    kindEnd = 6,
    kindMemo = 7,
    kindRecvSig = 8,
    kindSendSig = 9,
    kindService = 10,
    kindStart = 11,
    kindSyncBarH = 12,
    kindSyncBarV = 13,
    kindCnctLine = 14,
    kindTextArea = 15,
    kindSwimlane = 16,
    kindLine = 17,
    kindPackage = 18,
  };

  IObjectView() = default;
  IObjectView(const IObjectView&) = default;
  IObjectView& operator=(const IObjectView&) = default;
  virtual ~IObjectView() = default;

  virtual AnsiString GetKindName() const = 0;
  virtual int GetKind() const = 0;
};

}  // namespace TUML
