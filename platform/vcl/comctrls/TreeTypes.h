/*
 * Gives a tree view and its program a shared vocabulary: sort kinds, drawing stages, item states
 * and event signatures. An event that takes a bool by reference gets its answer back through it,
 * so the handler can refuse the step. Those with a sender and node alone report, and
 * TTVEditedEvent passes the text itself by reference, so a handler can replace it. The using lines
 * at the end let code name these types and values without the namespace.
 */
#pragma once
#include <functional>

#include "system/AnsiString.h"
#include "system/SysSet.h"
#include "system/TObject.h"

namespace Comctrls {

// Pointers are all the event signatures need, so declaring the classes is enough, and the headers
// that define them can include this one without a cycle.
class TTreeNode;
class TTreeView;

// How a tree keeps its nodes in order: not at all, by data (through a
// comparison the program gives), by text, or by both.
enum TSortType { stNone, stData, stText, stBoth };

// The steps of drawing one item, and the item's state while it is drawn.
enum TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
// TCustomDrawState takes the first and last of these as its bounds. A new state belongs between
// them, or the upper bound must move along with it.
enum TCustomDrawStateItem {
  cdsSelected,
  cdsGrayed,
  cdsDisabled,
  cdsChecked,
  cdsFocused,
  cdsDefault,
  cdsHot,
  cdsMarked,
  cdsIndeterminate
};
using TCustomDrawState = Set<TCustomDrawStateItem, cdsSelected, cdsIndeterminate>;

using TTVChangedEvent = std::function<void(System::TObject* Sender, TTreeNode* Node)>;
using TTVChangingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVExpandingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCollapsingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowCollapse)>;
using TTVExpandedEvent = std::function<void(System::TObject* Sender, TTreeNode* Node)>;
using TTVEditingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowEdit)>;
using TTVEditedEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, AnsiString& S)>;
using TTVAdvancedCustomDrawItemEvent =
    std::function<void(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                       bool& PaintImages, bool& DefaultDraw)>;

}  // namespace Comctrls

using Comctrls::cdPostErase;
using Comctrls::cdPostPaint;
using Comctrls::cdPreErase;
using Comctrls::cdPrePaint;
using Comctrls::cdsChecked;
using Comctrls::cdsDefault;
using Comctrls::cdsDisabled;
using Comctrls::cdsFocused;
using Comctrls::cdsGrayed;
using Comctrls::cdsHot;
using Comctrls::cdsIndeterminate;
using Comctrls::cdsMarked;
using Comctrls::cdsSelected;
using Comctrls::stBoth;
using Comctrls::stData;
using Comctrls::stNone;
using Comctrls::stText;
using Comctrls::TCustomDrawStage;
using Comctrls::TCustomDrawState;
using Comctrls::TCustomDrawStateItem;
using Comctrls::TSortType;
using Comctrls::TTVAdvancedCustomDrawItemEvent;
using Comctrls::TTVChangedEvent;
using Comctrls::TTVChangingEvent;
using Comctrls::TTVCollapsingEvent;
using Comctrls::TTVEditedEvent;
using Comctrls::TTVEditingEvent;
using Comctrls::TTVExpandedEvent;
using Comctrls::TTVExpandingEvent;
