#pragma once
#include <functional>
#include <memory>

#include "classes/TComponent.h"
#include "controls/TControlCanvas.h"

class QEvent;
class QWidget;

namespace Vcl {

// The widget of a painting control.
QWidget* NewPaintingWidget();
// Paints a painting control when the event is its paint event: true then.
bool PaintOnEvent(QEvent* event, Controls::TControlCanvas& canvas, Graphics::TColor background,
                  const std::function<void()>& paint);

// What TCustomControl and TGraphicControl share over their different bases:
// a canvas on the control's back buffer and the Paint that draws on it.
// Invalidating a rectangle redraws only that part of the buffer.
template <class TBase>
class TPaintingControl : public TBase {
 public:
  ~TPaintingControl() override = default;

  Graphics::TCanvas* GetCanvas() const { return m_Canvas.get(); }
  void Invalidate() override {
    if (m_Canvas)
      m_Canvas->Invalidate();
    else
      TBase::Invalidate();
  }
  void InvalidateRect(const TRect& rect) override {
    if (m_Canvas)
      m_Canvas->Invalidate(rect);
    else
      TBase::InvalidateRect(rect);
  }
  bool WidgetEvent(QWidget* widget, QEvent* event) override {
    if (m_Canvas && PaintOnEvent(event, *m_Canvas, this->GetColor(), [this] { Paint(); })) return true;
    return TBase::WidgetEvent(widget, event);
  }

 protected:
  explicit TPaintingControl(Classes::TComponent* AOwner)
      : TBase(AOwner, NewPaintingWidget()),
        m_Canvas(std::make_unique<Controls::TControlCanvas>(this->Widget())) {}
  // Draws the control on Canvas, over the background in Color.
  virtual void Paint() {}
  // From WidgetEvent before the paint event goes on: Paint redraws the
  // rectangle too.
  void InvalidateForPaint(const TRect& rect) {
    if (m_Canvas) m_Canvas->InvalidateForPaint(rect);
  }
  void ColorChanged() override { Invalidate(); }

 private:
  std::unique_ptr<Controls::TControlCanvas> m_Canvas;
};

}  // namespace Vcl
