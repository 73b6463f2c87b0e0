#pragma once

// The program's name and version, as the title bar and the files it writes
// for other tools give them.
inline constexpr char kAppProduct[] = "Brantis";
inline constexpr char kAppVersion[] = "Ver.1.45";
