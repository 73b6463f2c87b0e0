#pragma once
// A diagram screen on a form for drawing shapes as the program shows them:
// no grid, the objects it lists go with it, pictures of an area at a zoom.
#include <QtGui/QImage>

#include <string>

#include "Forms.h"
#include "Graphics.h"
#include "tests/support/Pictures.h"
#include "drawing/shapes/DrawFramedText.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace shapetest {

class CShapeScreen {
 public:
  CShapeScreen() : screen(new TZelUmlScreen(&form)) {
    screen->SetParent(&form);
    form.SetBounds(0, 0, 700, 500);
    screen->SetBounds(0, 0, 600, 400);
    screen->SetGridVisible(false);
  }
  ~CShapeScreen() {
    while (screen->GetDrawObjectCount() > 0) screen->RemoveDrawObject(0);
  }
  CShapeScreen(const CShapeScreen&) = delete;
  CShapeScreen& operator=(const CShapeScreen&) = delete;

  // Appended at the back; the screen deletes it.
  template <class T>
  T* Add(T* shape) {
    screen->AddDrawObject(shape, screen->GetDrawObjectCount());
    return shape;
  }
  // The area (virtual units) at the zoom.
  QImage Render(int zoom, const TRect& area) { return testsupport::RenderArea(*screen, zoom, area); }

  TForm form{nullptr};
  TZelUmlScreen* screen;
};

// Nine framed texts of kind T, 120 x 80 pixels from (5, 5), three across
// every 130 pixels with the horizontal codes 0, 1, 2 and three down every
// 90 with the vertical codes 0, 1, 2.
template <class T>
void AddNinePlacements(CShapeScreen& s, const AnsiString& text) {
  for (int v = 0; v < 3; ++v)
    for (int h = 0; h < 3; ++h) {
      T* shape = s.Add(new T);
      shape->SetBounds(500 + h * 13000, 500 + v * 9000, 12000, 8000);
      shape->SetText(text);
      shape->TextBox().SetAlignH(static_cast<std::int8_t>(h));
      shape->TextBox().SetAlignV(static_cast<std::int8_t>(v));
    }
}

// Left for a person to look at after the run.
inline void KeepPicture(const QImage& image, const std::string& name, int scale = 1) {
  testsupport::KeepPicture(image, "zelmo-shape-pictures", name, scale);
}

}  // namespace shapetest
