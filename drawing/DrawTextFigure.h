#pragma once
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"
#include "drawing/DrawTextObjectIF.h"

namespace TUML {

// What the text box and the one-line text share: a text in a rectangle that
// draws no frame or fill of its own, cannot be selected or moved by itself,
// and keeps its text, font name and size, FillBG and alignments in its list.
// White inside, black outside, 100 x 100 units, centred, until changed.
class CDrawTextFigure : public CDrawColorObject, public CDrawRectObjectIF, public CDrawTextObjectIF {
 public:
  CDrawTextFigure(const CDrawTextFigure&) = default;
  CDrawTextFigure& operator=(const CDrawTextFigure&) = default;
  ~CDrawTextFigure() override;

  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  // Within Rect, edges included.
  bool HitTest(int x, int y) override;
  bool CanSelect() const override { return false; }
  bool CanMove() const override { return false; }
  // Every key must be there, else false with this class's fields unchanged.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

 protected:
  // objectType is written as "ObjectType"; withAlignV says whether "AlignV"
  // is kept.
  CDrawTextFigure(const char* objectType, bool withAlignV);
  // The screen's resolution, which sizes the font; 0 when on no screen.
  int ScreenDPI() const;

 private:
  const char* objectType_;
  bool withAlignV_;
};

}  // namespace TUML
