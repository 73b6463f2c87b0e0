/*
 * Keeps a self-routing line current: the setters for end points and arrow types store the value
 * through CDrawArrowLine and then call MakeLines to rebuild the route. Between SuspendMakeLines
 * and ResumeMakeLines such calls just leave a request, and resuming routes once if there is one.
 * OnChanged relies on this when its end figures move, so that both ends are in place before the
 * search runs.
 */
#include "drawing/DrawCnctLineImplSmart.h"

#include <exception>
#include <stdexcept>

#include "base/log/LogEntry.h"
#include "drawing/DrawUMLBase.h"

namespace TUML {

namespace {

// Suspends routing for one batch of end moves. Routing resumes on every way
// out; leaving by an exception, a failing route must not replace it.
class CRoutingSuspension {
 public:
  explicit CRoutingSuspension(CDrawCnctLineImplSmart& route) : route_(route) { route_.SuspendMakeLines(); }
  CRoutingSuspension(const CRoutingSuspension&) = delete;
  CRoutingSuspension& operator=(const CRoutingSuspension&) = delete;
  // Does its work when an exception skipped End. A second exception leaving a destructor during
  // unwinding would terminate the program, so a failing route is logged here instead.
  ~CRoutingSuspension() {
    if (ended_) return;
    try {
      route_.ResumeMakeLines();
    } catch (const std::exception& e) {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplSmart::OnChanged", "%s", e.what());
    } catch (...) {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplSmart::OnChanged", "unknown exception");
    }
  }
  void End() {
    // Set before routing: if ResumeMakeLines throws, the destructor must not resume again, and the
    // exception goes on to the caller.
    ended_ = true;
    route_.ResumeMakeLines();
  }

 private:
  CDrawCnctLineImplSmart& route_;
  bool ended_ = false;
};

}  // namespace

CDrawCnctLineImplSmart::CDrawCnctLineImplSmart() : points_(2, TPoint(Unset, Unset)) {
  // Not through the routing setters: there is nothing to route yet.
  CDrawArrowLine::SetStartPoint(Unset, Unset);
  // MakeLines returns early while either end is at Unset, so placing the first end alone starts no
  // search.
  CDrawArrowLine::SetEndPoint(Unset, Unset);
}

CDrawCnctLineImplSmart::~CDrawCnctLineImplSmart() = default;

void CDrawCnctLineImplSmart::SetStartPoint(int x, int y) {
  CDrawArrowLine::SetStartPoint(x, y);
  MakeLines();
}

void CDrawCnctLineImplSmart::SetEndPoint(int x, int y) {
  CDrawArrowLine::SetEndPoint(x, y);
  MakeLines();
}

void CDrawCnctLineImplSmart::SetStartArrowType(std::uint8_t type) {
  CDrawArrowLine::SetStartArrowType(type);
  MakeLines();
}

void CDrawCnctLineImplSmart::SetEndArrowType(std::uint8_t type) {
  CDrawArrowLine::SetEndArrowType(type);
  MakeLines();
}

// A flag, not a count: the first ResumeMakeLines ends the suspension however often it was
// requested.
void CDrawCnctLineImplSmart::SuspendMakeLines() { suspended_ = true; }

void CDrawCnctLineImplSmart::ResumeMakeLines() {
  // The request is saved and both flags are cleared before routing, because MakeLines would
  // otherwise just note another request and return.
  const bool wanted = routeRequested_;
  suspended_ = false;
  routeRequested_ = false;
  if (wanted) MakeLines();
}

void CDrawCnctLineImplSmart::OnChanged(CDrawColleague* source, bool deleted, void*) {
  if (DropEndsOfDeleted(source, deleted)) return;
  TPoint delta[2];
  CRoutingSuspension suspension(*this);
  const bool moved = FollowEnds(delta);
  // Called explicitly rather than left to the destructor, so the new route is in points_ before
  // TellLineChanged runs and a routing failure is not swallowed.
  suspension.End();
  if (moved) TellLineChanged();
}

void CDrawCnctLineImplSmart::ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) {
  AttachEnd(pntID, AsCnctPointEntry(end, "CDrawCnctLineImplSmart::ChangeCnctPnt"));
}

void CDrawCnctLineImplSmart::DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int) {
  if (!target) return;
  if (index != 0 && index != 1) throw std::out_of_range("CDrawCnctLineImplSmart::DoResize");
  ReattachToCnnPnt(index, target, end, "CDrawCnctLineImplSmart::DoResizeEx");
}

void CDrawCnctLineImplSmart::OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                                         void* data) {
  CDrawUMLBase::OnChangedID(source, oldID, newID, data);
  RenameEnds(oldID, newID, "CDrawCnctLineImplSmart::OnChangedID");
}

TPoint CDrawCnctLineImplSmart::ResizePnt(int index) const {
  // Just the two ends can be dragged; the corners between them come from the search and are
  // replaced with each new route.
  if (index == 0) return StartPoint();
  if (index == 1) return EndPoint();
  throw std::out_of_range("CDrawCnctLineImplSmart::ResizePnt");
}

}  // namespace TUML
