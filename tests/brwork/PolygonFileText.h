#pragma once
// A polygon's saved list as a file in Shift-JIS, laid out key by key: the
// common keys, the two colours, then one "Point" entry per corner.
#include <string>

namespace figuretest {

// 「多角形 1」 through (100, 50), (300, 50), (200, 250), locked, comment
// 「三角」, inside 「パッケージ 1」, the system colour 0x8000000F (button face) inside, red
// outside, not selected, connection points hidden.
inline const std::string kTrianglePolygonFile =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n\r\n"
    "<GeneralPropertyData>"
    "<gpdProperty Name=\"ObjectID\"><dpdData Data=\"多角形&#32;1\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectType\"><dpdData Data=\"CDrawPolygon\"/></gpdProperty>"
    "<gpdProperty Name=\"x\"><dpdData Data=\"100\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"50\"/></gpdProperty>"
    "<gpdProperty Name=\"Selected\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"Locked\"><dpdData Data=\"true\"/></gpdProperty>"
    "<gpdProperty Name=\"CnnPntDrawFlag\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"Comment\"><dpdData Data=\"三角\"/></gpdProperty>"
    "<gpdProperty Name=\"HierarchyParentID\"><dpdData Data=\"パッケージ&#32;1\"/></gpdProperty>"
    "<gpdProperty Name=\"InnerColorRGB\"><dpdData Data=\"0x8000000F\"/></gpdProperty>"
    "<gpdProperty Name=\"OuterColorRGB\"><dpdData Data=\"0x000000FF\"/></gpdProperty>"
    "<gpdProperty Name=\"Point\">"
    "<dpdData><gpdProperty Name=\"x\"><dpdData Data=\"100\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"50\"/></gpdProperty></dpdData>"
    "<dpdData><gpdProperty Name=\"x\"><dpdData Data=\"300\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"50\"/></gpdProperty></dpdData>"
    "<dpdData><gpdProperty Name=\"x\"><dpdData Data=\"200\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"250\"/></gpdProperty></dpdData>"
    "</gpdProperty>"
    "</GeneralPropertyData>";

}  // namespace figuretest
