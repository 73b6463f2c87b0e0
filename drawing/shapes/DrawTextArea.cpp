#include "drawing/shapes/DrawTextArea.h"

#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"

namespace TUML {

namespace {

// The text after the size, and the font with its style.
const CDrawOutlineShape::TTextKeys kTextAreaKeys = {DrawObjectType::CDrawTextArea,
                                                    DrawingObjectsCommon::PROP_Text, false, true};

}  // namespace

CDrawTextArea::CDrawTextArea() : CDrawFramedText(kTextAreaKeys) {}

CDrawTextArea::~CDrawTextArea() = default;

AnsiString CDrawTextArea::GetKindName() const { return "テキスト"; }

}  // namespace TUML
