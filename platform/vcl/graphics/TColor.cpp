#include "graphics/TColor.h"

namespace Graphics {
namespace {

// The standard colours of the Windows scheme the system was designed for,
// by system colour index.
const int kSystemColors[] = {
    0xC8C8C8,  // scroll bar
    0x000000,  // desktop
    0xD1B499,  // active caption
    0xDBCDBF,  // inactive caption
    0xF0F0F0,  // menu
    0xFFFFFF,  // window
    0x646464,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0x000000,  // caption text
    0xB4B4B4,  // active border
    0xFCF7F4,  // inactive border
    0xABABAB,  // application workspace
    0xFF9933,  // highlight
    0xFFFFFF,  // highlight text
    0xF0F0F0,  // button face
    0xA0A0A0,  // button shadow
    0x6D6D6D,  // grey text
    0x000000,  // button text
    0x544E43,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x696969,  // 3D dark shadow
    0xE3E3E3,  // 3D light
    0x000000,  // tooltip text
    0xE1FFFF,  // tooltip background
};

}  // namespace

int ColorToRGB(TColor color) {
  const int value = static_cast<int>(color);
  if (color == clNone) return 0;
  if (color == clDefault) return ColorToRGB(clWindow);
  // Any colour with the top bit set is a system colour, as files of the
  // older form write them (0x80000000 | index).
  if (value < 0) {
    const int index = value & 0xFF;
    const int count = static_cast<int>(sizeof kSystemColors / sizeof kSystemColors[0]);
    return index < count ? kSystemColors[index] : 0;
  }
  return value & 0xFFFFFF;
}

}  // namespace Graphics
