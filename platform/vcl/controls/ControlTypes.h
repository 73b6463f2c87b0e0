/*
 * Holds the types, constants and event signatures that controls share with the programs using
 * them. Handlers answer through reference parameters: a key can be replaced, a drop accepted, a
 * size altered, a wheel turn marked as handled. What comes by value or as a pointer informs the
 * handler. The using lines at the end make names usable without the namespace; since the enums are
 * unscoped, each enumerator needs its own line there besides that of its type.
 */
#pragma once
#include <functional>

#include "classes/ShiftState.h"
#include "classes/Types.h"
#include "system/SysSet.h"
#include "system/TObject.h"

namespace Controls {

using Word = unsigned short;

// alNone is 0, so a value-initialised TAlign means no alignment.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The order differs from TAlign's, so the two cannot be cast into each other: akLeft is 0 but
// alLeft is 3. TAnchors uses the first and last kind as its bounds, so a kind added after akBottom
// needs the Set widened.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = Set<TAnchorKind, akLeft, akBottom>;
// Plain numbers from 0, whereas Qt's buttons are bits, so a button must be mapped and not cast:
// Qt::LeftButton is 1, which here would be mbRight.
enum TMouseButton { mbLeft, mbRight, mbMiddle };
// In-program drag and drop: how a drag starts and where it stands over a target.
enum TDragMode { dmManual, dmAutomatic };
// The numbers do not follow the course of a drag: leaving (1) stands before moving (2).
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Cursor identifiers: the stock ones are negative; programs register their
// own under positive numbers in Screen->Cursors.
using TCursor = short;
// Neither a negative stock number nor a positive program one, so tests on the sign must treat 0
// apart.
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
// The numbering skips -5 here and -17 further down. A loop over the stock range must allow for
// values that have no name.
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
// A separate identifier from crNoDrop (-13), so code that looks for a refusal cursor has to
// compare with both.
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
// The lowest stock number. TCursor is a short, so a number kept in an int must fit between -32768
// and 32767 to survive the conversion.
constexpr TCursor crSizeAll = -22;

// The answer a modal form or dialog closes with.
using TModalResult = int;
// Zero, so a result can be tested as a condition: it is false as long as no answer has been given.
constexpr TModalResult mrNone = 0;
// From here to mrNo the values equal the Win32 button codes, IDOK (1) to IDNO (7).
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
// From here on the match with Win32 ends: 8 and 9 are IDCLOSE and IDHELP there, so such codes need
// a mapping.
constexpr TModalResult mrAll = 8;
// No comes before yes in this pair, the reverse of mrYes (6) and mrNo (7), so one pair cannot be
// reached from the other by adding a fixed offset.
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

// Frames of forms (all values) and of panels (none and single).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

// The VCL's event signatures.
using TMouseEvent = std::function<void(System::TObject* Sender, TMouseButton Button,
                                       Classes::TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent =
    std::function<void(System::TObject* Sender, Classes::TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(System::TObject* Sender, Word& Key, Classes::TShiftState Shift)>;
using TKeyPressEvent = std::function<void(System::TObject* Sender, char& Key)>;
using TMouseWheelEvent = std::function<void(System::TObject* Sender, Classes::TShiftState Shift,
                                            int WheelDelta, TPoint MousePos, bool& Handled)>;
using TContextPopupEvent =
    std::function<void(System::TObject* Sender, TPoint MousePos, bool& Handled)>;
using TDragOverEvent = std::function<void(System::TObject* Sender, System::TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(System::TObject* Sender, System::TObject* Source, int X, int Y)>;
// Target: the control that took the drop, null when the drag was refused or cancelled.
using TEndDragEvent = std::function<void(System::TObject* Sender, System::TObject* Target, int X, int Y)>;
// Asked before a size change; the handler may change the size or refuse it.
using TCanResizeEvent =
    std::function<void(System::TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;

}  // namespace Controls

using Controls::akBottom;
using Controls::akLeft;
using Controls::akRight;
using Controls::akTop;
using Controls::alBottom;
using Controls::alClient;
using Controls::alLeft;
using Controls::alNone;
using Controls::alRight;
using Controls::alTop;
using Controls::crAppStart;
using Controls::crArrow;
using Controls::crCross;
using Controls::crDefault;
using Controls::crDrag;
using Controls::crHandPoint;
using Controls::crHelp;
using Controls::crHourGlass;
using Controls::crHSplit;
using Controls::crIBeam;
using Controls::crMultiDrag;
using Controls::crNo;
using Controls::crNoDrop;
using Controls::crNone;
using Controls::crSizeAll;
using Controls::crSizeNESW;
using Controls::crSizeNS;
using Controls::crSizeNWSE;
using Controls::crSizeWE;
using Controls::crUpArrow;
using Controls::crVSplit;
using Controls::bsDialog;
using Controls::bsNone;
using Controls::bsSingle;
using Controls::bsSizeable;
using Controls::bsSizeToolWin;
using Controls::bsToolWindow;
using Controls::mbLeft;
using Controls::mbMiddle;
using Controls::mbRight;
using Controls::mrAbort;
using Controls::mrAll;
using Controls::mrCancel;
using Controls::mrIgnore;
using Controls::mrNo;
using Controls::mrNone;
using Controls::mrNoToAll;
using Controls::mrOk;
using Controls::mrRetry;
using Controls::mrYes;
using Controls::mrYesToAll;
using Controls::TAlign;
using Controls::TBorderStyle;
using Controls::TFormBorderStyle;
using Controls::TModalResult;
using Controls::TAnchorKind;
using Controls::TAnchors;
using Controls::TContextPopupEvent;
using Controls::dmAutomatic;
using Controls::dmManual;
using Controls::dsDragEnter;
using Controls::dsDragLeave;
using Controls::dsDragMove;
using Controls::TDragDropEvent;
using Controls::TDragMode;
using Controls::TDragOverEvent;
using Controls::TDragState;
using Controls::TEndDragEvent;
using Controls::TCursor;
using Controls::TKeyEvent;
using Controls::TKeyPressEvent;
using Controls::TMouseButton;
using Controls::TMouseEvent;
using Controls::TMouseMoveEvent;
using Controls::TMouseWheelEvent;
using Controls::Word;
