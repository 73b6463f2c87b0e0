/*
 * Holds a line end whose isPosition_ flag tells which of cnctPnt_ and position_ counts. Each
 * setter switches the kind, and the getter of the other kind throws.
 */
#include "ui/canvas/DrawCnctInfo.h"

#include <stdexcept>

namespace TUML {

int CDrawCnctInfo::CnctPnt() const {
  if (isPosition_) throw std::runtime_error("CDrawCnctInfo::CnctPnt 端点の形式が接続ポイントではありません");
  return cnctPnt_;
}

void CDrawCnctInfo::SetCnctPnt(int index) {
  isPosition_ = false;
  cnctPnt_ = index;
}

TPoint CDrawCnctInfo::Position() const {
  if (!isPosition_) throw std::runtime_error("CDrawCnctInfo::Position 端点の形式が座標ではありません");
  return position_;
}

void CDrawCnctInfo::SetPosition(const TPoint& position) {
  isPosition_ = true;
  position_ = position;
}

// The unused member may hold a leftover from before a switch, so it must not affect equality.
bool CDrawCnctInfo::operator==(const CDrawCnctInfo& other) const {
  if (objID_ != other.objID_ || isPosition_ != other.isPosition_) return false;
  return isPosition_ ? position_ == other.position_ : cnctPnt_ == other.cnctPnt_;
}

}  // namespace TUML
