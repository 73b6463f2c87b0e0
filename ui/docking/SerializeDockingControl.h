#pragma once
#include <vector>

#include "Classes.h"

class TZelDockTabSet;
class TZelPanel;

// The docking layout stream: where the dockable tool windows stand (pages
// of page-control forms, parked in tab sets, floating, docked in panels),
// written to a stream and rebuilt from one. Reader and writer must be given
// the same tab sets and panels in the same order.
namespace TUML {

// Appends the layout at the stream's position. A null stream is logged and
// throws std::invalid_argument "s==NULL".
void SaveDockingControl(TStream* s, const std::vector<TZelDockTabSet*>& tabSets,
                        const std::vector<TZelPanel*>& panels);
// Reads the stream from its start and rearranges the windows. The whole
// stream is taken apart first: false, with no window moved, created, shown
// or hidden, unless both marks match and every record is whole, with
// nothing after the last panel record. A null stream as above.
bool LoadDockingControl(TStream* s, const std::vector<TZelDockTabSet*>& tabSets,
                        const std::vector<TZelPanel*>& panels);

// The parts, as the two above use them.
void WriteAnsiString(TStream* s, const AnsiString& text);
// EReadError when the stream holds no whole text.
AnsiString ReadAnsiString(TStream* s);
// Reads length bytes and compares them with the mark; false (logged) when
// they differ or the stream ends first.
bool ReadAndCheck(TStream* s, const char* mark, int length);
// The floating-window mark, the count of the floating docking forms and
// their records.
void SaveFoatingWindow(TStream* s);
// Reads that section and places the floating forms; false, with nothing
// moved, when the mark differs or a record is not whole.
bool LoadFloatingWindow(TStream* s);

}  // namespace TUML
