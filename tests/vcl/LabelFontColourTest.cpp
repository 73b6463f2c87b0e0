// A label writes its text in its font's colour.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "Forms.h"
#include "StdCtrls.h"

namespace {

// The number of pixels of the picture that are clearly red, and clearly of
// any other colour than the background's grey.
std::pair<int, int> RedAndOtherInk(const QImage& picture) {
  int red = 0, other = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
        ++red;
      else if (c.value() < 100)
        ++other;
    }
  return {red, other};
}

TEST(LabelFontColour, TheTextTakesTheFontsColour) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 60);
  form.Show();
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->SetCaption("赤い注意書き");
  QCoreApplication::processEvents();
  const auto plain = RedAndOtherInk(label->Widget()->grab().toImage());
  EXPECT_EQ(0, plain.first);
  EXPECT_GT(plain.second, 0);
  label->GetFont()->SetColor(clRed);
  QCoreApplication::processEvents();
  const auto red = RedAndOtherInk(label->Widget()->grab().toImage());
  EXPECT_GT(red.first, 0);
  EXPECT_EQ(0, red.second);
}

}  // namespace
