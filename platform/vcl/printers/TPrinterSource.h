#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "classes/Types.h"
#include "printers/TDeviceMode.h"
#include "system/AnsiString.h"

namespace Printers {

// A printer flag of the system's list: left out of what users choose from.
constexpr std::uint32_t PRINTER_ATTRIBUTE_HIDDEN = 0x20;

// One installed printer as the system lists it.
struct TPrinterEntry {
  AnsiString Name;
  std::uint32_t Attributes = 0;
};

// A paper size or a paper bin: its number and its name.
struct TNumberedName {
  int Number = 0;
  AnsiString Name;
};

// The values a printer's settings may take. A list the printer does not
// give is empty; MaxCopies 0 means no limit is known.
struct TPrinterCapabilities {
  std::vector<TNumberedName> Papers;
  std::vector<TNumberedName> Bins;
  // Dots per inch, horizontal (cx) and vertical (cy).
  std::vector<Types::TSize> Resolutions;
  int MaxCopies = 0;
};

// What a printer is beyond its name.
struct TPrinterDescription {
  AnsiString Driver;
  // Where its jobs go: a print queue's name, or the path of a file that a
  // job is written into as PDF.
  AnsiString Port;
  // Its default settings; dmFields holds what it offers.
  TDeviceMode Defaults;
  TPrinterCapabilities Capabilities;
  // Unprintable edges of the sheet in tenths of a millimetre.
  Types::TRect Margins;
};

// Where the printers come from: the system's print queues, or in tests
// printers made up for the purpose.
class TPrinterSource {
 public:
  virtual ~TPrinterSource() = default;
  // The installed printers in the system's order.
  virtual std::vector<TPrinterEntry> EnumPrinters() = 0;
  // The default printer's position in EnumPrinters; -1 when there is none.
  virtual int DefaultPrinter() = 0;
  // The names of the places jobs can go.
  virtual std::vector<AnsiString> EnumPorts() = 0;
  // The printer of that name; a printer that is gone gives an empty
  // description (no fields, no lists).
  virtual TPrinterDescription Describe(const AnsiString& name) = 0;
};

// The source in use: Qt's print support unless replaced.
TPrinterSource& GetPrinterSource();
// Puts source in use and gives back the one it replaces; null restores
// Qt's. Printer objects made earlier keep the list they have read.
std::unique_ptr<TPrinterSource> SetPrinterSource(std::unique_ptr<TPrinterSource> source);

}  // namespace Printers
