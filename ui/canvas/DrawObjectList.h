#pragma once
#include <deque>

namespace TUML {

class CDrawObject;

// Drawing objects handed around by pointer; the list owns none of them.
using CDrawObjectList = std::deque<CDrawObject*>;

}  // namespace TUML
