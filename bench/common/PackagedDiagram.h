#pragma once
// A class diagram of that many objects for the diagram window's benchmarks:
// half of them connection lines, a quarter of the figures inside packages.
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "drawing/shapes/DrawDecision.h"
#include "drawing/shapes/DrawPackage.h"

namespace benchbase {

// Rows of 40 cells of 12,000 units; a package takes a cell and holds four
// small figures, the other cells one figure each.
inline TUML::CUmlClassDgm PackagedDiagram(int objects) {
  const int figures = objects / 2;
  const int packages = figures / 16;
  const int contained = 4 * packages;
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder(("Bench" + std::to_string(objects)).c_str());
  builder.diagram.SetDiagramWidth(40 * 12000);
  builder.diagram.SetDiagramHeight((figures / 40 + 2) * 12000);
  std::vector<std::string> ends;
  int cell = 0;
  const auto place = [&cell](TUML::CDrawObject& figure, int dx, int dy) {
    figure.SetLeft((cell % 40) * 12000 + dx);
    figure.SetTop((cell / 40) * 12000 + dy);
  };
  for (int p = 0; p < packages; ++p, ++cell) {
    const std::string package = "パッケージ " + std::to_string(p);
    for (int c = 0; c < 4; ++c) {
      const std::string id = "部品 " + std::to_string(p) + "-" + std::to_string(c);
      auto figure = apptest::Figure<TUML::CDrawDecision>(id.c_str());
      place(*figure, 1000 + (c % 2) * 5000, 3000 + (c / 2) * 4000);
      figure->hierarchyParentID_ = package.c_str();
      builder.Add(*figure);
      ends.push_back(id);
    }
    auto box = apptest::Figure<TUML::CDrawPackage>(package.c_str());
    place(*box, 0, 0);
    box->SetWidth(11000);
    box->SetHeight(11000);
    builder.Add(*box);
  }
  for (int f = packages + contained; f < figures; ++f, ++cell) {
    const std::string id = "図形 " + std::to_string(f);
    auto figure = apptest::Figure<TUML::CDrawStart>(id.c_str());
    place(*figure, 3000, 3000);
    builder.Add(*figure);
    ends.push_back(id);
  }
  for (int i = 0; i < objects - figures; ++i) {
    const std::string id = "線 " + std::to_string(i);
    const std::string& from = ends[static_cast<std::size_t>(i) % ends.size()];
    const std::string& to = ends[static_cast<std::size_t>(i + 1) % ends.size()];
    builder.Add(*apptest::Line(id.c_str(), from.c_str(), to.c_str()));
  }
  return builder.diagram;
}

}  // namespace benchbase
