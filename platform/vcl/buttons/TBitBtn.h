#pragma once
#include <memory>

#include "stdctrls/TButton.h"

namespace Graphics {
class TBitmap;
}

namespace Buttons {

// A push button with a picture (Glyph) before its caption. The colour of
// the glyph's bottom-left pixel shows as transparent, as the VCL's does.
class TBitBtn : public Stdctrls::TButton {
 public:
  explicit TBitBtn(Classes::TComponent* AOwner);
  ~TBitBtn() override;

  Graphics::TBitmap* GetGlyph() const { return m_Glyph.get(); }
  // Takes a copy; an empty bitmap shows no picture.
  void SetGlyph(Graphics::TBitmap* glyph);

 private:
  std::unique_ptr<Graphics::TBitmap> m_Glyph;
};

}  // namespace Buttons

using Buttons::TBitBtn;
