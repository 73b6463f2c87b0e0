/*
 * Turns format numbers into MIME types and carries bytes between blocks and Qt's clipboard.
 * SetAsHandle and Clear gather their work in m_Pending, and the Close that brings the open count
 * to zero sends it as one QMimeData. Both open and close around their own step, so they take
 * effect at once unless a caller holds the clipboard open. Reads ask the system clipboard directly
 * and do not see what is still pending.
 */
#include "clipbrd/TClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <map>
#include <stdexcept>
#include <string>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "clipbrd/MetafileOnClipboard.h"
#include "graphics/TBitmap.h"
#include "graphics/TMetafile.h"

namespace Clipbrd {

namespace {

// As Windows numbers them: private formats from 0xC000 on.
constexpr unsigned int kFirstPrivateFormat = 0xC000;

// Built at the first call, so it is ready even for a registration made while other globals are
// being initialised.
std::map<std::string, unsigned int>& Registered() {
  static std::map<std::string, unsigned int> formats;
  return formats;
}

// The MIME type a format travels under; empty for a format never
// registered.
QString MimeType(unsigned int format) {
  if (format == CF_TEXT) return QStringLiteral("text/plain");
  for (const auto& [name, number] : Registered())
    if (number == format) return QStringLiteral("application/x-") + Vcl::ToQString(name.c_str(), static_cast<int>(name.size()));
  return QString();
}

}  // namespace

// What goes out at the last Close: the formats set while open, or an empty
// clipboard after a Clear.
struct TClipboard::TPending {
  // Data without formats still has a meaning: Close empties the clipboard for it, while a null
  // m_Pending leaves the clipboard alone.
  std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
};

unsigned int RegisterClipboardFormat(const AnsiString& name) {
  auto& formats = Registered();
  const std::string key(name.c_str(), static_cast<size_t>(name.Length()));
  const auto found = formats.find(key);
  if (found != formats.end()) return found->second;
  // The first name gets 0xC000, the second 0xC001. Entries must never be erased, or the count
  // would give out a number already in use.
  const unsigned int format = kFirstPrivateFormat + static_cast<unsigned int>(formats.size());
  formats.emplace(key, format);
  return format;
}

TClipboard::TClipboard() = default;

// Defined here because destroying m_Pending needs the complete TPending.
TClipboard::~TClipboard() = default;

bool TClipboard::HasFormat(unsigned int format) const {
  const QString type = MimeType(format);
  if (type.isEmpty()) return false;
  Vcl::EnsureQtApplication();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return false;
  // Text set by other programs may carry its encoding in the type.
  if (format == CF_TEXT) return data->hasFormat(type) || data->hasFormat(QStringLiteral("text/plain;charset=utf-8"));
  return data->hasFormat(type);
}

void TClipboard::Assign(Classes::TPersistent* Source) {
  if (auto* metafile = dynamic_cast<Graphics::TMetafile*>(Source)) {
    // Like the bitmap below, this goes out immediately, without passing through m_Pending.
    PutMetafile(*metafile);
    return;
  }
  auto* bitmap = dynamic_cast<Graphics::TBitmap*>(Source);
  if (!bitmap) {
    TPersistent::Assign(Source);
    return;
  }
  Vcl::EnsureQtApplication();
  QGuiApplication::clipboard()->setImage(bitmap->QtImage());
}

void TClipboard::Open() { ++m_OpenCount; }

void TClipboard::Close() {
  // A Close without an Open is ignored, so the count never drops below zero.
  if (m_OpenCount == 0) return;
  if (--m_OpenCount > 0 || !m_Pending) return;
  // Taken out of the member before Qt is called, so code that the change sets off finds no old
  // pending data.
  std::unique_ptr<TPending> pending = std::move(m_Pending);
  Vcl::EnsureQtApplication();
  if (pending->data->formats().isEmpty())
    QGuiApplication::clipboard()->clear();
  else
    QGuiApplication::clipboard()->setMimeData(pending->data.release());
}

void TClipboard::Clear() {
  Open();
  // Drops the formats set so far; those set before the last Close gather in the new, empty data.
  m_Pending = std::make_unique<TPending>();
  Close();
}

void TClipboard::SetAsHandle(unsigned int format, HGLOBAL block) {
  // Both checks come before Open, so a throw leaves the open count and the pending data as they
  // were.
  const QString type = MimeType(format);
  if (type.isEmpty()) throw std::invalid_argument("TClipboard::SetAsHandle : 登録されていない形式");
  if (!block) throw std::invalid_argument("TClipboard::SetAsHandle : block==NULL");
  Open();
  if (!m_Pending) m_Pending = std::make_unique<TPending>();
  // QByteArray copies the bytes, and the block is freed on return.
  m_Pending->data->setData(type, QByteArray(reinterpret_cast<const char*>(block->data()),
                                            static_cast<qsizetype>(block->size())));
  Close();
}

HGLOBAL TClipboard::GetAsHandle(unsigned int format) const {
  const QString type = MimeType(format);
  if (type.isEmpty()) return nullptr;
  Vcl::EnsureQtApplication();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(type)) return nullptr;
  const QByteArray bytes = data->data(type);
  // A format present with no bytes gives an empty block, not null.
  return std::make_unique<TGlobalBlock>(bytes.begin(), bytes.end());
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace Clipbrd
