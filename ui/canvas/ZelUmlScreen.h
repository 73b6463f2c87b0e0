#pragma once
#include <vector>

#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"
#include "ui/canvas/ZelLargeImageView.h"

namespace TUML {
class CPaintBoundsIndex;
}

// The diagram canvas: the zoomable view showing the screen model. It paints
// the diagram (DefaultDrawFunction) whenever the view repaints an area, on
// screen or into a bitmap or metafile, and hands the mouse to the model's
// interaction context.
class TZelUmlScreen : public TZelLargeImageView, private TUML::CUmlScreenViewIF, public TUML::CUmlScreenModel {
 public:
  explicit TZelUmlScreen(Classes::TComponent* AOwner);
  ~TZelUmlScreen() override;

  // Paints the area r (virtual units) on canvas, whose unit (0, 0) shows the
  // virtual point origin; the view's OnDrawImage holds it during a paint.
  // Paints nothing for a sender that is no diagram screen.
  void DefaultDrawFunction(System::TObject* sender, Graphics::TCanvas* canvas, TRect r, TPoint origin);
  // The figures meeting r (virtual units) back to front, as into a
  // metafile: no background, grid, handles, marks or selection.
  void DrawFigures(Graphics::TCanvas* canvas, const TRect& r, const TPoint& origin);
  // The connection-point marks of one object during a connection gesture.
  void DrawCnnPnt(TUML::CDrawObject* obj, Graphics::TCanvas* canvas, const TPoint& origin);
  using CUmlScreenModel::DrawCnnPnt;

  // What the model asks of its view.
  int GetZoom() const override { return m_Zoom; }
  TPoint GetViewPoint() const override { return m_ViewPoint; }
  TSize GetImageSize() const override;
  void SetViewRectLeftTop(TPoint point) override;
  void DoDrawImage(TRect* rect) override;
  bool Redraws() const override { return GetRedraw(); }
  // Repaints the areas as DoDrawImages does, painting only the objects the
  // index finds near them: it must have heard of every object changed since
  // it last measured. For use while no object shows its connection points.
  void DoDrawImagesNear(const std::vector<TRect>& areas, TUML::CPaintBoundsIndex& index);

 protected:
  // Paints with DefaultDrawFunction unless the application assigned a
  // handler of its own.
  void DrawImage(Graphics::TCanvas* canvas, TRect rc, TPoint viewPoint) override;
  void LIV_MouseMove(Classes::TShiftState Shift, int X, int Y) override;
  void LIV_MouseDown(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y) override;
  void LIV_MouseUp(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y) override;
  // Not at all while Shift is held; else the state hears it before and
  // after the view.
  void LIV_DblClick() override;
  // Scrolls while a gesture on an object is dragged past the image control.
  void LIV_DragScroll(Classes::TShiftState Shift, int X, int Y) override;

 private:
  // A virtual rectangle in canvas units from the drawing origin, corner by
  // corner, as the screen places its own layers.
  TRect ToCanvas(const TRect& r, const TPoint& origin) const;
  // The grid lines of r (b in canvas units) that lie within the area within.
  void PaintGrid(Graphics::TCanvas* canvas, const TRect& r, const TPoint& origin, const TRect& b,
                 const TRect& within);
  // Inverted lines every 6 units across a container about to take dragged objects.
  void HatchDropTarget(Graphics::TCanvas* canvas, const TUML::CDrawObject* obj, const TPoint& origin);

  // Set while DoDrawImagesNear paints.
  TUML::CPaintBoundsIndex* m_NearIndex = nullptr;
};
