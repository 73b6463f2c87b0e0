#pragma once
#include "classes/Types.h"
#include "system/AnsiString.h"

namespace TUML {

// One end of a connection line: fixed to a numbered connection point of an
// object, or at a free position on or near it.
class CDrawCnctInfo {
 public:
  CDrawCnctInfo() = default;
  explicit CDrawCnctInfo(const AnsiString& objID) : objID_(objID) {}
  CDrawCnctInfo(const AnsiString& objID, int cnctPnt) : objID_(objID), cnctPnt_(cnctPnt) {}
  CDrawCnctInfo(const AnsiString& objID, const TPoint& position)
      : objID_(objID), isPosition_(true), position_(position) {}

  const AnsiString& ObjID() const { return objID_; }
  // A free position rather than a connection point.
  bool IsPosition() const { return isPosition_; }
  int CnctPnt() const;
  void SetCnctPnt(int index);
  TPoint Position() const;
  void SetPosition(const TPoint& position);

  // Only the member of the ends' kind is compared.
  bool operator==(const CDrawCnctInfo& other) const;

 private:
  AnsiString objID_;
  bool isPosition_ = false;
  int cnctPnt_ = 0;
  TPoint position_;
};

}  // namespace TUML
