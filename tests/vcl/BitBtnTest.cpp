// Glyph buttons: the glyph shows beside the caption without its
// transparent colour, follows later drawing on it and survives the loss
// of its widget.
#include <gtest/gtest.h>

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

#include "Buttons.h"
#include "Forms.h"
#include "Graphics.h"

namespace {

// Red ground (the bottom-left pixel) with a blue square in its middle.
void DrawGlyph(Graphics::TBitmap& glyph) {
  glyph.SetSize(16, 16);
  glyph.GetCanvas()->GetBrush()->SetColor(Graphics::clRed);
  glyph.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
  glyph.GetCanvas()->GetBrush()->SetColor(Graphics::clBlue);
  glyph.GetCanvas()->FillRect(TRect(4, 4, 12, 12));
}

QImage Shown(TBitBtn& button) {
  auto* widget = static_cast<QPushButton*>(button.Widget());
  return widget->icon().pixmap(widget->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(BitBtn, ShowsItsGlyphWithoutTheTransparentColourAndFollowsChanges) {
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetCaption("追加");
  EXPECT_TRUE(Shown(*button).isNull());

  Graphics::TBitmap glyph;
  DrawGlyph(glyph);
  button->SetGlyph(&glyph);
  QImage shown = Shown(*button);
  ASSERT_EQ(QSize(16, 16), shown.size());
  EXPECT_EQ(0, qAlpha(shown.pixel(0, 15)));
  EXPECT_EQ(0, qAlpha(shown.pixel(15, 0)));
  EXPECT_EQ(QColor(Qt::blue).rgb(), shown.pixel(8, 8));

  // Drawing on the button's own glyph shows at once; the copy given is apart.
  glyph.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
  button->GetGlyph()->GetCanvas()->GetBrush()->SetColor(Graphics::clLime);
  button->GetGlyph()->GetCanvas()->FillRect(TRect(6, 6, 10, 10));
  shown = Shown(*button);
  EXPECT_EQ(QColor(Qt::green).rgb(), shown.pixel(8, 8));
  EXPECT_EQ(QColor(Qt::blue).rgb(), shown.pixel(5, 5));

  button->SetGlyph(nullptr);
  EXPECT_TRUE(Shown(*button).isNull());
}

TEST(BitBtn, GlyphOfAButtonWhoseWidgetQtDeletedChangesNothing) {
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  delete button->Widget();
  ASSERT_EQ(nullptr, button->Widget());
  Graphics::TBitmap glyph;
  DrawGlyph(glyph);
  button->SetGlyph(&glyph);
  EXPECT_EQ(16, button->GetGlyph()->GetWidth());
}

}  // namespace
