#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DrawObjectTestSupport.h"
#include "ui/canvas/DrawCnctIF.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenContextIF.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

// A view that records what the model asks of it; scrolling is taken as asked.
class RecordingView : public TUML::CUmlScreenViewIF {
 public:
  struct Repaint {
    bool whole;
    TRect area;
    friend bool operator==(const Repaint& a, const Repaint& b) {
      return a.whole == b.whole && (a.whole || a.area == b.area);
    }
  };
  static Repaint Whole() { return {true, TRect()}; }
  static Repaint Area(int l, int t, int r, int b) { return {false, TRect(l, t, r, b)}; }

  int GetZoom() const override { return zoom; }
  TPoint GetViewPoint() const override { return viewPoint; }
  TSize GetImageSize() const override { return imageSize; }
  void SetViewRectLeftTop(TPoint point) override {
    scrolls.push_back(point);
    viewPoint = point;
  }
  void DoDrawImage(TRect* rect) override { repaints.push_back(rect ? Repaint{false, *rect} : Whole()); }
  bool Redraws() const override { return redraws; }

  int zoom = 100;
  bool redraws = true;
  TPoint viewPoint;
  TSize imageSize{600, 400};
  std::vector<Repaint> repaints;
  std::vector<TPoint> scrolls;
};

inline std::ostream& operator<<(std::ostream& out, const RecordingView::Repaint& r) {
  if (r.whole) return out << "whole";
  return out << "(" << r.area.Left << ", " << r.area.Top << ", " << r.area.Right << ", " << r.area.Bottom << ")";
}

// An interaction context that answers as told and records the states asked for.
class FakeContext : public TUML::CUmlScreenContextIF {
 public:
  TUML::CDrawObject* DragObject() const override { return dragObject; }
  int NormalStateResizePnt() const override { return resizePnt; }
  TUML::CDrawObject* GetHierarchyParentCandidate() const override { return nullptr; }
  void CreateScreenState(TUML::CUmlScreenModel::RunModeType rm) override { states.push_back(rm); }
  void OnDraw(TCanvas*, const TPoint&, const TRect&) override {}
  void DoMouseMove(TShiftState, int, int) override {}
  void DoMouseDown(Controls::TMouseButton, TShiftState, int, int) override {}
  void DoMouseUp(Controls::TMouseButton, TShiftState, int, int) override {}
  void DoDblClick(bool, int, int) override {}

  TUML::CDrawObject* dragObject = nullptr;
  int resizePnt = -1;
  std::vector<int> states;
};

// A figure on a screen: hit over its rectangle, a colleague that follows its
// container and the objects named in follows, and that counts what it hears.
class ScreenFigure : public Figure, public TUML::CDrawColleague {
 public:
  ScreenFigure(const char* id, int left, int top, int width, int height, std::vector<TPoint> points = {},
               int handles = 0)
      : Figure(left, top, width, height, std::move(points), handles) {
    SetID(id);
  }
  bool HitTest(int x, int y) override {
    const TRect r = Rect();
    return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
  }
  ObjectResizePntType ResizePntType(int index) const override {
    return handleTypes.empty() ? ResizePntType_Rect(index) : handleTypes.at(index);
  }
  bool CanHierarchyParent() const override { return container; }
  bool CanHierarchyChild() const override { return child; }
  void OnChanged(TUML::CDrawColleague*, bool, void*) override {
    ++changes;
    if (onChanged) onChanged();
  }
  void Relationship(std::deque<AnsiString>& ids) const override {
    ids.clear();
    if (!hierarchyParentID_.IsEmpty()) ids.push_back(hierarchyParentID_);
    for (const auto& id : follows) ids.push_back(id.c_str());
  }

  bool container = false;
  bool child = true;
  int changes = 0;
  // Run after each notice is counted.
  std::function<void()> onChanged;
  std::vector<std::string> follows;
  std::vector<ObjectResizePntType> handleTypes;
};

// A connection line: no fixed points, its ends hit through their marks.
class LineFigure : public ScreenFigure, public TUML::CDrawCnctIF {
 public:
  LineFigure(const char* id, TPoint from, TPoint to)
      : ScreenFigure(id, std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x) + 1,
                     std::abs(to.y - from.y) + 1),
        ends_{from, to} {
    child = false;
  }
  void ChangeCnctPnt(int, const TUML::CDrawCnctInfo&) override {}
  bool HasCnnPnt() const override { return true; }
  int CnnPntCnt() const override { return fixedEnds ? 2 : 0; }
  std::uint8_t CnnPntStyle() const override { return 1; }
  TPoint CnnPnt(int index) const override { return ends_.at(index); }
  int HitTestCnnPnt(int x, int y, int) const override {
    for (int i = 0; i < 2; ++i)
      if (std::abs(ends_[i].x - x) <= MarkHalfSize && std::abs(ends_[i].y - y) <= MarkHalfSize) return i;
    return -1;
  }

  // Its ends as fixed connection points rather than hit through their marks.
  bool fixedEnds = false;

 private:
  std::vector<TPoint> ends_;
};

// A screen over a recording view and a mediator; the objects it lists are
// removed (and so deleted) with it.
class UmlScreenFixture : public ::testing::Test {
 protected:
  ~UmlScreenFixture() override {
    while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
  }

  // Appended at the back; the test figures start out with their marks on.
  template <class T>
  T* Add(T* obj) {
    screen.AddDrawObject(obj, screen.GetDrawObjectCount());
    return obj;
  }
  ScreenFigure* Box(const char* id, int left, int top, int width = 1000, int height = 1000) {
    return Add(new ScreenFigure(id, left, top, width, height));
  }

  // The IDs from front to back.
  std::vector<std::string> Order() const {
    std::vector<std::string> ids;
    for (int i = 0; i < screen.GetDrawObjectCount(); ++i) ids.push_back(screen.GetDrawObject(i)->ID().c_str());
    return ids;
  }
  static std::vector<std::string> Ids(const TUML::CDrawObjectList& list) {
    std::vector<std::string> ids;
    for (const TUML::CDrawObject* obj : list) ids.push_back(obj->ID().c_str());
    return ids;
  }

  TUML::CDrawMediator mediator;
  RecordingView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
};
