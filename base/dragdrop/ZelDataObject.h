#pragma once
#include <QtCore/QMimeData>

#include <cstdint>
#include <memory>

#include "base/dragdrop/DropTypes.h"
#include "base/dragdrop/ZelDnDGetEvent.h"

// The data of a drag started here. It holds no data of its own: it offers
// its formats, and asks for a format's data with the data-request message
// only when a drop target wants it.
class CZelDataObject : public QMimeData {
 public:
  // Formats that Qt cannot carry are not offered.
  static std::unique_ptr<CZelDataObject> CreateInstance(TDataRequestMessage request,
                                                        const CZelDropFormats& formats);

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  // Empty when the MIME type is not offered or the request gave no data.
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  CZelDataObject(TDataRequestMessage request, const CZelDropFormats& formats);

  TDataRequestMessage m_Request;
  CZelDropFormats m_Formats;
};
