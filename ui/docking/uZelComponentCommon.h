#pragma once
#include "Classes.h"
#include "Controls.h"

// Bytes as hexadecimal text for the settings, and a dock site's size with
// its dock manager's layout in one such text.
namespace TUML {

// Two lower-case digits per byte, in order; a count of 0 or less gives "".
AnsiString BinaryToHex(const void* data, int size);
// Appends the bytes at the stream's position. The whole text is checked
// first: an odd length or a character that is no hexadecimal digit (either
// case) throws ERangeError with nothing written. A null stream is logged
// and throws std::invalid_argument "s==NULL".
void HexToBinary(AnsiString hex, TStream* s);

// "%08d%%" of the site's width and height, then the hex text of the
// manager's layout. A null text throws std::invalid_argument.
void WriteDockSiteInfo(TWinControl* site, IDockManager* manager, AnsiString* data);
// Reads what WriteDockSiteInfo wrote. Both sizes and the hex text are
// checked before the site changes: a text under 18 characters throws
// std::invalid_argument, a size that is no decimal number EConvertError, a
// bad hex text ERangeError.
void ReadDockSiteInfo(TWinControl* site, IDockManager* manager, AnsiString data);

}  // namespace TUML
