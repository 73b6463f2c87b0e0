#pragma once

namespace Types {

struct TPoint {
  int x = 0;
  int y = 0;
  TPoint() = default;
  TPoint(int ax, int ay) : x(ax), y(ay) {}
  friend bool operator==(const TPoint& a, const TPoint& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const TPoint& a, const TPoint& b) { return !(a == b); }
};

struct TSize {
  int cx = 0;
  int cy = 0;
  TSize() = default;
  TSize(int w, int h) : cx(w), cy(h) {}
  friend bool operator==(const TSize& a, const TSize& b) { return a.cx == b.cx && a.cy == b.cy; }
  friend bool operator!=(const TSize& a, const TSize& b) { return !(a == b); }
};

// Edges as the VCL keeps them: Left and Top inside, Right and Bottom just
// outside, so Width is Right - Left.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  TRect() = default;
  TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
  TRect(const TPoint& topLeft, const TPoint& bottomRight)
      : Left(topLeft.x), Top(topLeft.y), Right(bottomRight.x), Bottom(bottomRight.y) {}

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  TPoint TopLeft() const { return TPoint(Left, Top); }
  TPoint BottomRight() const { return TPoint(Right, Bottom); }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // True when p lies inside, the right and bottom edges excluded.
  bool Contains(const TPoint& p) const {
    return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom;
  }
  // Left <= Right and Top <= Bottom.
  TRect Normalized() const;
  void Offset(int dx, int dy) { Left += dx; Right += dx; Top += dy; Bottom += dy; }
  void Inflate(int dx, int dy) { Left -= dx; Right += dx; Top -= dy; Bottom += dy; }

  friend bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
  friend bool operator!=(const TRect& a, const TRect& b) { return !(a == b); }
};

inline TPoint Point(int x, int y) { return TPoint(x, y); }
inline TRect Rect(int left, int top, int right, int bottom) {
  return TRect(left, top, right, bottom);
}
inline TRect Bounds(int left, int top, int width, int height) {
  return TRect(left, top, left + width, top + height);
}
inline bool PtInRect(const TRect& r, const TPoint& p) { return r.Contains(p); }
// The common part of a and b in out; false (and out empty) when there is none.
bool IntersectRect(TRect& out, const TRect& a, const TRect& b);
// The smallest rectangle holding a and b; an empty rectangle adds nothing.
bool UnionRect(TRect& out, const TRect& a, const TRect& b);

}  // namespace Types

using Types::Bounds;
using Types::IntersectRect;
using Types::Point;
using Types::PtInRect;
using Types::Rect;
using Types::TPoint;
using Types::TRect;
using Types::TSize;
using Types::UnionRect;
