#pragma once
// The pictures of the buttons beside the setup dialogs' path lists: a file
// or a folder to add, and the removal of the selected entries.

namespace Graphics {
class TBitmap;
}

namespace TUML {

enum class TListButtonGlyph { AddFile, AddFolder, Delete };

// 16 x 16; the bottom-left pixel holds the colour that shows as transparent.
void DrawListButtonGlyph(Graphics::TBitmap& glyph, TListButtonGlyph kind);

}  // namespace TUML
