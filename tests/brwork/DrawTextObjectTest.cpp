// Sizes and fonts of figures: the stored size, the unbounded extent and the
// "Font" group.
#include <gtest/gtest.h>

#include <string>

#include "FigureTestSupport.h"
#include "ModelTestSupport.h"
#include "drawing/DrawRectObjectIF.h"
#include "drawing/DrawTextObjectIF.h"
#include "drawing/DrawTextObjectImpl.h"
#include "graphics/TFont.h"

using namespace figuretest;
using modeltest::Bytes;
using TUML::CDrawTextObjectImpl;

namespace {

std::string FontItem(const std::string& members) { return Item(S("Font", Entry(members))); }

// Gives the saved list as text, so a comparison covers the order of the keys as well as their
// values.
std::string SavedFont(const CDrawTextObjectImpl& holder, bool withStyle) {
  TZelPropertyDataList list;
  EXPECT_TRUE(holder.SaveFont(&list, withStyle));
  return Text(list);
}

// Font face, size, colour, style and FillBG as one text.
std::string Described(const CDrawTextObjectImpl& h) {
  // The style letters come in the fixed order B, I, U, S, and nothing stands after the last slash
  // for a plain font. The colour is printed as unsigned, so one with the top bit set gives a large
  // positive number.
  const TFontStyles s = h.Font()->GetStyle();
  return Bytes(h.FontName()) + "/" + std::to_string(h.Font()->GetSize()) + "/" +
         std::to_string(static_cast<unsigned>(h.Font()->GetColor())) + "/" + (s.Contains(fsBold) ? "B" : "") +
         (s.Contains(fsItalic) ? "I" : "") + (s.Contains(fsUnderline) ? "U" : "") +
         (s.Contains(fsStrikeOut) ? "S" : "") + (h.FillBG() ? "/fill" : "");
}

}  // namespace

TEST(DrawRectObjectIFTest, SizesAreStoredAsGivenAndTheUnboundedExtentIsFixed) {
  TUML::CDrawRectObjectIF r(3, 4);
  // A negative width is neither refused nor clamped, and the height stays as it was.
  r.SetWidth(-5);
  EXPECT_EQ(-5, r.Width());
  EXPECT_EQ(4, r.Height());
  // The extent is 2^30 - 1. Left and top are minus half of it, truncated: 1073741823 / 2 =
  // 536870911. Left plus width therefore still fits into a 32-bit int.
  EXPECT_EQ(1073741823, TUML::UnboundedWidth());
  EXPECT_EQ(1073741823, TUML::UnboundedHeight());
  EXPECT_EQ(-536870911, TUML::UnboundedLeft());
  EXPECT_EQ(-536870911, TUML::UnboundedTop());
}

TEST(DrawTextObjectImplTest, EveryNewHolderHasTheSameJapaneseFaceInBlack) {
  const CDrawTextObjectImpl a, b;
  EXPECT_EQ("Noto Sans CJK JP/9/0/", Described(a));
  EXPECT_EQ(Described(a), Described(b));
}

