#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawEllipse.h"

namespace TUML {

// The use case: an ellipse with its name wrapped in the rectangle inscribed
// between its points at 135 and 315 degrees. Every sizing keeps it at least
// MinWidth x MinHeight; a new one is 0 x 0 until first sized.
class CDrawService : public CDrawEllipse, public IObjectView {
 public:
  static constexpr int MinWidth = 10000;
  static constexpr int MinHeight = 6000;

  CDrawService() = default;
  CDrawService(const CDrawService&) = default;
  CDrawService& operator=(const CDrawService&) = default;
  ~CDrawService() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  bool CanSelect() const override { return true; }
  bool CanMove() const override { return true; }
  int CnnPntCnt() const override { return 8; }
  TPoint CnnPnt(int index) const override;
  int ResizePntCnt() const override { return ResizePntCnt_Rect(); }
  TPoint ResizePnt(int index) const override { return ResizePnt_Rect(index); }
  ObjectResizePntType ResizePntType(int index) const override { return ResizePntType_Rect(index); }
  void DoResize(int index, int x, int y, int zoom) override;
  bool CanHierarchyChild() const override { return true; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  void SetSize(int width, int height) override;
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindService; }

  // The point of the ellipse at an angle in degrees, counter-clockwise from
  // the right; the offsets from the centre are truncated before adding.
  TPoint EllipsePoint(double degrees) const;
  // The name's box for the current size, as drawing places it.
  void PlaceNameBox();

  AnsiString GetText() const { return nameBox_.GetText(); }
  void SetText(const AnsiString& text) { nameBox_.SetText(text); }
  const CDrawBoxStr& NameBox() const { return nameBox_; }
  CDrawBoxStr& NameBox() { return nameBox_; }

 private:
  CDrawBoxStr nameBox_;
};

}  // namespace TUML
