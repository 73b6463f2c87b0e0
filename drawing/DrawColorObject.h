#pragma once
#include "drawing/DrawUMLBase.h"
#include "graphics/TColor.h"

namespace TUML {

// A figure with an inner colour (the fill of closed figures) and an outer
// colour (lines, outlines and text); the base of every concrete figure.
class CDrawColorObject : public CDrawUMLBase {
 public:
  CDrawColorObject() = default;
  CDrawColorObject(Graphics::TColor inner, Graphics::TColor outer) : inner_(inner), outer_(outer) {}
  CDrawColorObject(const CDrawColorObject&) = default;
  CDrawColorObject& operator=(const CDrawColorObject&) = default;
  ~CDrawColorObject() override;

  // Brush colour to the inner, pen colour to the outer colour; the styles
  // stay as the canvas had them (a clear brush stays clear).
  virtual void SetCanvasColor(TCanvas* canvas);
  virtual Graphics::TColor InnerColor() const { return inner_; }
  virtual void SetInnerColor(const Graphics::TColor& color) { inner_ = color; }
  virtual Graphics::TColor OuterColor() const { return outer_; }
  virtual void SetOuterColor(const Graphics::TColor& color) { outer_ = color; }

  // Missing colours restore as white inside, black outside.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

 protected:
  // Sets the canvas's brush and pen colours for drawing the figure; the
  // destructor puts back the colours found, leaving every style as it was.
  class CCanvasColors {
   public:
    CCanvasColors(CDrawColorObject& figure, TCanvas* canvas);
    ~CCanvasColors();
    CCanvasColors(const CCanvasColors&) = delete;
    CCanvasColors& operator=(const CCanvasColors&) = delete;

   private:
    TCanvas* canvas_;
    Graphics::TColor brush_;
    Graphics::TColor pen_;
  };

 private:
  Graphics::TColor inner_ = Graphics::TColor(0x00FFFFFF);
  Graphics::TColor outer_ = Graphics::TColor(0x00000000);
};

}  // namespace TUML
