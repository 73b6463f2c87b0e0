#pragma once
#include "base/string/ZelStr.h"
#include "system/AnsiString.h"

// The property trees hold wide text; callers speak Shift-JIS.
namespace zel::proptext {

inline zelstr::CZelStrW ToWide(const AnsiString& text) { return zelstr::CZelStrW(zelstr::CZelStr(text)); }

inline AnsiString ToAnsi(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

}  // namespace zel::proptext
