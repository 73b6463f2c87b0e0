#include "drawing/DrawColorObject.h"

#include "Graphics.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

const char kInner[] = "InnerColorRGB";
const char kOuter[] = "OuterColorRGB";

// Setting a colour makes a clear brush solid; the caller's style wins.
void SetBrushColor(TBrush* brush, TColor color) {
  const TBrushStyle style = brush->GetStyle();
  brush->SetColor(color);
  brush->SetStyle(style);
}

TColor ColorOr(const TZelPropertyDataList* list, const char* key, TColor fallback) {
  const zx::CXmlElement* value = list->FindPropDataElement(key);
  return value ? PropertyValue::Color(value) : fallback;
}

}  // namespace

CDrawColorObject::~CDrawColorObject() = default;

void CDrawColorObject::SetCanvasColor(TCanvas* canvas) {
  SetBrushColor(canvas->GetBrush(), InnerColor());
  canvas->GetPen()->SetColor(OuterColor());
}

bool CDrawColorObject::OnRestoreInstance(const TZelPropertyDataList* list) try {
  if (!CDrawUMLBase::OnRestoreInstance(list)) return false;
  SetInnerColor(ColorOr(list, kInner, clWhite));
  SetOuterColor(ColorOr(list, kOuter, clBlack));
  return true;
} catch (...) {
  return ShowHookFailure();
}

bool CDrawColorObject::OnSaveInstance(TZelPropertyDataList* list) try {
  // No kind of its own: every concrete figure writes its kind over the one
  // the base class placed, and a value set twice costs a lookup per figure.
  if (!CDrawUMLBase::OnSaveInstance(list)) return false;
  PropertyValue::SetColor(list, kInner, InnerColor());
  PropertyValue::SetColor(list, kOuter, OuterColor());
  return true;
} catch (...) {
  return ShowHookFailure();
}

CDrawColorObject::CCanvasColors::CCanvasColors(CDrawColorObject& figure, TCanvas* canvas)
    : canvas_(canvas), brush_(canvas->GetBrush()->GetColor()), pen_(canvas->GetPen()->GetColor()) {
  figure.SetCanvasColor(canvas);
}

CDrawColorObject::CCanvasColors::~CCanvasColors() {
  SetBrushColor(canvas_->GetBrush(), brush_);
  canvas_->GetPen()->SetColor(pen_);
}

}  // namespace TUML