TEST(DrawTextObjectImplTest, RestoringResetsFirstAndReadsWhatTheGroupHolds) {
  // Style flags count only inside their own "FontAttr" group; the case with a bare
  // "FontAttrItalic" shows that one placed directly in "Font" is ignored.
  const std::string bold = S("FontAttr", Entry(P("FontAttrBold", "true")));
  const struct {
    const char* what;
    std::string list;
    const char* font;
  } cases[] = {
      {"no group", Item(P("x", "1")), "Noto Sans CJK JP/9/0/"},
      {"empty group", FontItem(""), "Noto Sans CJK JP/9/0/"},
      {"all", FontItem(P("FontName", "IPAGothic") + P("FontSize", "12") + P("FontColor", "0x000000FF")),
       "IPAGothic/12/255/"},
      {"only bold", FontItem(bold), "Noto Sans CJK JP/9/0/B"},
      {"style flags without their group", FontItem(P("FontAttrItalic", "true")), "Noto Sans CJK JP/9/0/"},
      {"every flag", FontItem(S("FontAttr", Entry(P("FontAttrBold", "false") + P("FontAttrItalic", "true") +
                                              P("FontAttrUnderline", "true") + P("FontAttrStrikeOut", "true")))),
       "Noto Sans CJK JP/9/0/IUS"},
      {"octal size, system colour", FontItem(P("FontSize", "010") + P("FontColor", "0x8000000F")),
       "Noto Sans CJK JP/8/2147483663/"},
      {"no numbers", FontItem(P("FontSize", "big") + P("FontColor", "red")), "Noto Sans CJK JP/0/0/"},
  };
  // Absent values fall back to the default font, but unreadable ones do not: "big" gives size 0,
  // not 9. A leading zero means octal, so "010" is size 8, and 0x8000000F prints as 2147483663.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Italic, coloured and filled before: none of it stays.
    CDrawTextObjectImpl h;
    h.Font()->SetStyle(TFontStyles() << fsItalic);
    h.Font()->SetColor(clRed);
    h.SetFillBG(true);
    TZelPropertyDataList list = List(c.list);
    // Succeeds in all the cases, even without a "Font" group.
    EXPECT_TRUE(h.RestoreFont(&list));
    EXPECT_EQ(c.font, Described(h));
  }
}

TEST(DrawTextObjectImplTest, TheStyleIsWrittenOnlyWhenAskedAndComesBack) {
  CDrawTextObjectImpl h;
  h.Font()->SetColor(TColor(0x000000FF));
  h.Font()->SetStyle(TFontStyles() << fsBold << fsUnderline);
  // Spaces in an attribute value are written as character references, so the face name looks
  // different in the saved text.
  const std::string plain = P("FontName", "Noto&#32;Sans&#32;CJK&#32;JP") + P("FontSize", "9") + P("FontColor", "0x000000FF");
  EXPECT_EQ(FontItem(plain), SavedFont(h, false));
  // Once the style is asked for, the flags that are off are written too, as "false".
  EXPECT_EQ(FontItem(plain + S("FontAttr", Entry(P("FontAttrBold", "true") + P("FontAttrItalic", "false") +
                                             P("FontAttrUnderline", "true") + P("FontAttrStrikeOut", "false")))),
            SavedFont(h, true));
  for (const bool withStyle : {false, true}) {
    TZelPropertyDataList list;
    h.SaveFont(&list, withStyle);
    CDrawTextObjectImpl back;
    back.RestoreFont(&list);
    // Without the style group, bold and underline are lost on the way back, while face, size and
    // colour survive.
    EXPECT_EQ(withStyle ? "Noto Sans CJK JP/9/255/BU" : "Noto Sans CJK JP/9/255/", Described(back));
  }
}

TEST(DrawTextObjectImplTest, CopiesOwnTheirFont) {
  CDrawTextObjectImpl a;
  a.Font()->SetName("IPAGothic");
  a.SetFillBG(true);
  CDrawTextObjectImpl b(a);
  // Two holders must not share one font object, or the colour set on b below would show in a.
  EXPECT_NE(a.Font(), b.Font());
  EXPECT_EQ(Described(a), Described(b));
  b.Font()->SetColor(clRed);
  CDrawTextObjectImpl c;
  c = b;
  // Assigning a holder to itself must leave its font intact; an assignment that dropped the old
  // font before copying would lose it.
  c = c;
  EXPECT_EQ(Described(b), Described(c));
  EXPECT_EQ(clBlack, a.Font()->GetColor());

  TUML::CDrawTextObjectIF text;
  text.SetText("本文");
  TUML::CDrawTextObjectIF copy(text);
  // The same independence one level up: recolouring the copy leaves the source black, while text
  // and face name are carried over.
  copy.SetFontColor(clRed);
  EXPECT_EQ(clBlack, text.FontColor());
  EXPECT_EQ(clRed, copy.FontColor());
  EXPECT_EQ("本文", Bytes(copy.GetText()));
  EXPECT_EQ("Noto Sans CJK JP", Bytes(copy.FontName()));
}
