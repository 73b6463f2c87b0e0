#pragma once
// The VCL's Menus unit.
#include "menus/EMenuError.h"
#include "menus/ShortCuts.h"
#include "menus/TMainMenu.h"
#include "menus/TMenu.h"
#include "menus/TMenuItem.h"
#include "menus/TPopupMenu.h"
