#pragma once
#include <map>

#include "ui/canvas/DrawCnctInfo.h"

namespace TUML {

// What every connection line offers: its ends by point id, and the bend
// points of routings that have them.
class CDrawCnctIF {
 public:
  CDrawCnctIF() = default;
  CDrawCnctIF(const CDrawCnctIF&) = default;
  CDrawCnctIF& operator=(const CDrawCnctIF&) = default;
  virtual ~CDrawCnctIF() = default;

  // Stores the end and moves the line's end there.
  virtual void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) = 0;
  // False for an unknown id, leaving out untouched; out may be null.
  virtual bool CnctPnt(int pntID, CDrawCnctInfo* out) const;
  virtual void DeleteCnctPnt(int pntID);
  // Removes every end on that object (the IDs compared exactly).
  virtual void DeleteDrawObject(const AnsiString& objID);
  virtual void DeleteCnctPntAll();
  virtual int CountPntID() const;
  // -1 when there are no ends.
  virtual int FirstPntID() const;
  // The argument itself when it is the last id or unknown.
  virtual int NextPntID(int pntID) const;
  // Routings without bend points keep these: the count is 0, the rest refuse.
  virtual void SetMiddlePoint(int index, const TPoint& point);
  virtual TPoint MiddlePoint(int index) const;
  virtual int MiddlePointCount() const;
  virtual void InsertMiddlePoint(int index, const TPoint& point);
  virtual void DeleteMiddlePoint(int index);

  void SetCnctPnt(int pntID, const CDrawCnctInfo& end);

 private:
  std::map<int, CDrawCnctInfo> ends_;
};

}  // namespace TUML
