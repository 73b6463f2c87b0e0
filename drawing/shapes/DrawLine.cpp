/*
 * Adds the free line's kind name and guarded storage to the arrow line, which does the actual
 * saving and restoring of its data.
 */
#include "drawing/shapes/DrawLine.h"

#include "base/log/ZelGuard.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"

namespace TUML {

CDrawLine::~CDrawLine() = default;

AnsiString CDrawLine::GetKindName() const { return "直線"; }

bool CDrawLine::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawLine::OnRestoreInstance")
    return CDrawArrowLine::OnRestoreInstance(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawLine::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawLine::OnSaveInstance")
    if (!CDrawArrowLine::OnSaveInstance(list)) return false;
    // Reached only when the base has saved its part; otherwise false is returned and this type is
    // not written.
    PropertyValue::SetText(list, DrawingObjectsCommon::PROP_ObjectType, DrawObjectType::CDrawLine);
    return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
