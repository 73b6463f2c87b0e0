#pragma once
#include <cstdint>

#include "classes/Types.h"
#include "printers/TDeviceMode.h"
#include "system/AnsiString.h"

class QPrinter;

namespace Vcl {

// Points the printer at where its jobs go: a port that is an absolute path
// is a PDF file to write, any other port the print queue of that name.
void DirectPrinter(QPrinter& printer, const AnsiString& port);
// Gives the printer the values that mode's dmFields name.
void ApplyDeviceMode(QPrinter& printer, const Printers::TDeviceMode& mode);
// The printer's present settings as a record with the given dmFields.
Printers::TDeviceMode ReadDeviceMode(const QPrinter& printer, std::uint32_t fields);
// Unprintable edges in tenths of a millimetre.
void ApplyMargins(QPrinter& printer, const Types::TRect& margins);
Types::TRect ReadMargins(const QPrinter& printer);

}  // namespace Vcl
