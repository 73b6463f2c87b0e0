#pragma once
#include "system/AnsiString.h"

namespace Stdctrls {
class TCustomListBox;
}

// The first selected entry of a list box (the lowest index when several
// are selected): its index, -1 when none; its text, "" when none.
int GetListBoxSelectedIndex(Stdctrls::TCustomListBox* box);
AnsiString GetListBoxSelectedText(Stdctrls::TCustomListBox* box);
