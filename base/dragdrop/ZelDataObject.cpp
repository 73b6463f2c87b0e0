/*
 * Offers drag data to Qt under MIME types and produces it only on request. The formats are fixed
 * at creation; retrieveData maps a MIME type back to one of them and has the owner's callback fill
 * in the data.
 */
#include "base/dragdrop/ZelDataObject.h"

#include <utility>

#include "bridge/EventGuard.h"

std::unique_ptr<CZelDataObject> CZelDataObject::CreateInstance(TDataRequestMessage request,
                                                               const CZelDropFormats& formats) {
  return std::unique_ptr<CZelDataObject>(new CZelDataObject(std::move(request), formats));
}

CZelDataObject::CZelDataObject(TDataRequestMessage request, const CZelDropFormats& formats)
    : m_Request(std::move(request)) {
  // Formats without a MIME type are dropped, as Qt could not ask for them.
  for (const std::uint32_t format : formats)
    if (!CZelDropData::MimeType(format).isEmpty()) m_Formats.push_back(format);
}

QStringList CZelDataObject::formats() const {
  QStringList types;
  for (const std::uint32_t format : m_Formats) {
    const QString type = CZelDropData::MimeType(format);
    // Formats sharing a MIME type are listed once.
    if (!types.contains(type)) types.push_back(type);
  }
  return types;
}

bool CZelDataObject::hasFormat(const QString& mimeType) const { return formats().contains(mimeType); }

QVariant CZelDataObject::retrieveData(const QString& mimeType, QMetaType) const {
  for (const std::uint32_t format : m_Formats) {
    if (CZelDropData::MimeType(format) != mimeType) continue;
    std::unique_ptr<CZelDropData> data;
    // Qt asks from inside its drag: nothing may be thrown back into it.
    if (m_Request) Vcl::CallGuarded([&] { m_Request(format, &data); });
    // Without a callback, or when it supplies nothing, Qt gets an invalid QVariant.
    return data ? data->ToMimeValue() : QVariant();
  }
  return QVariant();
}
