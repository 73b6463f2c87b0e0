#pragma once
#include <cstdint>

#include "classes/Types.h"

namespace Graphics {
class TCanvas;
}
namespace Controls {
class TWinControl;
}
namespace Stdctrls {
class TCustomListBox;
}
namespace Checklst {
class TCheckListBox;
}
namespace Comctrls {
class TTreeNode;
}

namespace zel {

// Shift-JIS (code page 932) position tests. Both walk the text from start by
// whole characters (two bytes after a lead byte, else one) and read no byte
// at or beyond position other than the one at position itself.
//
// True when the byte at position begins a character and is a lead byte.
bool IsDBCSLeadByteForStr(const char* start, const char* position);
// True when the byte at position is the second byte of a double-byte
// character; false at start.
bool IsDBCSTrailByteForStr(const char* start, const char* position);

namespace bcb {

// A dashed line from (x1, y1) towards (x2, y2) with the canvas's pen: dashes
// of dash pixels and gaps of gap pixels along the pixels of the line, the
// end point left out. A dash below 1 draws nothing, a gap below 1 a solid
// line.
void DrawLineDDA(Graphics::TCanvas* canvas, int x1, int y1, int x2, int y2, int gap, int dash);
// The dashed lines from each point to the next, each as DrawLineDDA draws
// it, in one call to the canvas.
void DrawLinesDDA(Graphics::TCanvas* canvas, const TPoint* points, int count, int gap, int dash);

// Both corners converted; the rectangle unchanged for a null control.
TRect ClientToScreen(Controls::TWinControl* control, const TRect& rect);
TRect ScreenToClient(Controls::TWinControl* control, const TRect& rect);

// The width in pixels that the list box scrolls across horizontally (an
// item wider still stays in reach); a width beyond its client area gives it
// a horizontal scroll bar.
void SetHorizontalExtent(Stdctrls::TCustomListBox* listBox, int width);
// The extent of the widest item text (0 for an empty list); 20 pixels more
// on a check list box, for the check box.
void SetHorizontalExtentAuto(Stdctrls::TCustomListBox* listBox);
void SetHorizontalExtentAuto(Checklst::TCheckListBox* listBox);

// Sibling arithmetic on tree nodes. A failed argument check is logged and
// throws std::invalid_argument with the check's text ("node==NULL", ...).
//
// The number of nodes under the node's parent (top level: all top-level
// nodes), the node included.
int GetSiblingNodeCount(Comctrls::TTreeNode* node);
// The sibling at index among the node's siblings.
Comctrls::TTreeNode* GetSiblingNode(Comctrls::TTreeNode* node, int index);
// Moves the node with its children so that its index among its siblings
// becomes newIndex.
void ChangeNodeIndex(Comctrls::TTreeNode* node, int newIndex);

}  // namespace bcb

namespace ic {
// Limits of integer input fields.
inline constexpr std::int32_t IntMax = 2147483647;
inline constexpr std::int32_t IntMin = -2147483647 - 1;
}  // namespace ic

}  // namespace zel
