#pragma once
#include <functional>

#include "bridge/PainterDevice.h"

namespace Vcl {

// Draws on an image kept by someone else (a bitmap, a control's back
// buffer); pen modes such as not and xor work on its pixels. The optional
// callback hears of every finished operation.
class TImageDevice : public TPainterDevice {
 public:
  explicit TImageDevice(QImage* image, std::function<void()> painted = {});

 protected:
  QPainter* BeginPaint() override;
  void EndPaint(QPainter* painter) override;
  QImage* Pixels() const override { return m_Image; }
  TSize Extent() const override;

 private:
  QImage* m_Image;
  std::function<void()> m_Painted;
};

}  // namespace Vcl
