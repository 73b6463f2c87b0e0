// A bit button shows a copy of its glyph, the bottom-left pixel's colour
// transparent, and clicks as a push button does.
#include <gtest/gtest.h>

#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>

#include "Buttons.h"
#include "Forms.h"
#include "Graphics.h"

namespace {

TEST(BitBtn, ShowsACopyOfItsGlyphWithTheCornerColourTransparent) {
  TForm form(nullptr);
  form.Show();
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  auto* qt = static_cast<QAbstractButton*>(button->Widget());
  EXPECT_TRUE(qt->icon().isNull());

  Graphics::TBitmap glyph;
  glyph.SetSize(4, 4);
  glyph.GetCanvas()->GetBrush()->SetColor(clFuchsia);
  glyph.GetCanvas()->FillRect(TRect(0, 0, 4, 4));
  glyph.GetCanvas()->GetBrush()->SetColor(clRed);
  glyph.GetCanvas()->FillRect(TRect(1, 1, 3, 3));
  button->SetGlyph(&glyph);
  // The button keeps its own copy.
  glyph.SetSize(1, 1);
  EXPECT_EQ(4, button->GetGlyph()->GetWidth());
  const QImage shown = qt->icon().pixmap(QSize(4, 4)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(QSize(4, 4), shown.size());
  EXPECT_EQ(0, qAlpha(shown.pixel(0, 0)));
  EXPECT_EQ(0, qAlpha(shown.pixel(3, 3)));
  EXPECT_EQ(qRgb(255, 0, 0), shown.pixel(1, 1));

  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->SetModalResult(mrOk);
  button->Click();
  EXPECT_EQ(1, clicks);
  EXPECT_EQ(mrOk, form.GetModalResult());

  Graphics::TBitmap empty;
  button->SetGlyph(&empty);
  EXPECT_TRUE(qt->icon().isNull());
}

}  // namespace
