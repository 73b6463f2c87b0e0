#pragma once
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <memory>

#include "bridge/QtApplication.h"
#include "classes/TComponent.h"
#include "controls/TControlCanvas.h"

namespace Vcl {

// What TCustomControl and TGraphicControl share over their different bases:
// a canvas on the control's back buffer and the Paint that draws on it.
template <class TBase>
class TPaintingControl : public TBase {
 public:
  ~TPaintingControl() override = default;

  Graphics::TCanvas* GetCanvas() const { return m_Canvas.get(); }
  void Invalidate() override {
    if (m_Canvas) m_Canvas->Invalidate();
    TBase::Invalidate();
  }
  bool WidgetEvent(QWidget* widget, QEvent* event) override {
    if (event->type() != QEvent::Paint) return TBase::WidgetEvent(widget, event);
    m_Canvas->PaintEvent(this->GetColor(), [this] { Paint(); });
    return true;
  }

 protected:
  explicit TPaintingControl(Classes::TComponent* AOwner)
      : TBase(AOwner, NewWidget<QWidget>()),
        m_Canvas(std::make_unique<Controls::TControlCanvas>(this->Widget())) {
    this->Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
  }
  // Draws the control on Canvas, over the background in Color.
  virtual void Paint() {}
  void ColorChanged() override { Invalidate(); }

 private:
  std::unique_ptr<Controls::TControlCanvas> m_Canvas;
};

}  // namespace Vcl
