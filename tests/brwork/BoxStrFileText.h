#pragma once
// A text box's saved list as a file in Shift-JIS, laid out key by key: the
// common keys, the two colours, then FillBG, the size, the text, the font
// group with its name and size, and both alignments.
#include <string>

namespace figuretest {

// 「テキスト 1」 at (1000, 2000), 5000 x 3000, light yellow inside, navy
// outside, FillBG on, 「一行目」 CR LF 「二行目」 in 「ＭＳ ゴシック」 10 points,
// left and bottom aligned, no comment, no parent, every flag off.
inline const std::string kTextBoxFile =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n\r\n"
    "<GeneralPropertyData>"
    "<gpdProperty Name=\"ObjectID\"><dpdData Data=\"テキスト&#32;1\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectType\"><dpdData Data=\"CDrawBoxStr\"/></gpdProperty>"
    "<gpdProperty Name=\"x\"><dpdData Data=\"1000\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"2000\"/></gpdProperty>"
    "<gpdProperty Name=\"Selected\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"Locked\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"CnnPntDrawFlag\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"Comment\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"HierarchyParentID\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"InnerColorRGB\"><dpdData Data=\"0x00C0FFFF\"/></gpdProperty>"
    "<gpdProperty Name=\"OuterColorRGB\"><dpdData Data=\"0x00800000\"/></gpdProperty>"
    "<gpdProperty Name=\"FillBG\"><dpdData Data=\"true\"/></gpdProperty>"
    "<gpdProperty Name=\"Width\"><dpdData Data=\"5000\"/></gpdProperty>"
    "<gpdProperty Name=\"Height\"><dpdData Data=\"3000\"/></gpdProperty>"
    "<gpdProperty Name=\"String\"><dpdData Data=\"一行目&#13;&#10;二行目\"/></gpdProperty>"
    "<gpdProperty Name=\"Font\"><dpdData>"
    "<gpdProperty Name=\"Name\"><dpdData Data=\"ＭＳ&#32;ゴシック\"/></gpdProperty>"
    "<gpdProperty Name=\"Size\"><dpdData Data=\"10\"/></gpdProperty>"
    "</dpdData></gpdProperty>"
    "<gpdProperty Name=\"AlignH\"><dpdData Data=\"1\"/></gpdProperty>"
    "<gpdProperty Name=\"AlignV\"><dpdData Data=\"2\"/></gpdProperty>"
    "</GeneralPropertyData>";

}  // namespace figuretest
