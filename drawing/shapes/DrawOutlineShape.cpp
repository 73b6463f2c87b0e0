/*
 * Implements text access, resizing and storage once for shapes that own their outline and text
 * box. The derived class supplies the box through the virtual TextBox and the size through Width,
 * Height and their setters. The TTextKeys entry decides the type, the text's key and place, and
 * whether the font style is saved.
 */
#include "drawing/shapes/DrawOutlineShape.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/log/ZelGuard.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/RequiredKeys.h"

namespace TUML {

using namespace DrawingObjectsCommon;

CDrawOutlineShape::~CDrawOutlineShape() = default;

AnsiString CDrawOutlineShape::GetText() const { return TextBox().GetText(); }

void CDrawOutlineShape::SetText(const AnsiString& text) { TextBox().SetText(text); }

TPoint CDrawOutlineShape::CnnPnt(int index) const {
  if (index < 0 || index >= CnnPntCnt()) throw std::out_of_range(std::string(keys_->type) + "::CnnPnt");
  // Connection points coincide with the resize handles of the same index.
  return ResizePnt_Rect(index);
}

// The rectangle is taken before any setter moves the shape. Inclusive edges need the + 1: left
// 1000 and right 8999 give 8000. The absolute value keeps the size positive if the edges come back
// swapped.
void CDrawOutlineShape::DoResize(int index, int x, int y, int) {
  const TRect r = DoResize_Rect(index, x, y);
  SetLeft(r.Left);
  SetTop(r.Top);
  SetWidth(std::abs(r.Right - r.Left) + 1);
  SetHeight(std::abs(r.Bottom - r.Top) + 1);
}

bool CDrawOutlineShape::OnSaveInstance(TZelPropertyDataList* list) {
  const std::string function = std::string(keys_->type) + "::OnSaveInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, keys_->type);
    const CDrawBoxStr& box = TextBox();
    // Exactly one of the two opposite tests on textBeforeSize writes the text, so the flag changes
    // its place in the list, not its presence.
    if (keys_->textBeforeSize) PropertyValue::SetText(list, keys_->text, box.GetText());
    PropertyValue::SetInt(list, PROP_Width, Width());
    PropertyValue::SetInt(list, PROP_Height, Height());
    if (!keys_->textBeforeSize) PropertyValue::SetText(list, keys_->text, box.GetText());
    PropertyValue::SetInt(list, PROP_AlignHolizon, box.AlignH());
    PropertyValue::SetInt(list, PROP_AlignVertical, box.AlignV());
    return box.TextFont().SaveFont(list, keys_->withStyle);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawOutlineShape::OnRestoreInstance(const TZelPropertyDataList* list) {
  const std::string function = std::string(keys_->type) + "::OnRestoreInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    const char* const keys[] = {PROP_Width, PROP_Height, keys_->text, PROP_AlignHolizon, PROP_AlignVertical};
    const zx::CXmlElement* values[5];
    // Returns before the size, text or alignment is touched; only the base data has been restored
    // by then.
    if (!FindRequiredKeys(list, keys, values)) return false;
    SetWidth(PropertyValue::Int(values[0]));
    SetHeight(PropertyValue::Int(values[1]));
    CDrawBoxStr& box = TextBox();
    box.SetText(PropertyValue::Text(values[2]));
    // Alignment is narrowed to one signed byte, so a stored 257 would arrive as 1.
    box.SetAlignH(static_cast<std::int8_t>(PropertyValue::Int(values[3])));
    box.SetAlignV(static_cast<std::int8_t>(PropertyValue::Int(values[4])));
    return box.TextFont().RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
