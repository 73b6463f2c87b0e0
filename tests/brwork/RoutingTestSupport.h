#pragma once
// A screen with a recording mediator, end figures and an owning line for
// the routing tests.
#include <string>
#include <utility>
#include <vector>

#include "drawing/DrawUMLBase.h"
#include "system/TObject.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

namespace routingtest {

class CStillView : public TUML::CUmlScreenViewIF {
 public:
  int GetZoom() const override { return 100; }
  TPoint GetViewPoint() const override { return TPoint(); }
  TSize GetImageSize() const override { return TSize(600, 400); }
  void SetViewRectLeftTop(TPoint) override {}
  void DoDrawImage(TRect*) override {}
};

// Writes down the calls a route makes, as "call(source, accepter)" by ID.
class CRecordingMediator : public TUML::CDrawMediator {
 public:
  void ChangeObject(TUML::CDrawColleague* source, void*) override { calls.push_back("change(" + Id(source) + ")"); }
  void SetRelationship(TUML::CDrawColleague* source, TUML::CDrawColleague* accepter) override {
    calls.push_back("set(" + Id(source) + ", " + Id(accepter) + ")");
  }
  void ClearRelationship(TUML::CDrawColleague* source, TUML::CDrawColleague* accepter) override {
    calls.push_back("clear(" + Id(source) + ", " + Id(accepter) + ")");
  }
  std::vector<std::string> calls;

 private:
  static std::string Id(TUML::CDrawColleague* c) {
    const auto* object = dynamic_cast<TUML::CDrawObject*>(c);
    return object ? object->ID().c_str() : "null";
  }
};

// A figure whose connection point n lies n * 100 to the right of its corner.
class CPointsFigure : public TUML::CDrawUMLBase {
 public:
  CPointsFigure(const char* id, int left, int top) {
    SetID(id);
    SetLeft(left);
    SetTop(top);
  }
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override { return 1000; }
  int Height() const override { return 1000; }
  bool HitTest(int, int) override { return false; }
  int CnnPntCnt() const override { return 4; }
  TPoint CnnPnt(int index) const override { return TPoint(Left() + index * 100, Top()); }
  bool OnRestoreInstance(const TZelPropertyDataList*) override { return false; }
  bool OnSaveInstance(TZelPropertyDataList*) override { return false; }
};

// A figure of any size whose connection points sit at given offsets from
// its corner; it counts how often its width is asked for (a Smart route
// asks once per run).
class CBoxFigure : public TUML::CDrawUMLBase {
 public:
  CBoxFigure(const char* id, int left, int top, int width, int height, std::vector<TPoint> points = {})
      : width_(width), height_(height), points_(std::move(points)) {
    SetID(id);
    SetLeft(left);
    SetTop(top);
  }
  void MoveTo(int left, int top) {
    SetLeft(left);
    SetTop(top);
  }
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override {
    ++widthCalls;
    return width_;
  }
  int Height() const override { return height_; }
  bool HitTest(int, int) override { return false; }
  int CnnPntCnt() const override { return static_cast<int>(points_.size()); }
  TPoint CnnPnt(int index) const override {
    return TPoint(Left() + points_.at(index).x, Top() + points_.at(index).y);
  }
  bool OnRestoreInstance(const TZelPropertyDataList*) override { return false; }
  bool OnSaveInstance(TZelPropertyDataList*) override { return false; }
  mutable int widthCalls = 0;

 private:
  int width_;
  int height_;
  std::vector<TPoint> points_;
};

// Figures "A" at (0, 0) and "B" at (5000, 0) and the line "L" on a screen
// with a recording mediator.
struct CScreen {
  CScreen() {
    screen.Mediator = &mediator;
    screen.AddDrawObject(&a, 0);
    screen.AddDrawObject(&b, 1);
    screen.AddDrawObject(&line, 2);
  }
  CStillView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
  CRecordingMediator mediator;
  CPointsFigure a{"A", 0, 0};
  CPointsFigure b{"B", 5000, 0};
  CPointsFigure line{"L", 0, 0};
};

}  // namespace routingtest
