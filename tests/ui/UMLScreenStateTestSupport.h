/*
 * Drives a real screen with scripted mouse gestures and keeps a text log of what the screen
 * reports. Figures go onto the form through StateScreen::Add; Run then hands each Step to Down,
 * Move or Up, which call the image control's mouse handlers directly. The screen answers through
 * the handlers set in the StateScreen constructor, which append one line per event, so a test can
 * compare the order as well as the content. StateFigure and EndLine hold their own geometry, so
 * that a resize or a reconnection can be read back from them afterwards.
 */
#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ZelUmlScreenTestSupport.h"

// A painted figure whose size follows its handles and that may carry one
// inner object (a square of 400 units at innerPos).
class StateFigure : public PaintedFigure {
 public:
  // The size is kept here as well as given to the base, because DoResize changes it later and
  // Width and Height must then answer with the new values.
  StateFigure(const char* id, TColor color, int left, int top, int width, int height)
      : PaintedFigure(id, color, left, top, width, height, {}, 8), width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void DoResize(int index, int x, int y, int) override {
    const TRect r = DoResize_Rect(index, x, y);
    SetLeft(r.Left);
    SetTop(r.Top);
    // Right and Bottom are the last units inside the rectangle, hence the 1: left 1000 and right
    // 2999 make a width of 2000. Without it each resize would lose one unit.
    width_ = r.Right - r.Left + 1;
    height_ = r.Bottom - r.Top + 1;
  }
  // Answers 0, the index of the one inner object, or -1 for a miss or when there is none. The far
  // edges are outside: with innerPos.x at 1000, x from 1000 to 1399 hits and 1400 misses.
  int HitTestInnerObject(int x, int y, int) const override {
    return hasInner && innerPos.x <= x && x < innerPos.x + 400 && innerPos.y <= y && y < innerPos.y + 400 ? 0 : -1;
  }
  TPoint InnerObjectCurrentPosition(int) const override { return innerPos; }
  // The distances are added to the present position, so several calls add up.
  void MoveInnerObject(int, int, int dx, int dy) override { innerPos = TPoint(innerPos.x + dx, innerPos.y + dy); }

  bool hasInner = false;
  // Compared with hit points as it stands, not relative to Left and Top, so DoResize leaves the
  // inner object where it was.
  TPoint innerPos;

 private:
  int width_, height_;
};

// A line whose two handles are its ends, each on a connection point of a figure.
class EndLine : public PaintedFigure, public TUML::CDrawCnctIF {
 public:
  EndLine(const char* id, TPoint from, TPoint to) : PaintedFigure(id, clBlack, 0, 0, 1, 1), ends_{from, to} {}
  // The body of the line can't be hit, which leaves its two end handles to take hold of it by.
  bool HitTest(int, int) override { return false; }
  int ResizePntCnt() const override { return 2; }
  TPoint ResizePnt(int index) const override { return ends_.at(index); }
  ObjectResizePntType ResizePntType(int) const override { return CnctEnd; }
  // Stores the connection alone; ends_ keeps its old point, unlike in DoResizeEx.
  void ChangeCnctPnt(int pntID, const TUML::CDrawCnctInfo& end) override { SetCnctPnt(pntID, end); }
  // Stores the new connection, then moves the end to that connection point of the target, so
  // target must not be null. An index other than 0 or 1 makes at() throw.
  void DoResizeEx(int index, TUML::CDrawObject* target, TUML::CDrawCnctInfo& end, int) override {
    SetCnctPnt(index, end);
    ends_.at(index) = target->CnnPnt(end.CnctPnt());
  }

 private:
  std::vector<TPoint> ends_;
};

// One pointer event of a scripted gesture: 'd' press, 'm' move, 'u' release.
struct Step {
  // Run passes over a letter it doesn't know without an error.
  char kind;
  int x, y;
  TShiftState shift;
  // Used for presses and releases; a move tells its held buttons by shift alone.
  TMouseButton button = mbLeft;
};
// The shift leaves out the pressed button, because Down adds its flag.
inline Step D(int x, int y, TShiftState s = TShiftState(), TMouseButton b = mbLeft) { return {'d', x, y, s, b}; }
// A move with the left button held.
inline Step M(int x, int y, TShiftState s = TShiftState()) { return {'m', x, y, s << ssLeft}; }
// A move with no button held.
inline Step H(int x, int y, TShiftState s = TShiftState()) { return {'m', x, y, s}; }
inline Step U(int x, int y, TShiftState s = TShiftState(), TMouseButton b = mbLeft) { return {'u', x, y, s, b}; }

// The shift states the gestures are made with.
inline const TShiftState kNone;
inline const TShiftState kLeft = TShiftState() << ssLeft;
inline const TShiftState kAlt = TShiftState() << ssAlt;

