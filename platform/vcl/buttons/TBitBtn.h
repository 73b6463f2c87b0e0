#pragma once
#include <memory>

#include "stdctrls/TButton.h"

namespace Graphics {
class TBitmap;
}

namespace Buttons {

// A push button with a picture beside its caption. The glyph's bottom-left
// pixel names its transparent colour, as in the VCL.
class TBitBtn : public Stdctrls::TButton {
 public:
  explicit TBitBtn(Classes::TComponent* AOwner);
  ~TBitBtn() override;

  // The button's own glyph: drawing on it or loading it shows at once.
  Graphics::TBitmap* GetGlyph() const { return m_Glyph.get(); }
  // Keeps a copy; null empties.
  void SetGlyph(Graphics::TBitmap* glyph);

 private:
  void ShowGlyph();

  std::unique_ptr<Graphics::TBitmap> m_Glyph;
};

}  // namespace Buttons

using Buttons::TBitBtn;
