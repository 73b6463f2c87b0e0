#pragma once
// Whether copy, cut and paste have something to work on: the focused
// control decides first (edit boxes, combo boxes, a grid's open in-place
// editor, a type list), then the active document window. They ask the
// clipboard only whether a format is there and never read it.

namespace Controls {
class TWinControl;
}
namespace TUML {
class IDocumentWindow;
}

// focused: the control with the keyboard focus; active: the active MDI
// child as a document window. Either may be null.
bool CanCopy(Controls::TWinControl* focused, TUML::IDocumentWindow* active);
bool CanPaste(Controls::TWinControl* focused, TUML::IDocumentWindow* active);
