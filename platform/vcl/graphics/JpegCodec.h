#pragma once
#include <QtCore/QByteArray>
#include <QtGui/QImage>

// JPEG through libjpeg.
namespace Vcl {

// quality 0 (smallest) to 100 (best); empty on failure.
QByteArray EncodeJpeg(const QImage& image, int quality);
// False, with the decoder's message in error, when the bytes are no JPEG.
bool DecodeJpeg(const QByteArray& bytes, QImage& image, QString& error);

}  // namespace Vcl
