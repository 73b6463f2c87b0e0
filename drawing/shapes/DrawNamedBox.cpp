/*
 * Handles sizing, drawing and storage for shapes that carry a wrapped name. Only the name and font
 * are kept here; the text box is a temporary filled on each draw, from a name rectangle the caller
 * passes in. Resizing and restoring both go through the virtual size setters, which is where the
 * minimums are enforced.
 */
#include "drawing/shapes/DrawNamedBox.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/log/ZelGuard.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/LentScreen.h"
#include "drawing/shapes/RequiredKeys.h"

namespace TUML {

using namespace DrawingObjectsCommon;

CDrawNamedBox::~CDrawNamedBox() = default;

void CDrawNamedBox::SetWidth(int width) { CDrawRectObjectIF::SetWidth(std::max(width, MinWidth)); }

void CDrawNamedBox::SetHeight(int height) { CDrawRectObjectIF::SetHeight(std::max(height, MinHeight)); }

void CDrawNamedBox::CheckCnnPnt(int index) const {
  if (index < 0 || index >= CnnPntCnt()) throw std::out_of_range(std::string(kind_->type) + "::CnnPnt");
}

// The rectangle is computed once, before the setters change the position and size. Its edges are
// inclusive, hence the + 1: left 0 and right 9999 give a width of 10000. With right 4999 the width
// would be 5000, which SetWidth raises to 7000.
void CDrawNamedBox::DoResize(int index, int x, int y, int) {
  const TRect r = DoResize_Rect(index, x, y);
  SetLeft(r.Left);
  SetTop(r.Top);
  SetWidth(std::abs(r.Right - r.Left) + 1);
  SetHeight(std::abs(r.Bottom - r.Top) + 1);
}

void CDrawNamedBox::DrawWithName(CDrawColorObject& outline, TCanvas* canvas, const TPoint& origin,
                                 const TRect& area, int nameLeft, int nameTop, int nameWidth, int nameHeight) {
  DrawInShapeColors(outline, *this, canvas, origin, area);
  {
    CDrawBoxStr text;
    // Declared after the text box it refers to, so it is destroyed first, and both are gone before
    // the focus frame is drawn.
    const CLentScreen lent(text, UmlScreen());
    text.SetLeft(nameLeft);
    text.SetTop(nameTop);
    text.SetWidth(nameWidth);
    text.SetHeight(nameHeight);
    text.SetText(name_);
    text.TextFont() = font_;
    DrawInShapeColors(text, *this, canvas, origin, area);
  }
  if (selected_) DrawFocusRect(canvas, origin);
}

bool CDrawNamedBox::OnSaveInstance(TZelPropertyDataList* list) {
  const std::string function = std::string(kind_->type) + "::OnSaveInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, kind_->type);
    PropertyValue::SetText(list, nameKey_, name_);
    PropertyValue::SetInt(list, PROP_Width, Width());
    PropertyValue::SetInt(list, PROP_Height, Height());
    return font_.SaveFont(list, false);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawNamedBox::OnRestoreInstance(const TZelPropertyDataList* list) {
  const std::string function = std::string(kind_->type) + "::OnRestoreInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    const char* const keys[] = {nameKey_, PROP_Width, PROP_Height};
    const zx::CXmlElement* values[3];
    // All three lookups come before the first assignment, so a missing key leaves the name and
    // size as they were.
    if (!FindRequiredKeys(list, keys, values)) return false;
    name_ = PropertyValue::Text(values[0]);
    SetWidth(PropertyValue::Int(values[1]));
    SetHeight(PropertyValue::Int(values[2]));
    // By now the name and size are already replaced, even if the font makes the result false.
    return font_.RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
