#pragma once
#include "base/string/ZelStr.h"
#include "system/AnsiString.h"

// The property trees hold wide text; callers speak Shift-JIS.
namespace zel::proptext {

inline zelstr::CZelStrW ToWide(const AnsiString& text) { return zelstr::CZelStrW::FromNarrow(text.c_str()); }

inline AnsiString ToAnsi(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

// ToWide for a property's name. The program writes the same few names for
// every object it stores: each thread keeps the ones it has converted, so a
// name costs a lookup instead of two conversions, and the trees it goes into
// share one buffer per name, which the lookups then compare at once. The
// first few thousand of the process are permanent: copies count no reference.
zelstr::CZelStrW PropertyName(const AnsiString& name);
// The same for a C text, without making a string of it first.
zelstr::CZelStrW PropertyName(const char* name);
// ToWide for a constant C text such as an object's kind, which every object
// of the kind stores: the last few are kept per thread by their address
// (and checked by their text), and their texts are kept with the names.
zelstr::CZelStrW ConstantText(const char* text);

}  // namespace zel::proptext
