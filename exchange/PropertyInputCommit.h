#pragma once
// The clipboard commands commit the property editor's open in-place editor
// before they act on a document, so that a half-typed value is not lost.

namespace Controls {
class TWinControl;
}

namespace TUML {

// Commits the property editor's pending input (CommitPropertyInput of
// forms/tools/ProjectCommands.h), unless the control is that open editor
// itself: its own text operation must not end the input it works on.
void CommitPropertyInputFor(Controls::TWinControl* focused);

}  // namespace TUML
