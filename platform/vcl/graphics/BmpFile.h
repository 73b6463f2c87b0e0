#pragma once
#include <QtCore/QByteArray>
#include <QtGui/QImage>

// Windows bitmap files (BMP) at the bit depths the VCL's pixel formats use.
namespace Vcl {

// The image as a BMP file of 1, 4, 8, 24 or 32 bits per pixel; the palette
// depths use the Windows standard colours (1 and 4 bits) or a palette made
// for the image (8 bits).
QByteArray EncodeBmp(const QImage& image, int bitCount);
// Reads a BMP file; false when the bytes are none. bitCount tells the file's depth.
bool DecodeBmp(const QByteArray& bytes, QImage& image, int& bitCount);

}  // namespace Vcl
