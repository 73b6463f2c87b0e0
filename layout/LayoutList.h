#pragma once

#include "layout/ALTypes.h"
#include "layout/CNode.h"

#include <vector>

// Geometry of a layout list: the caller's coordinates, x to the right and y downward.
namespace zel::al {

// The bounding rectangle of the list's nodes, fixed ones included; (0, 0, 0, 0) when empty.
void Rect(const std::vector<CNode>& list, ALRectType* rc);

// Moves every node, fixed ones included; edges are skipped.
void MoveAllNodes(std::vector<CNode>* list, int dx, int dy);

// A node's centre, or for an edge the middle of the gap between its two end nodes.
ALPointType Center(const std::vector<CNode>& list, int index);

// The piece of the line through the centres of entries a and b that lies between their
// borders: sp on a's border, ep on b's. Overlapping (or touching) rectangles give instead
// a segment of length 2*PI about the centres' midpoint, with *fallback set.
void SegmentOfNodes(const std::vector<CNode>& list, int a, int b, ALPointType* sp,
                    ALPointType* ep, bool* fallback);

// SegmentOfNodes for two entries, at least one a node, whose centres sp and ep already hold.
void ClipToBorders(const CNode& a, const CNode& b, ALPointType* sp, ALPointType* ep,
                   bool* fallback);

// The midpoint of SegmentOfNodes.
ALPointType CenterOfSegment(const std::vector<CNode>& list, int a, int b);

}  // namespace zel::al
