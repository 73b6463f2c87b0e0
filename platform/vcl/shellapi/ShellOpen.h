#pragma once
// Opening a file or a web address with the program the user has chosen for
// its kind, as the Windows shell's "open" verb does.
#include <functional>

#include "system/AnsiString.h"

namespace Vcl {

// True when the user's program was started. A local path that names no
// file fails, as the shell does, since the opener itself would not say so.
// A target with a scheme ("https://...") is taken as an address.
bool ShellOpen(const AnsiString& target);

// While set, every ShellOpen asks the hook instead of starting a program,
// so that tests answer it. Returns the hook it replaced; an empty hook
// restores the real opener.
using TShellOpenHook = std::function<bool(const AnsiString& target)>;
TShellOpenHook SetShellOpenHook(TShellOpenHook hook);

}  // namespace Vcl
