#include "drawing/shapes/DrawActorBox.h"

#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"

namespace TUML {

namespace {

// The name comes before the size, and the font without its style.
const CDrawOutlineShape::TTextKeys kActorBoxKeys = {DrawObjectType::CDrawActorBox,
                                                    DrawingObjectsCommon::PROP_ActorBoxName, true, false};

}  // namespace

CDrawActorBox::CDrawActorBox() : CDrawFramedText(kActorBoxKeys) {}

CDrawActorBox::~CDrawActorBox() = default;

AnsiString CDrawActorBox::GetKindName() const { return "システム境界線"; }

}  // namespace TUML
