#pragma once
// A connection line's saved list as a file in Shift-JIS, laid out key by
// key: the common keys, the colours, the relationship, the two ends, the
// middle points, the label font, the labels with text and the template
// argument values.
#include <string>

namespace figuretest {

// 「コネクタ 1」, an aggregation (kind 4) routed freely (About) from a free
// point (5000, 2500) on 「クラス 1」 with multiplicity 1 to connection point
// 3 of 「クラス 2」 with multiplicity 0..* and role 「部品」, through
// (20000, 12500) and (20000, 30000); named 「所有」, stereotype 「集約」,
// visibility "#", labels in 「ＭＳ Ｐゴシック」 9 points black, the name
// label dragged by (300, -200), one template argument value "int"; default
// colours, every flag off, no comment, no parent.
inline const std::string kAggregationLineFile =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n\r\n"
    "<GeneralPropertyData>"
    "<gpdProperty Name=\"ObjectID\"><dpdData Data=\"コネクタ&#32;1\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectType\"><dpdData Data=\"CDrawCnctLine\"/></gpdProperty>"
    "<gpdProperty Name=\"x\"><dpdData Data=\"-536870911\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"-536870911\"/></gpdProperty>"
    "<gpdProperty Name=\"Selected\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"Locked\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"CnnPntDrawFlag\"><dpdData Data=\"false\"/></gpdProperty>"
    "<gpdProperty Name=\"Comment\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"HierarchyParentID\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"InnerColorRGB\"><dpdData Data=\"0x00FFFFFF\"/></gpdProperty>"
    "<gpdProperty Name=\"OuterColorRGB\"><dpdData Data=\"0x00000000\"/></gpdProperty>"
    "<gpdProperty Name=\"RerationshipKind\"><dpdData Data=\"4\"/></gpdProperty>"
    "<gpdProperty Name=\"LineKind\"><dpdData Data=\"3\"/></gpdProperty>"
    "<gpdProperty Name=\"AssociationName\"><dpdData Data=\"所有\"/></gpdProperty>"
    "<gpdProperty Name=\"Stereotype\"><dpdData Data=\"集約\"/></gpdProperty>"
    "<gpdProperty Name=\"Visibility\"><dpdData Data=\"#\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectInfo\">"
    "<dpdData>"
    "<gpdProperty Name=\"CnctID\"><dpdData Data=\"0\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectName\"><dpdData Data=\"クラス&#32;1\"/></gpdProperty>"
    "<gpdProperty Name=\"MultiplicityFrom\"><dpdData Data=\"1\"/></gpdProperty>"
    "<gpdProperty Name=\"MultiplicityTo\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"Role\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"AboutTerminalPos\"><dpdData>"
    "<gpdProperty Name=\"AboutTerminalX\"><dpdData Data=\"5000\"/></gpdProperty>"
    "<gpdProperty Name=\"AboutTerminalY\"><dpdData Data=\"2500\"/></gpdProperty>"
    "</dpdData></gpdProperty>"
    "</dpdData>"
    "<dpdData>"
    "<gpdProperty Name=\"CnctID\"><dpdData Data=\"1\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectName\"><dpdData Data=\"クラス&#32;2\"/></gpdProperty>"
    "<gpdProperty Name=\"ConnectPointNumber\"><dpdData Data=\"3\"/></gpdProperty>"
    "<gpdProperty Name=\"MultiplicityFrom\"><dpdData Data=\"0\"/></gpdProperty>"
    "<gpdProperty Name=\"MultiplicityTo\"><dpdData Data=\"*\"/></gpdProperty>"
    "<gpdProperty Name=\"Role\"><dpdData Data=\"部品\"/></gpdProperty>"
    "</dpdData>"
    "</gpdProperty>"
    "<gpdProperty Name=\"MiddlePoint\">"
    "<dpdData><gpdProperty Name=\"x\"><dpdData Data=\"20000\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"12500\"/></gpdProperty></dpdData>"
    "<dpdData><gpdProperty Name=\"x\"><dpdData Data=\"20000\"/></gpdProperty>"
    "<gpdProperty Name=\"y\"><dpdData Data=\"30000\"/></gpdProperty></dpdData>"
    "</gpdProperty>"
    "<gpdProperty Name=\"Font\"><dpdData>"
    "<gpdProperty Name=\"FontName\"><dpdData Data=\"ＭＳ&#32;Ｐゴシック\"/></gpdProperty>"
    "<gpdProperty Name=\"FontSize\"><dpdData Data=\"9\"/></gpdProperty>"
    "<gpdProperty Name=\"FontColor\"><dpdData Data=\"0x00000000\"/></gpdProperty>"
    "</dpdData></gpdProperty>"
    "<gpdProperty Name=\"LabelInfo\">"
    "<dpdData>"
    "<gpdProperty Name=\"LabelID\"><dpdData Data=\"0\"/></gpdProperty>"
    "<gpdProperty Name=\"LabelString\"><dpdData Data=\"所有\"/></gpdProperty>"
    "<gpdProperty Name=\"LabelRevisionX\"><dpdData Data=\"300\"/></gpdProperty>"
    "<gpdProperty Name=\"LabelRevisionY\"><dpdData Data=\"-200\"/></gpdProperty>"
    "</dpdData>"
    "<dpdData>"
    "<gpdProperty Name=\"LabelID\"><dpdData Data=\"4\"/></gpdProperty>"
    "<gpdProperty Name=\"LabelString\"><dpdData Data=\"部品\"/></gpdProperty>"
    "<gpdProperty Name=\"LabelRevisionX\"><dpdData Data=\"0\"/></gpdProperty>"
    "<gpdProperty Name=\"LabelRevisionY\"><dpdData Data=\"0\"/></gpdProperty>"
    "</dpdData>"
    "</gpdProperty>"
    "<gpdProperty Name=\"TemplateArgValList\">"
    "<dpdData><gpdProperty Name=\"TemplateArgVal\"><dpdData Data=\"int\"/></gpdProperty></dpdData>"
    "</gpdProperty>"
    "</GeneralPropertyData>";

}  // namespace figuretest
