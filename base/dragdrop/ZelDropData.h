#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string/ZelStr.h"

class QMimeData;
class QString;
class QVariant;

// The data of a drag in one clipboard format, Shift-JIS: a text (CF_TEXT)
// or file names (CF_HDROP). It crosses between Qt's MIME data and the
// windows that drop or supply it.
struct CZelDropData {
  std::uint32_t format = 0;
  zelstr::CZelStr text;
  std::vector<zelstr::CZelStr> files;

  // The MIME type that carries the format; empty for other formats.
  static QString MimeType(std::uint32_t format);
  // Whether the drag offers the format: text, or at least one local file.
  static bool Offered(const QMimeData& mime, std::uint32_t format);
  // The drag's data in the format; null when it is not offered. Only local
  // files are file names; a name that Shift-JIS cannot write stays empty.
  static std::unique_ptr<CZelDropData> Read(const QMimeData& mime, std::uint32_t format);
  // The value of the format's MIME type for Qt: the text, or the files as
  // URLs (a name that the system cannot take is left out).
  QVariant ToMimeValue() const;
};
