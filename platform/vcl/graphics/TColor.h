#pragma once

namespace Graphics {

// A colour as the VCL keeps it: 0x00BBGGRR, or a system colour
// (0xFF000000 | index), or clNone / clDefault.
enum TColor : int { clMin = -0x7FFFFFFF - 1, clMax = 0x7FFFFFFF };

// The cl constants, brought into scope with the unit.
namespace ColorConstants {

constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clMaroon = TColor(0x000080);
constexpr TColor clGreen = TColor(0x008000);
constexpr TColor clOlive = TColor(0x008080);
constexpr TColor clNavy = TColor(0x800000);
constexpr TColor clPurple = TColor(0x800080);
constexpr TColor clTeal = TColor(0x808000);
constexpr TColor clGray = TColor(0x808080);
constexpr TColor clSilver = TColor(0xC0C0C0);
constexpr TColor clRed = TColor(0x0000FF);
constexpr TColor clLime = TColor(0x00FF00);
constexpr TColor clYellow = TColor(0x00FFFF);
constexpr TColor clBlue = TColor(0xFF0000);
constexpr TColor clFuchsia = TColor(0xFF00FF);
constexpr TColor clAqua = TColor(0xFFFF00);
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
constexpr TColor clMoneyGreen = TColor(0xC0DCC0);
constexpr TColor clSkyBlue = TColor(0xF0CAA6);
constexpr TColor clCream = TColor(0xF0FBFF);
constexpr TColor clMedGray = TColor(0xA4A0A0);
constexpr TColor clNone = TColor(0x1FFFFFFF);
constexpr TColor clDefault = TColor(0x20000000);

constexpr int clSystemColor = static_cast<int>(0xFF000000u);
constexpr TColor clScrollBar = TColor(clSystemColor | 0);
constexpr TColor clBackground = TColor(clSystemColor | 1);
constexpr TColor clActiveCaption = TColor(clSystemColor | 2);
constexpr TColor clInactiveCaption = TColor(clSystemColor | 3);
constexpr TColor clMenu = TColor(clSystemColor | 4);
constexpr TColor clWindow = TColor(clSystemColor | 5);
constexpr TColor clWindowFrame = TColor(clSystemColor | 6);
constexpr TColor clMenuText = TColor(clSystemColor | 7);
constexpr TColor clWindowText = TColor(clSystemColor | 8);
constexpr TColor clCaptionText = TColor(clSystemColor | 9);
constexpr TColor clActiveBorder = TColor(clSystemColor | 10);
constexpr TColor clInactiveBorder = TColor(clSystemColor | 11);
constexpr TColor clAppWorkSpace = TColor(clSystemColor | 12);
constexpr TColor clHighlight = TColor(clSystemColor | 13);
constexpr TColor clHighlightText = TColor(clSystemColor | 14);
constexpr TColor clBtnFace = TColor(clSystemColor | 15);
constexpr TColor clBtnShadow = TColor(clSystemColor | 16);
constexpr TColor clGrayText = TColor(clSystemColor | 17);
constexpr TColor clBtnText = TColor(clSystemColor | 18);
constexpr TColor clInactiveCaptionText = TColor(clSystemColor | 19);
constexpr TColor clBtnHighlight = TColor(clSystemColor | 20);
constexpr TColor cl3DDkShadow = TColor(clSystemColor | 21);
constexpr TColor cl3DLight = TColor(clSystemColor | 22);
constexpr TColor clInfoText = TColor(clSystemColor | 23);
constexpr TColor clInfoBk = TColor(clSystemColor | 24);

}  // namespace ColorConstants
using namespace ColorConstants;

// The 0x00BBGGRR value of a colour: system colours (the top bit set, the
// index in the low byte) resolve to their colour on this system, clNone to
// black and clDefault to the window colour.
int ColorToRGB(TColor color);

}  // namespace Graphics

using Graphics::ColorToRGB;
using Graphics::TColor;
using namespace Graphics::ColorConstants;
