#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "controls/TGraphicControl.h"

namespace Graphics {
class TPicture;
}

namespace Extctrls {

// Shows a picture. Its Canvas is the canvas of the picture's bitmap (made
// at the control's size when the image is empty).
class TImage : public Controls::TGraphicControl {
 public:
  explicit TImage(Classes::TComponent* AOwner);
  ~TImage() override;

  Graphics::TPicture* GetPicture() const { return m_Picture.get(); }
  void SetPicture(Graphics::TPicture* picture);
  // Throws EInvalidOperation when the picture is no bitmap.
  Graphics::TCanvas* GetCanvas();
  bool GetStretch() const { return m_Stretch; }
  void SetStretch(bool stretch);
  bool GetCenter() const { return m_Center; }
  void SetCenter(bool center);
  // Stretching keeps the picture's proportions.
  bool GetProportional() const { return m_Proportional; }
  void SetProportional(bool proportional);
  // The control takes the picture's size.
  bool GetAutoSize() const { return m_AutoSize; }
  void SetAutoSize(bool autoSize);
  // draw changes the picture within parts (picture pixels) only: just
  // those parts of the control are repainted, at once, where any other
  // change of the picture repaints the whole control when it next shows.
  void ChangeParts(const std::vector<TRect>& parts, const std::function<void()>& draw);

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  TRect DestRect() const;

  std::unique_ptr<Graphics::TPicture> m_Picture;
  bool m_Stretch = false;
  bool m_Center = false;
  bool m_Proportional = false;
  bool m_AutoSize = false;
  bool m_ChangingParts = false;
};

}  // namespace Extctrls

using Extctrls::TImage;
