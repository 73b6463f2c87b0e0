#pragma once
// What the shape tests share: a figure's box as one value, a polygon's corners.
#include <gtest/gtest.h>

#include <vector>

#include "classes/Types.h"
#include "drawing/DrawPolygon.h"
#include "drawing/PropertyValue.h"
#include "ui/canvas/DrawObject.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace shapetest {

// Left, Top, Width and Height, in this order.
inline TRect Box(const TUML::CDrawObject& object) {
  return TRect(object.Left(), object.Top(), object.Width(), object.Height());
}

inline std::vector<TPoint> Corners(const TUML::CDrawPolygon& polygon) {
  std::vector<TPoint> corners;
  // The corners are only reachable through their saved list.
  TZelPropertyDataList list;
  EXPECT_TRUE(const_cast<TUML::CDrawPolygon&>(polygon).OnSaveInstance(&list));
  for (const zx::CXmlElement* entry = list.FindPropDataElement("Point"); entry;
       entry = entry->GetNextElement(L"dpdData")) {
    corners.emplace_back(TUML::PropertyValue::Int(list.FindPropDataElement("x", entry)),
                         TUML::PropertyValue::Int(list.FindPropDataElement("y", entry)));
  }
  return corners;
}

}  // namespace shapetest
