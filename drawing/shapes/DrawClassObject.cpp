/*
 * Draws and stores a box for an object, with its name and class on one underlined line and an
 * optional state on a second. The state name alone decides the layout: when it is empty the title
 * gets the whole height, otherwise the two texts share it by halves. Saving and restoring handle
 * the same five values and the font, each after the base class has done its part.
 */
#include "drawing/shapes/DrawClassObject.h"

#include <stdexcept>

#include "base/log/ZelGuard.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/RequiredKeys.h"
#include "drawing/shapes/ShapeTextLine.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

constexpr int kInset = 100;

}  // namespace

CDrawClassObject::CDrawClassObject() : CDrawStoredBox(MinWidth, MinHeight) {}

CDrawClassObject::~CDrawClassObject() = default;

AnsiString CDrawClassObject::GetKindName() const { return "オブジェクト"; }

// Accepts 0 to 7 and throws for anything else before the handle position is worked out.
TPoint CDrawClassObject::CnnPnt(int index) const {
  if (index < 0 || index >= CnnPntCnt()) throw std::out_of_range("CDrawClassObject::CnnPnt");
  return ResizePnt_Rect(index);
}

void CDrawClassObject::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  const int L = Left(), T = Top(), W = Width(), H = Height();
  DrawRect(canvas, origin, area, L, T, W, H);
  CUmlScreenModel* screen = UmlScreen();
  const bool hasState = !m_sStateName.IsEmpty();
  {
    CShapeTextLine title(*this, m_Font, screen, canvas, origin, area);
    title.SetStyle(fsUnderline, true);
    title.SetAlignH(0);
    // With a state the title sits at the bottom of the upper half.
    title.SetAlignV(hasState ? 2 : 0);
    // The separator is written even when a name is empty. With H = 4000 and a state, the title
    // takes 1800 from T + 100 and the state 1800 from T + 2100. Without a state the title takes
    // 3800.
    title.Draw(m_sObjectName + " : " + m_sClassName, L + kInset, T + kInset, W - 2 * kInset,
               hasState ? H / 2 - 2 * kInset : H - 2 * kInset);
  }
  if (hasState) {
    CShapeTextLine state(*this, m_Font, screen, canvas, origin, area);
    state.SetAlignH(0);
    state.SetAlignV(1);
    state.Draw("[ " + m_sStateName + " ]", L + kInset, T + kInset + H / 2, W - 2 * kInset, H / 2 - 2 * kInset);
  }
  // Drawn last, so that the focus frame lies over the texts.
  if (selected_) DrawFocusRect(canvas, origin);
}

bool CDrawClassObject::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawClassObject::OnSaveInstance")
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawClassObject);
    PropertyValue::SetText(list, PROP_ClassName, m_sClassName);
    PropertyValue::SetText(list, PROP_ObjectName, m_sObjectName);
    // Passed on even when empty, because restoring counts the state among its required keys.
    PropertyValue::SetText(list, PROP_StateName, m_sStateName);
    PropertyValue::SetInt(list, PROP_Width, Width());
    PropertyValue::SetInt(list, PROP_Height, Height());
    return m_Font.SaveFont(list, false);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawClassObject::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawClassObject::OnRestoreInstance")
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    static const char* const keys[] = {PROP_ClassName, PROP_ObjectName, PROP_StateName, PROP_Width, PROP_Height};
    const zx::CXmlElement* values[5];
    // Fails before any text or size is changed if one of the five keys is missing. The base
    // class's values have been restored by then.
    if (!FindRequiredKeys(list, keys, values)) return false;
    m_sClassName = PropertyValue::Text(values[0]);
    m_sObjectName = PropertyValue::Text(values[1]);
    m_sStateName = PropertyValue::Text(values[2]);
    SetWidth(PropertyValue::Int(values[3]));
    SetHeight(PropertyValue::Int(values[4]));
    return m_Font.RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
