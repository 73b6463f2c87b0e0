#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "system/AnsiString.h"

// The one crossing between the layer's Shift-JIS text and Qt's UTF-16.
namespace Vcl {

QString ToQString(const AnsiString& text);
QString ToQString(const char* text, int length);
AnsiString ToAnsiString(const QString& text);
// A Shift-JIS file name as the bytes the operating system expects (UTF-8).
QByteArray ToFileName(const AnsiString& fileName);
// The operating system's file name bytes as Shift-JIS.
AnsiString FromFileName(const QByteArray& fileName);
// Offsets in a text counted as the VCL counts them, in Shift-JIS bytes,
// against Qt's offsets in UTF-16 units.
int AnsiOffset(const QString& text, int qtIndex);
int QtIndex(const QString& text, int ansiOffset);

}  // namespace Vcl
