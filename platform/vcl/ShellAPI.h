#pragma once
// What the program uses of the Windows ShellAPI unit: opening a file or a
// web address with the user's program.
#include "shellapi/ShellOpen.h"
