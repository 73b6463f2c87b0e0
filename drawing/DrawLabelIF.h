#pragma once
#include <deque>

#include "classes/Types.h"
#include "system/AnsiString.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

class CDrawLineStr;
class CDrawTextObjectImpl;
class CUmlScreenModel;

// Labels a figure carries beside itself: one-line texts at positions the
// owner computes, each shifted by an offset the user dragged it by. The
// list owns its labels; a stored label lies on no screen and gets one only
// while it is measured or drawn. Indices outside the list throw
// std::out_of_range and change nothing.
class CDrawLabelIF {
 public:
  CDrawLabelIF() = default;
  // Deep: every label is copied.
  CDrawLabelIF(const CDrawLabelIF& other);
  CDrawLabelIF& operator=(const CDrawLabelIF&) = delete;
  virtual ~CDrawLabelIF();

  virtual int LabelCount() const;
  // Before index (0 to LabelCount), with a (0, 0) offset.
  virtual void InsertLabel(int index, const AnsiString& text);
  virtual void SetLabelString(int index, const AnsiString& text);
  virtual void DeleteLabel(int index);
  virtual AnsiString LabelString(int index) const;
  // The whole font holder: face, size, colour, style and FillBG.
  virtual void SetLabelFont(int index, const CDrawTextObjectImpl& font);
  virtual TPoint LabelPosition(int index) const;
  virtual void SetLabelPosition(int index, const TPoint& position);
  virtual TPoint LabelOffset(int index) const;
  virtual void SetLabelOffset(int index, const TPoint& offset);
  // Position plus offset.
  virtual TPoint LabelDrawPosition(int index) const;
  // One label's rectangle (inclusive) at its drawn position, or with -1 the
  // union of the labels that have a text; false, r untouched, when none has.
  virtual bool LabelRect(int index, TRect& r) const;
  virtual int LabelWidth(int index) const;
  virtual int LabelHeight(int index) const;
  // Sizes every label to its text in its font on screen, one pixel of
  // margin added each way.
  virtual void FitLabels(Graphics::TCanvas* canvas, CUmlScreenModel* screen);
  // Still owned by the list.
  virtual CDrawLineStr* Label(int index) const;
  // One label, or with -1 all in order until one fails, drawn as a copy on
  // the owner's screen in the owner's colours when it meets area. Another
  // index is logged and throws std::invalid_argument.
  virtual bool DrawLabels(Graphics::TCanvas* canvas, const TPoint& origin, const TRect& area, int index);

 private:
  std::deque<CDrawLineStr*> labels_;
  std::deque<TPoint> offsets_;
};

}  // namespace TUML
