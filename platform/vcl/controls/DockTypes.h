#pragma once
#include <functional>

#include "classes/Types.h"
#include "controls/ControlTypes.h"

namespace Controls {

class TControl;
class TWinControl;
class TDragDockObject;

// What a drag of the control does: drag and drop, or docking into sites.
enum TDragKind { dkDrag, dkDock };

using TStartDockEvent = std::function<void(System::TObject* Sender, TDragDockObject*& DragObject)>;
// Target: the site that took the control, null when it floats or the drag ended without a dock.
using TEndDockEvent = std::function<void(System::TObject* Sender, System::TObject* Target, int X, int Y)>;
using TGetSiteInfoEvent = std::function<void(System::TObject* Sender, TControl* DockClient, TRect& InfluenceRect,
                                             TPoint MousePos, bool& CanDock)>;
using TDockOverEvent = std::function<void(System::TObject* Sender, TDragDockObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDockDropEvent = std::function<void(System::TObject* Sender, TDragDockObject* Source, int X, int Y)>;
using TUnDockEvent =
    std::function<void(System::TObject* Sender, TControl* Client, TWinControl* NewTarget, bool& Allow)>;

}  // namespace Controls

using Controls::dkDock;
using Controls::dkDrag;
using Controls::TDockDropEvent;
using Controls::TDockOverEvent;
using Controls::TDragKind;
using Controls::TEndDockEvent;
using Controls::TGetSiteInfoEvent;
using Controls::TStartDockEvent;
using Controls::TUnDockEvent;
