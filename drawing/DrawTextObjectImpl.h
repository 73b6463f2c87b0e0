#pragma once
#include <memory>

#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace Graphics {
class TFont;
}

namespace TUML {

// The font of a figure's text, with the flag for a background in the
// figure's inner colour (FillBG). Kept in the property group "Font".
// Every holder owns its font; copies copy the values.
class CDrawTextObjectImpl {
 public:
  // The default face, its default size, black, regular, FillBG off.
  CDrawTextObjectImpl();
  CDrawTextObjectImpl(const CDrawTextObjectImpl& other);
  CDrawTextObjectImpl& operator=(const CDrawTextObjectImpl& other);
  ~CDrawTextObjectImpl();

  // Resets, then reads the "Font" group when the list has one. FillBG is not
  // read here (the text figures keep it themselves). Always true.
  bool RestoreFont(const TZelPropertyDataList* list);
  // Writes the "Font" group; the style flags ("FontAttr") only with
  // withStyle. Always true.
  bool SaveFont(TZelPropertyDataList* list, bool withStyle) const;
  void ResetFont();
  AnsiString FontName() const;

  Graphics::TFont* Font() const { return font_.get(); }
  bool FillBG() const { return fillBG_; }
  void SetFillBG(bool fill) { fillBG_ = fill; }

 private:
  std::unique_ptr<Graphics::TFont> font_;
  bool fillBG_ = false;
};

}  // namespace TUML
