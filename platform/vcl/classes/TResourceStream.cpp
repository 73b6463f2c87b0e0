/*
 * Fills a memory stream with a whole Qt resource during construction, then rewinds it, since
 * writing leaves the position at the end and a first read would find nothing.
 */
#include "classes/TResourceStream.h"

#include <QtCore/QFile>

#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"

namespace Classes {

TResourceStream::TResourceStream(unsigned, const AnsiString& ResName, const char*) {
  QFile file(QStringLiteral(":/") + Vcl::ToQString(ResName));
  if (ResName.IsEmpty() || !file.open(QIODevice::ReadOnly))
    throw EResNotFound(AnsiString("Resource ") + ResName + AnsiString(" not found"));
  const QByteArray bytes = file.readAll();
  Write(bytes.constData(), static_cast<int>(bytes.size()));
  SetPosition(0);
}

}  // namespace Classes
