#pragma once
#include "stdctrls/TComboBox.h"

// The program-wide combo-box hook: every combo box's drop-down list is made
// as wide as its widest entry, and a list that reaches the screen's right
// edge is pulled back left. Installing again replaces the earlier hook.
void InstallComboBoxHook();
// Removes the hook when this program's is the one installed.
void UninstallComboBoxHook();

// The hook itself: before the list drops down it widens it, once it shows it
// keeps it on screen. Does nothing while the application is terminating.
void ComboBoxHookProc(Stdctrls::TComboBox* box, Stdctrls::TDropDownStage stage);

// Sets the drop-down width: the box's own width or, when wider, the widest
// entry in the box's font + 8, plus a scroll bar's width when the entries
// are more than DropDownCount. Remembers the box's right edge on screen.
void WidenComboBoxDropDown(Stdctrls::TComboBox* box);

// When the box's open list reaches the right edge of the screen, moves it so
// that it ends one pixel left of the right edge of the box that dropped down
// last. Only a dropped combo box's own list is ever moved.
void KeepListBoxOnScreen(Stdctrls::TComboBox* box);
