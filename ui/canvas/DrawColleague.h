#pragma once
#include <deque>

#include "system/AnsiString.h"

namespace TUML {

class CDrawMediator;

// A drawing object that follows others through a mediator's table.
class CDrawColleague {
 public:
  CDrawColleague() = default;
  // A copy belongs to no table until one records it.
  CDrawColleague(const CDrawColleague&) {}
  // The target keeps the mediator that recorded it.
  CDrawColleague& operator=(const CDrawColleague&) { return *this; }
  virtual ~CDrawColleague() = default;

  virtual void OnChanged(CDrawColleague* source, bool flag, void* data);
  virtual void OnChangedID(CDrawColleague* source, const AnsiString& oldID,
                           const AnsiString& newID, void* data);
  // The IDs of the objects this colleague follows.
  virtual void Relationship(std::deque<AnsiString>& ids) const;

  CDrawMediator* Mediator() const { return mediator_; }
  void SetMediator(CDrawMediator* mediator) { mediator_ = mediator; }

 private:
  CDrawMediator* mediator_ = nullptr;
};

}  // namespace TUML
