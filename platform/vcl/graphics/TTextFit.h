#pragma once
#include <vector>

#include "system/AnsiString.h"

namespace Graphics {

class TCanvas;

// Fitting text to a width on a canvas, in its font and logical units, as
// text boxes, labels and one-line texts need it. Shift-JIS double-byte
// characters always stay whole.
class TTextFit {
 public:
  explicit TTextFit(const TCanvas& canvas) : m_Canvas(canvas) {}

  // How many bytes of Text, from its start, fit MaxWidth.
  int Bytes(const AnsiString& Text, int MaxWidth) const;
  // Text when it fits MaxWidth; otherwise as much of it as fits with "..."
  // after it.
  AnsiString Ellipsis(const AnsiString& Text, int MaxWidth) const;
  // The lines of Text: broken at line ends (CR LF, CR or LF) and, for a
  // MaxWidth of 0 or more, where a line would grow wider: after spaces or
  // beside a double-byte character, inside a word only when the word alone
  // is wider. Spaces at a break are dropped.
  std::vector<AnsiString> Lines(const AnsiString& Text, int MaxWidth) const;

 private:
  class TMeasure;
  const TCanvas& m_Canvas;
};

}  // namespace Graphics

using Graphics::TTextFit;
