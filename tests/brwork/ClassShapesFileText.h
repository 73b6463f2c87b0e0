#pragma once
// The property data of the shapes of class diagrams as a diagram file holds
// them: a package showing its name in the body, a class inside it with a
// stereotype of its own and mixed switches, an object with a state and a
// class without a package path.
#include <string>

#include "UseCaseShapesFileText.h"

namespace dgmtext {

inline std::string ClassShapeObjects() {
  return Data(ShapeBase("CDrawPackage", "図形①", "500", "500", "") + P("PackageName", "geo::図形①") +
              P("Width", "40000") + P("Height", "30000") + Group("ViewFlags", P("ViewPackagePos", "false")) +
              ShapeFont(false)) +
         Data(ShapeBase("CDrawClass", "Shape①", "2000", "6000", "図形①") + P("ClassName", "Shape①") +
              P("PackageName", "geo::図形①") + P("Width", "16000") + P("Height", "12000") +
              P("Stereotype", "entity") +
              Group("ViewFlags", P("ViewPackage", "false") + P("ViewAttr", "true") + P("ViewAttrType", "false") +
                                     P("ViewOper", "true") + P("ViewOperArg", "false") + P("ViewOperRet", "true")) +
              ShapeFont(false)) +
         Data(ShapeBase("CDrawClassObject", "obj①", "45000", "500", "") + P("ClassName", "Shape①") +
              P("ObjectName", "a①") + P("StateName", "待機&#32;中") + P("Width", "12000") + P("Height", "6000") +
              ShapeFont(false)) +
         Data(ShapeBase("CDrawClass", "Point", "45000", "10000", "") + P("ClassName", "Point") +
              P("PackageName", "") + P("Width", "9000") + P("Height", "7000") + P("Stereotype", "") +
              Group("ViewFlags", P("ViewPackage", "true") + P("ViewAttr", "true") + P("ViewAttrType", "true") +
                                     P("ViewOper", "true") + P("ViewOperArg", "true") + P("ViewOperRet", "true")) +
              ShapeFont(false));
}

}  // namespace dgmtext
