#pragma once
#include <vector>

#include "system/AnsiString.h"
#include "ui/canvas/ZelLargeImageView.h"

// A view that keeps a list of text lines addressed by index; painting,
// scrolling and zooming are the view's.
class TZelEdit : public TZelLargeImageView {
 public:
  explicit TZelEdit(Classes::TComponent* AOwner);
  ~TZelEdit() override;

  // A negative index, or one past the last line, throws Exception.
  AnsiString GetLines(int index) const;
  // A negative index throws Exception; an index past the end first appends
  // empty lines up to it.
  void SetLines(int index, const AnsiString& text);

 private:
  std::vector<AnsiString> m_lines;
};
