#pragma once
#include <QtGui/QImage>

#include <functional>

#include "bridge/PainterDevice.h"

namespace Vcl {

// Draws on an image kept by someone else (a bitmap, a control's back
// buffer); pen modes such as not and xor work on its pixels. The optional
// callback hears of every finished operation. The keeper calls Release
// before it copies, hands out or replaces the image.
class TImageDevice : public TPainterDevice {
 public:
  explicit TImageDevice(QImage* image, std::function<void()> painted = {});
  // The painter ends before the stand-in image it may hold goes.
  ~TImageDevice() override;

 protected:
  QPaintDevice* Target() override;
  QImage* Pixels() const override { return m_Image; }
  TSize Extent() const override;
  void Painted() override;

 private:
  QImage* m_Image;
  QImage m_Nowhere;
  std::function<void()> m_Painted;
};

}  // namespace Vcl
