/*
 * Supplies the index check and the guarded saving and restoring for shapes of fixed size. Error
 * texts and the stored type come from kind_, so a derived class needs no versions of its own.
 */
#include "drawing/shapes/DrawFixedShape.h"

#include <stdexcept>
#include <string>

#include "base/log/ZelGuard.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"

namespace TUML {

CDrawFixedShape::~CDrawFixedShape() = default;

void CDrawFixedShape::CheckCnnPnt(int index) const {
  // With eight points, 0 to 7 pass, while -1 and 8 throw.
  if (index < 0 || index >= CnnPntCnt()) throw std::out_of_range(std::string(kind_->type) + "::CnnPnt");
}

bool CDrawFixedShape::OnRestoreInstance(const TZelPropertyDataList* list) {
  // A named local, because the guard is given a bare pointer into this string.
  const std::string function = std::string(kind_->type) + "::OnRestoreInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    return CDrawColorObject::OnRestoreInstance(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawFixedShape::OnSaveInstance(TZelPropertyDataList* list) {
  const std::string function = std::string(kind_->type) + "::OnSaveInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, DrawingObjectsCommon::PROP_ObjectType, kind_->type);
    return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
