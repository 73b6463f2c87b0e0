#pragma once
// Texts of damaged and very large documents, in Shift-JIS: diagrams built
// of nodes, rounded rectangles and connection lines, lines through many
// middle points, projects listing many files, settings with many recent
// files.
#include <string>

#include "CnctLineFileText.h"
#include "DiagramFileText.h"
#include "ProjectFileText.h"

namespace hostiletext {

using dgmtext::P;

inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// An initial node, a final node or a rounded rectangle, inside parent.
inline std::string Figure(const std::string& kind, const std::string& id, const std::string& parent = "") {
  return Replaced(dgmtext::Object(kind, id), P("HierarchyParentID", ""), P("HierarchyParentID", parent));
}

// The aggregation line of the line's file test from one figure to another,
// routed freely through its two middle points (line kind 3).
inline std::string Line(const std::string& id, const std::string& from, const std::string& to) {
  const std::string& file = figuretest::kAggregationLineFile;
  std::string line = file.substr(file.find("<GeneralPropertyData>"));
  line = Replaced(line, P("ObjectID", "コネクタ&#32;1"), P("ObjectID", id));
  line = Replaced(line, P("ObjectName", "クラス&#32;1"), P("ObjectName", from));
  return Replaced(line, P("ObjectName", "クラス&#32;2"), P("ObjectName", to));
}

// The line with count middle points in place of its two.
inline std::string LineThrough(const std::string& id, const std::string& from, const std::string& to, int count) {
  const std::string line = Line(id, from, to);
  const std::string group = "<gpdProperty Name=\"MiddlePoint\">";
  const std::size_t begin = line.find(group) + group.size();
  const std::size_t end = line.find("</gpdProperty><gpdProperty Name=\"Font\">");
  std::string points;
  for (int i = 0; i < count; ++i)
    points += "<dpdData>" + P("x", std::to_string(20000 + (i % 100) * 100)) + P("y", std::to_string(12500 + i)) +
              "</dpdData>";
  return line.substr(0, begin) + points + line.substr(end);
}

// A class diagram of the objects, with the settings given or a new diagram's.
inline std::string Diagram(const std::string& objects, dgmtext::TInfo info = dgmtext::TInfo()) {
  info.fileName = "";
  return dgmtext::File("ClassDgm", "壊れた図", "1.03", info, objects);
}

// A project listing count class diagrams "missing<n>.kwd".
inline std::string ProjectOfMissingFiles(int count) {
  std::string entries;
  for (int i = 0; i < count; ++i) entries += prjtext::Entry("ClassDgm", "missing" + std::to_string(i) + ".kwd");
  return prjtext::ProjectFile("欠けた", entries);
}

// The settings with count recent files in place of none.
inline std::string WithRecentFiles(std::string settings, int count) {
  std::string files;
  for (int i = 0; i < count; ++i) files += "<dpdData Data=\"/home/user/p" + std::to_string(i) + ".kwp\"/>";
  const std::string empty = "<gpdProperty Name=\"ファイル\"/>";
  const std::size_t at = settings.find(empty);
  if (at == std::string::npos) return settings;
  return settings.replace(at, empty.size(), "<gpdProperty Name=\"ファイル\">" + files + "</gpdProperty>");
}

}  // namespace hostiletext
