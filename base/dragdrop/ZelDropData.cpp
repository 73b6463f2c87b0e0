/*
 * Converts drag data both ways between Qt's MIME form and Shift-JIS. For an incoming drag, Read
 * checks Offered and then copies the text or the local file paths; for a drag started here,
 * ToMimeValue builds the value that goes with MimeType. File names also pass through the file
 * system's encoding on the way.
 */
#include "base/dragdrop/ZelDropData.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <string>

#include "base/dragdrop/DropTypes.h"
#include "base/string/OsPath.h"
#include "bridge/QtText.h"

QString CZelDropData::MimeType(std::uint32_t format) {
  switch (format) {
    case CF_TEXT: return QStringLiteral("text/plain");
    case CF_HDROP: return QStringLiteral("text/uri-list");
    default: return QString();
  }
}

bool CZelDropData::Offered(const QMimeData& mime, std::uint32_t format) {
  switch (format) {
    // Not hasText: Qt counts URLs as text too.
    case CF_TEXT:
      return mime.hasFormat(QStringLiteral("text/plain")) ||
             mime.hasFormat(QStringLiteral("text/plain;charset=utf-8"));
    case CF_HDROP:
      for (const QUrl& url : mime.urls())
        if (url.isLocalFile()) return true;
      return false;
    default: return false;
  }
}

std::unique_ptr<CZelDropData> CZelDropData::Read(const QMimeData& mime, std::uint32_t format) {
  if (!Offered(mime, format)) return nullptr;
  auto data = std::make_unique<CZelDropData>();
  data->format = format;
  if (format == CF_TEXT) {
    data->text = Vcl::ToAnsiString(mime.text());
    return data;
  }
  for (const QUrl& url : mime.urls()) {
    // One local file is enough for Offered, so a mixed drag can still hold web links here.
    if (!url.isLocalFile()) continue;
    zelstr::CZelStr name;  // stays empty when Shift-JIS cannot write it
    zel::FromOsPath(QFile::encodeName(url.toLocalFile()).constData(), name);
    // Unwritable names are added as empty strings, which keeps one element per local file;
    // CZelDnDDropEvent::Drop filters them out later.
    data->files.push_back(name);
  }
  return data;
}

QVariant CZelDropData::ToMimeValue() const {
  if (format == CF_TEXT) return Vcl::ToQString(text.c_str(), text.Length());
  if (format != CF_HDROP) return QVariant();
  QVariantList urls;
  for (const zelstr::CZelStr& file : files) {
    std::string osPath;
    // The length test comes first, so an empty name never becomes a URL.
    if (file.Length() > 0 && zel::ToOsPath(file.c_str(), osPath))
      urls.push_back(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(osPath))));
  }
  return urls;
}
