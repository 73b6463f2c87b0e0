#pragma once
// Diagram file texts as the Windows version writes them, in Shift-JIS:
// declaration, CR LF, the empty DTD's CR LF, then the elements without
// white space; blanks in values as "&#32;", line ends as "&#13;&#10;".
#include <string>
#include <vector>

#include "GpdPropertyText.h"

namespace dgmtext {

// Stands for the path the file lies at until a test puts it in.
inline constexpr char kPathMark[] = "@PATH@";

// The values of the settings as the file holds them; the defaults are a new
// diagram's, at 96 DPI.
struct TInfo {
  std::string fileName = kPathMark;
  std::string width = "200000", height = "150000";
  std::string package;
  std::string zoom = "100", lineKind = "3", grid = "1", gridFit = "true", dpi = "96";
  // PS_Orientation .. PS_MarginRight
  std::vector<std::string> numbers = {"0", "0", "100", "1", "1", "9", "10", "10", "5", "5", "5", "5"};
  // header L, C, R, then footer L, C, R
  std::vector<std::string> texts = {"%DgmName%", "", "", "", "%CurrPage%&#32;/&#32;%TotalPage%&#32;ページ", ""};
  std::vector<std::string> fontNames = std::vector<std::string>(6, "ＭＳ&#32;Ｐゴシック");
  std::vector<std::string> fontSizes = std::vector<std::string>(6, "11");
  std::string printOrder = "0";
  std::string bmp, emf;
};

inline std::string Item(const std::string& name, const std::string& value, const std::string& att = "Value") {
  return "<" + name + " " + att + "=\"" + value + "\"/>";
}

inline std::string InfoItems(const TInfo& i) {
  static const char* const numbers[] = {"Orientation", "ZoomType",     "Magnification", "PageNumHol",
                                        "PageNumVer",  "PageSize",     "MarginHeader",  "MarginFooter",
                                        "MarginTop",   "MarginBottom", "MarginLeft",    "MarginRight"};
  static const char* const cells[] = {"HeaderL", "HeaderC", "HeaderR", "FooterL", "FooterC", "FooterR"};
  std::string s = Item("FileName", i.fileName, "Name") + "<DiagramSize DiagramWidth=\"" + i.width +
                  "\" DiagramHeight=\"" + i.height + "\"/>" + Item("PackageName", i.package, "Name") +
                  Item("Zoom", i.zoom) + Item("CnctLineKind", i.lineKind) + Item("GridSize", i.grid) +
                  Item("GridFitFlag", i.gridFit) + Item("DPI", i.dpi);
  for (int n = 0; n < 12; ++n) s += Item(std::string("PS_") + numbers[n], i.numbers[n]);
  for (int c = 0; c < 6; ++c) s += Item(std::string("PS_Str") + cells[c], i.texts[c]);
  for (int c = 0; c < 6; ++c) s += Item(std::string("PS_FontName") + cells[c], i.fontNames[c]);
  for (int c = 0; c < 6; ++c) s += Item(std::string("PS_FontSize") + cells[c], i.fontSizes[c]);
  return s + Item("PS_PrintOrder", i.printOrder) + Item("ExportBmpFilePath", i.bmp) +
         Item("ExportEmfFilePath", i.emf);
}

using gpdtext::P;

// The property data of an initial node, a final node or a rounded
// rectangle, every key its kind writes.
inline std::string Object(const std::string& kind, const std::string& id) {
  std::string s = P("ObjectID", id) + P("ObjectType", kind) + P("x", "1200") + P("y", "-340") +
                  P("Selected", "false") + P("Locked", "false") + P("CnnPntDrawFlag", "false") +
                  P("Comment", "一行目&#13;&#10;二行目&#32;①") + P("HierarchyParentID", "") +
                  P("InnerColorRGB", "0x00FFFFFF") + P("OuterColorRGB", "0x00000000");
  if (kind == "CDrawRoundRect") s += P("Width", "9000") + P("Height", "4000") + P("CornerW", "300") + P("CornerH", "200");
  return "<GeneralPropertyData>" + s + "</GeneralPropertyData>";
}

inline std::string Root(const std::string& type, const std::string& name, const std::string& version,
                        const std::string& content) {
  return "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<DgmSaveData DgmType=\"" + type + "\" Name=\"" + name +
         "\" Ver=\"" + version + "\">" + content + "</DgmSaveData>";
}

inline std::string File(const std::string& type, const std::string& name, const std::string& version,
                        const TInfo& info, const std::string& objects) {
  return Root(type, name, version,
              "<DgmInfo>" + InfoItems(info) + "</DgmInfo>" +
                  (objects.empty() ? "<UmlObjList/>" : "<UmlObjList>" + objects + "</UmlObjList>"));
}

}  // namespace dgmtext
