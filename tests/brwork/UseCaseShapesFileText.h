/*
 * Puts the property text together from nested pieces: P gives one name and value, Group wraps
 * finished members as a nested property, and Data closes a shape's properties into one record.
 * ShapeBase and ShapeFont supply the parts that several shapes share. Line ends and some spaces
 * are already written as character references in the values.
 */
#pragma once
// The property data of every shape of use case diagrams and every
// annotation as a diagram file holds it, each value off its default: a
// memo with a line end, names with ①, a dashed free line with a head.
#include <string>

#include "DiagramFileText.h"

namespace dgmtext {

// The default parent is the ObjectID of the CDrawActorBox below, so the other shapes hang under
// it. The box must override it, or it would be its own parent.
inline std::string ShapeBase(const std::string& kind, const std::string& id, const std::string& x,
                             const std::string& y, const std::string& parent = "システム①",
                             const std::string& locked = "false") {
  return P("ObjectID", id) + P("ObjectType", kind) + P("x", x) + P("y", y) + P("Selected", "true") +
         P("Locked", locked) + P("CnnPntDrawFlag", "true") + P("Comment", "備考①&#13;&#10;二行目") +
         P("HierarchyParentID", parent) + P("InnerColorRGB", "0x00C0FFFF") + P("OuterColorRGB", "0x00800000");
}

// Members go in as they stand, so they must be finished elements; this is what lets one group hold
// another.
inline std::string Group(const std::string& name, const std::string& members) {
  return "<gpdProperty Name=\"" + name + "\"><dpdData>" + members + "</dpdData></gpdProperty>";
}

// The style group is nested inside the font group. Only the memo and the text area ask for it.
inline std::string ShapeFont(bool withStyle) {
  std::string members = P("FontName", "ＭＳ&#32;Ｐゴシック") + P("FontSize", "12") + P("FontColor", "0x000000FF");
  if (withStyle)
    members += Group("FontAttr", P("FontAttrBold", "true") + P("FontAttrItalic", "false") +
                                     P("FontAttrUnderline", "false") + P("FontAttrStrikeOut", "true"));
  return Group("Font", members);
}

inline std::string Data(const std::string& properties) {
  return "<GeneralPropertyData>" + properties + "</GeneralPropertyData>";
}

// The line has no size or font; its x and y repeat the start arrow's point (1000, -500), while the
// end arrow holds (21000, 3000).
inline std::string UseCaseShapeObjects() {
  const std::string end = Group("EndArrow", P("x", "21000") + P("y", "3000") + P("Type", "1"));
  return Data(ShapeBase("CDrawActorBox", "システム①", "500", "500", "") + P("ActorBoxName", "受注&#32;システム①") +
              P("Width", "40000") + P("Height", "30000") + P("AlignHolizon", "1") + P("AlignVertical", "1") +
              ShapeFont(false)) +
         Data(ShapeBase("CDrawActor", "利用者①", "-2000", "1000") + P("Width", "6000") + P("Height", "12000") +
              P("ActorName", "利用者①") + ShapeFont(false)) +
         Data(ShapeBase("CDrawService", "注文①", "5000", "2000") + P("Width", "16000") + P("Height", "9000") +
              P("ServiceName", "注文を&#13;&#10;受け付ける①") + ShapeFont(false)) +
         Data(ShapeBase("CDrawMemo", "メモ①", "3000", "15000") + P("Width", "12000") + P("Height", "7000") +
              P("MemoContent", "一行目&#13;&#10;二行目～①") + P("AlignHolizon", "2") + P("AlignVertical", "2") +
              ShapeFont(true)) +
         Data(ShapeBase("CDrawTextArea", "テキスト①", "20000", "15000") + P("Width", "9000") + P("Height", "6000") +
              P("Text", "自由な&#32;文①") + P("AlignHolizon", "0") + P("AlignVertical", "1") + ShapeFont(true)) +
         Data(ShapeBase("CDrawLine", "直線①", "1000", "-500") + P("LineType", "1") +
              Group("StartArrow", P("x", "1000") + P("y", "-500") + P("Type", "0")) + end + P("LineWidth", "2"));
}

}  // namespace dgmtext
