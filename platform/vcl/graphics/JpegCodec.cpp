/*
 * Turns images into JPEG bytes and back in memory, passing 24-bit RGB rows to libjpeg one at a
 * time. Both directions install their own error manager before any other libjpeg call. A fatal
 * error reaches OnError, which jumps back to the setjmp of the running function, and that one then
 * reports failure to its caller.
 */
#include "graphics/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Vcl {
namespace {

// libjpeg ends the process on an error unless told otherwise: jump back.
struct TErrorManager {
  // Must stay the first member: libjpeg knows only the address of base, and OnError casts it back
  // to the whole struct.
  jpeg_error_mgr base;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return. The message is formatted before the jump, so
// that DecodeJpeg can hand it out.
void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<TErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->back, 1);
}

// Receives warnings and trace output, which libjpeg would otherwise print. Data that causes only
// warnings still decodes.
void Silent(j_common_ptr, int) {}

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) return QByteArray();
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  TErrorManager errors;
  // Fills in the default handlers, so the two replacements must come after it.
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = Silent;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Gives 0 on the first pass; an error in a libjpeg call below comes back here with 1.
  if (setjmp(errors.back)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return QByteArray();
  }
  jpeg_create_compress(&info);
  // libjpeg allocates the output itself, and the caller has to free it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality must
  // follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines moves next_scanline on, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return out;
}

bool DecodeJpeg(const QByteArray& bytes, QImage& image, QString& error) {
  jpeg_decompress_struct info;
  TErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = Silent;
  // Declared before setjmp, so a jump back leaves it in a defined state.
  QImage decoded;
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    error = QString::fromLocal8Bit(errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  // The source reads straight from bytes without a copy.
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Goes between reading the header, which picks a default, and the start of decoding, which fixes
  // the output format and size.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  decoded = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = decoded.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  image = decoded.convertToFormat(QImage::Format_RGB32);
  return true;
}

}  // namespace Vcl
