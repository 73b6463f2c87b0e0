#include "drawing/DrawCnctLineImplBase.h"

#include <stdexcept>

namespace TUML {

CDrawCnctLineImplBase::CDrawCnctLineImplBase(const CDrawCnctLineImplBase& other)
    : CDrawArrowLine(other), CDrawCnctIF(other), CDrawCnctLabelIF(other) {}

CDrawCnctLineImplBase::~CDrawCnctLineImplBase() = default;

bool CDrawCnctLineImplBase::OnRestoreInstance(const TZelPropertyDataList*) { return false; }

bool CDrawCnctLineImplBase::OnSaveInstance(TZelPropertyDataList*) { return false; }

bool CDrawCnctLineImplBase::FindLine(const TPoint&, TPoint*, TPoint*, int*) {
  throw std::runtime_error("CDrawCnctLineImplBase::FindLine 未実装のメソッドを呼び出しました");
}

}  // namespace TUML
