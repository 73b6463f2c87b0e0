#pragma once
#include <functional>

#include "system/TObject.h"

namespace Comctrls {

class TListColumn;
class TListItem;

// A row is about to go (deleted, cleared, or with its list).
using TLVDeletedEvent = std::function<void(System::TObject* Sender, TListItem* Item)>;
using TLVColumnClickEvent = std::function<void(System::TObject* Sender, TListColumn* Column)>;
// Compare: negative when Item1 goes before Item2, 0 when equal, else positive.
using TLVCompareEvent =
    std::function<void(System::TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;

}  // namespace Comctrls

using Comctrls::TLVColumnClickEvent;
using Comctrls::TLVCompareEvent;
using Comctrls::TLVDeletedEvent;
