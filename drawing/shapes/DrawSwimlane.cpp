#include "drawing/shapes/DrawSwimlane.h"

#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"

namespace TUML {

namespace {

// The name comes before the size, and the font without its style.
const CDrawOutlineShape::TTextKeys kSwimlaneKeys = {DrawObjectType::CDrawSwimlane,
                                                    DrawingObjectsCommon::PROP_SwimlaneName, true, false};

}  // namespace

CDrawSwimlane::CDrawSwimlane() : CDrawFramedText(kSwimlaneKeys) {}

CDrawSwimlane::~CDrawSwimlane() = default;

AnsiString CDrawSwimlane::GetKindName() const { return "スイムレーン"; }

}  // namespace TUML
