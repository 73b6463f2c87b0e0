#pragma once
// What the figure tests share: lists laid out as text, a plain coloured
// figure, and the text a list holds.
#include <string>

#include "PropertyListText.h"
#include "drawing/DrawColorObject.h"
#include "ui/property/ZelPropertyDataList.h"

namespace figuretest {

using modeltest::Entry;
using modeltest::Item;
using modeltest::P;
using modeltest::S;

// A list holding the parsed text as its data.
inline TZelPropertyDataList List(const std::string& text) {
  TZelPropertyDataList list;
  list.Reset(modeltest::Parse(text));
  return list;
}

// The common keys of a complete list, with the given values.
inline std::string Common(const std::string& x = "0", const std::string& y = "0", const std::string& selected = "false") {
  return P("ObjectID", "A") + P("ObjectType", "CDrawRoundRect") + P("x", x) + P("y", y) + P("Selected", selected) +
         P("Locked", "true") + P("CnnPntDrawFlag", "true") + P("Comment", "c");
}

// The data of a list as the writer puts it.
inline std::string Text(const TZelPropertyDataList& list) { return modeltest::Source(*list.DataRoot()); }

// A coloured figure without a shape; whatever SetLeft is given to throw, it throws.
class CPlainFigure : public TUML::CDrawColorObject {
 public:
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  bool HitTest(int, int) override { return false; }
  void SetLeft(int left) override {
    if (throwOnMove) throwOnMove();
    CDrawColorObject::SetLeft(left);
  }
  void (*throwOnMove)() = nullptr;
};

}  // namespace figuretest
