/*
 * Implements what text figures share: a rectangle hit test, access to the screen's resolution, and
 * storage of text, size, font and alignment. The two constructor arguments steer the storage,
 * giving the kind to write and whether vertical alignment takes part. Saving writes each key that
 * restoring requires, so a change to one of the two must be matched in the other.
 */
#include "drawing/DrawTextFigure.h"

#include <cstdio>
#include <cstdlib>

#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "graphics/TFont.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

using DrawingObjectsCommon::PROP_Height;
using DrawingObjectsCommon::PROP_ObjectType;
using DrawingObjectsCommon::PROP_Width;

const char kFillBG[] = "FillBG";
const char kString[] = "String";
const char kFont[] = "Font";
const char kName[] = "Name";
const char kSize[] = "Size";
const char kAlignH[] = "AlignH";
const char kAlignV[] = "AlignV";

}  // namespace

// Only the pointer to objectType is kept, and copies of the figure share it, so the text must
// outlive them all, as a constant does.
CDrawTextFigure::CDrawTextFigure(const char* objectType, bool withAlignV)
    : CDrawColorObject(clWhite, clBlack), CDrawRectObjectIF(100, 100), objectType_(objectType), withAlignV_(withAlignV) {}

CDrawTextFigure::~CDrawTextFigure() = default;

bool CDrawTextFigure::HitTest(int x, int y) {
  const TRect r = Rect();
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

// A caller must expect 0 and not divide by it.
int CDrawTextFigure::ScreenDPI() const {
  const CUmlScreenModel* screen = UmlScreen();
  return screen ? screen->GetDPI() : 0;
}

bool CDrawTextFigure::OnRestoreInstance(const TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnRestoreInstance(list)) return false;
  // Everything is looked up before anything is set, so a refused list
  // leaves this class's fields as they were.
  const zx::CXmlElement* fillBG = list->FindPropDataElement(kFillBG);
  const zx::CXmlElement* width = list->FindPropDataElement(PROP_Width);
  const zx::CXmlElement* height = list->FindPropDataElement(PROP_Height);
  const zx::CXmlElement* text = list->FindPropDataElement(kString);
  const zx::CXmlElement* font = list->FindPropDataElement(kFont);
  // Name and size are looked up below the font entry. Without that entry both stay null, so the
  // check below refuses the list without testing font itself.
  const zx::CXmlElement* name = font ? list->FindPropDataElement(kName, font) : nullptr;
  const zx::CXmlElement* size = font ? list->FindPropDataElement(kSize, font) : nullptr;
  const zx::CXmlElement* alignH = list->FindPropDataElement(kAlignH);
  const zx::CXmlElement* alignV = withAlignV_ ? list->FindPropDataElement(kAlignV) : nullptr;
  if (!fillBG || !width || !height || !text || !name || !size || !alignH || (withAlignV_ && !alignV)) return false;
  font_.SetFillBG(PropertyValue::Bool(fillBG));
  SetWidth(PropertyValue::Int(width));
  SetHeight(PropertyValue::Int(height));
  font_.Font()->SetName(PropertyValue::Text(name));
  // A fraction is cut off: 10.7 points are 10.
  font_.Font()->SetSize(static_cast<int>(std::atof(PropertyValue::Text(size).c_str())));
  // SetText is virtual: an override runs with the size and font already restored, but the
  // alignments not yet.
  SetText(PropertyValue::Text(text));
  alignH_ = static_cast<std::int8_t>(PropertyValue::Int(alignH));
  if (withAlignV_) alignV_ = static_cast<std::int8_t>(PropertyValue::Int(alignV));
  return true;
} catch (...) {
  return ShowHookFailure();
}

bool CDrawTextFigure::OnSaveInstance(TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnSaveInstance(list)) return false;
  PropertyValue::SetText(list, PROP_ObjectType, objectType_);
  PropertyValue::SetBool(list, kFillBG, font_.FillBG());
  PropertyValue::SetInt(list, PROP_Width, Width());
  PropertyValue::SetInt(list, PROP_Height, Height());
  PropertyValue::SetText(list, kString, GetText());
  zx::CXmlElement* font = list->GetPropDataElementEx(kFont);
  PropertyValue::SetText(list, kName, font_.FontName(), font);
  char size[32];
  // "%G" takes a double and drops trailing zeros, so a size of 12 is written as "12", which
  // restoring reads back through atof.
  std::snprintf(size, sizeof size, "%G", static_cast<double>(font_.Font()->GetSize()));
  PropertyValue::SetText(list, kSize, size, font);
  PropertyValue::SetInt(list, kAlignH, alignH_);
  if (withAlignV_) PropertyValue::SetInt(list, kAlignV, alignV_);
  return true;
} catch (...) {
  return ShowHookFailure();
}

}  // namespace TUML
