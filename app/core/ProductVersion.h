#pragma once
// The product's name and version, as the main window's title and the splash
// window show them.
inline constexpr const char kProductName[] = "Brantis";
inline constexpr const char kProductVersion[] = "Ver.1.45";
