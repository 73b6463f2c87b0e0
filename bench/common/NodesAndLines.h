#pragma once
// A diagram of many figures joined in a ring: initial nodes, final nodes
// and decisions in turn, 50 to a row, and one connection line from each to
// the next (the last to the first).
#include <string>

#include "AppWindowsTestSupport.h"
#include "drawing/shapes/DrawDecision.h"

namespace benchbase {

template <class T>
void AddNodesAndLines(apptest::CDiagramBuilder<T>& builder, int figures) {
  for (int i = 0; i < figures; ++i) {
    const std::string id = "図形 " + std::to_string(i);
    const int left = (i % 50) * 12000;
    if (i % 3 == 0) builder.Add(*apptest::Figure<TUML::CDrawStart>(id.c_str(), left));
    if (i % 3 == 1) builder.Add(*apptest::Figure<TUML::CDrawEnd>(id.c_str(), left));
    if (i % 3 == 2) builder.Add(*apptest::Figure<TUML::CDrawDecision>(id.c_str(), left));
  }
  for (int i = 0; i < figures; ++i) {
    const std::string id = "線 " + std::to_string(i);
    const std::string from = "図形 " + std::to_string(i);
    const std::string to = "図形 " + std::to_string((i + 1) % figures);
    builder.Add(*apptest::Line(id.c_str(), from.c_str(), to.c_str()));
  }
}

}  // namespace benchbase