// A real screen with the interaction context, driven through its image
// control's mouse events; the screen's events are written down in order.
class StateScreen {
 public:
  StateScreen() {
    screen = form.screen;
    screen->OnChangeSelected = [this](System::TObject*, const TUML::CDrawObjectList& list) {
      events.push_back("selected " + Ids(list));
    };
    screen->OnChangeRunMode = [this](System::TObject*) {
      events.push_back("runmode " + std::to_string(screen->GetRunMode()));
    };
    screen->OnObjectMoved = [this](System::TObject*, const TUML::CDrawObjectList& list,
                                   const TUML::ObjectInfoList& old) {
      std::ostringstream out;
      out << "moved";
      // Both lists run in parallel, so old needs an entry for each object. A line reads, for
      // example: moved A from 0,0 z2 in 'P'.
      for (size_t i = 0; i < list.size(); ++i)
        out << " " << list[i]->ID().c_str() << " from " << old[i].Position.x << "," << old[i].Position.y << " z"
            << old[i].ZOrder << " in '" << old[i].ParentID.c_str() << "'";
      events.push_back(out.str());
    };
    screen->OnObjectResized = [this](System::TObject*, const TUML::CDrawObjectList& list, const TRect& r, int pnt,
                                     const TPoint& p) {
      std::ostringstream out;
      out << "resized " << Ids(list) << " handle " << pnt << " was " << r.Left << "," << r.Top << "," << r.Right
          << "," << r.Bottom << " at " << p.x << "," << p.y;
      events.push_back(out.str());
    };
    screen->OnInnerObjectMoved = [this](System::TObject*, TUML::CDrawObject* obj, int id, const TPoint& init, int mx,
                                        int my) {
      std::ostringstream out;
      out << "inner " << obj->ID().c_str() << " " << id << " from " << init.x << "," << init.y << " by " << mx << ","
          << my;
      events.push_back(out.str());
    };
    screen->OnObjectChangeCnnPnt = [this](System::TObject*, const TUML::CDrawObjectList& list, int pnt,
                                          const TUML::CDrawCnctInfo& before, const TUML::CDrawCnctInfo& after) {
      std::ostringstream out;
      // One line reads, for example: reconnected L end 1 A:0 -> B:2, each side being the object's
      // ID and the number of its connection point.
      out << "reconnected " << Ids(list) << " end " << pnt << " " << before.ObjID().c_str() << ":"
          << before.CnctPnt() << " -> " << after.ObjID().c_str() << ":" << after.CnctPnt();
      events.push_back(out.str());
    };
    screen->OnSelectedRectObjAbort = [this](System::TObject*) { events.push_back("band given up"); };
  }

  // Events of presses on objects; a handler that acts may be given.
  void WatchObjectMouseDown(std::function<void(bool& abort)> act = nullptr) {
    // Presses on objects are logged only after this call. The line is written before act runs, so
    // it stands ahead of the events act causes; act may set abort, which is the screen's own
    // variable.
    screen->OnObjectMouseDown = [this, act](System::TObject*, const TPoint& at, TShiftState, TUML::CDrawObject* obj,
                                            int pnt, bool& abort) {
      std::ostringstream out;
      out << "object down " << (obj ? obj->ID().c_str() : "none") << " " << pnt << " at " << at.x << "," << at.y;
      events.push_back(out.str());
      if (act) act(abort);
    };
  }

  StateFigure* Add(const char* id, TColor color, int left, int top, int width, int height) {
    return form.Add(new StateFigure(id, color, left, top, width, height));
  }

  // Client pixels of the image control; the button's flag is added as the control adds it.
  void Down(int x, int y, TShiftState shift = TShiftState(), TMouseButton button = mbLeft) {
    screen->Image()->OnMouseDown(screen->Image(), button, shift << Held(button), x, y);
  }
  // Without a shift this is a drag with the left button; a hover needs an empty one, as H gives.
  void Move(int x, int y, TShiftState shift = TShiftState() << ssLeft) {
    screen->Image()->OnMouseMove(screen->Image(), shift, x, y);
  }
  // The shift is passed on as given, so the released button doesn't count as held.
  void Up(int x, int y, TShiftState shift = TShiftState(), TMouseButton button = mbLeft) {
    screen->Image()->OnMouseUp(screen->Image(), button, shift, x, y);
  }

  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (s.kind == 'd') Down(s.x, s.y, s.shift, s.button);
      if (s.kind == 'm') Move(s.x, s.y, s.shift);
      if (s.kind == 'u') Up(s.x, s.y, s.shift, s.button);
    }
  }

  // The IDs of the selected objects, front to back.
  std::string Selected() const { return Ids(screen->GetSelectedList()); }
  static std::string Ids(const TUML::CDrawObjectList& list) {
    std::string ids;
    for (const TUML::CDrawObject* obj : list) ids += (ids.empty() ? "" : ",") + std::string(obj->ID().c_str());
    return ids;
  }
  static TShiftStateEnum Held(TMouseButton button) {
    return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
  }

  // The handlers set in the constructor hold this, and screen comes from form, so a copy would go
  // on logging into the first object.
  StateScreen(const StateScreen&) = delete;
  StateScreen& operator=(const StateScreen&) = delete;

  ScreenOnForm form;
  ProbeScreen* screen;
  // Nothing in this class empties the log; it grows over all gestures of a test.
  std::vector<std::string> events;
};
