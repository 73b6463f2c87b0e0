#pragma once
// The pictures of the windows' image lists and the program's icon, read
// from beside the program: "images/<set>/NN.png", NN the image index from
// 00 up, "images/brwork.png" and the pictures of the windows, such as
// "images/about.png". Which picture stands at which index is
// said in one place, scripts/draw-tool-images.py, which draws them.
#include "system/AnsiString.h"

namespace Graphics {
class TIcon;
class TPicture;
}
namespace Imglist {
class TCustomImageList;
}

namespace TUML {

// The folder of a set of pictures: "main" for the main window's list,
// "diagram" for the diagram window's.
AnsiString ToolImagesFolder(const char* set);

// Adds the pictures of the folder to the end of list, from 00.png up to the
// first index without a file. An unreadable file is logged and leaves its
// index transparent, so the pictures after it keep their index.
void LoadToolImages(Imglist::TCustomImageList* list, const AnsiString& folder);

// The program's icon; false (icon unchanged, logged) when it cannot be read.
bool LoadProgramIcon(Graphics::TIcon* icon);

// A picture "images/<name>"; false (picture unchanged, logged) when it
// cannot be read.
bool LoadProgramPicture(Graphics::TPicture* picture, const char* name);

}  // namespace TUML
