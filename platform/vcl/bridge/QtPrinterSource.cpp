/*
 * Answers questions about the print queues by asking QPrinterInfo afresh at each call, with
 * nothing kept in between. Describe opens a temporary QPrinter on the queue, reads its defaults
 * and margins through PrinterSettings, and takes papers and resolutions from the queue's info. The
 * application object is made first in each method, in EnumPorts by way of EnumPrinters.
 */
#include "bridge/QtPrinterSource.h"

#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include "bridge/PrinterSettings.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"

namespace Vcl {
namespace {

using namespace Printers;

// Orientation, copies and collation are flagged without asking the queue; the other flags depend
// on what it reports.
std::uint32_t OfferedFields(const QPrinterInfo& info) {
  std::uint32_t fields = DM_ORIENTATION | DM_COPIES | DM_COLLATE;
  if (!info.supportedPageSizes().isEmpty()) fields |= DM_PAPERSIZE;
  if (info.supportsCustomPageSizes()) fields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  const QList<QPrinter::ColorMode> colours = info.supportedColorModes();
  // Flagged only where there is a choice: a queue that prints just grey, or just colour, does not
  // get it.
  if (colours.contains(QPrinter::Color) && colours.contains(QPrinter::GrayScale)) fields |= DM_COLOR;
  for (QPrinter::DuplexMode duplex : info.supportedDuplexModes())
    if (duplex != QPrinter::DuplexNone) fields |= DM_DUPLEX;
  if (!info.supportedResolutions().isEmpty()) fields |= DM_PRINTQUALITY | DM_YRESOLUTION;
  return fields;
}

}  // namespace

std::vector<TPrinterEntry> TQtPrinterSource::EnumPrinters() {
  EnsureQtApplication();
  std::vector<TPrinterEntry> printers;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) printers.push_back({ToAnsiString(name), 0});
  return printers;
}

int TQtPrinterSource::DefaultPrinter() {
  EnsureQtApplication();
  const QString name = QPrinterInfo::defaultPrinterName();
  // The index is into the same list of names that EnumPrinters walks, so it fits that result as
  // long as the queues have not changed in between. It is also -1 when the default's name is not
  // in the list.
  return name.isEmpty() ? -1 : static_cast<int>(QPrinterInfo::availablePrinterNames().indexOf(name));
}

std::vector<AnsiString> TQtPrinterSource::EnumPorts() {
  std::vector<AnsiString> ports;
  for (const TPrinterEntry& printer : EnumPrinters()) ports.push_back(printer.Name);
  return ports;
}

TPrinterDescription TQtPrinterSource::Describe(const AnsiString& name) {
  EnsureQtApplication();
  TPrinterDescription description;
  const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(name));
  // An unknown queue gets the description as constructed, with nothing filled in.
  if (info.isNull()) return description;
  QPrinter printer(info, QPrinter::HighResolution);
  description.Driver = ToAnsiString(info.makeAndModel());
  description.Port = name;
  // The values come from the printer as just opened, the flags from what the queue offers.
  description.Defaults = ReadDeviceMode(printer, OfferedFields(info));
  description.Margins = ReadMargins(printer);
  TPrinterCapabilities& capabilities = description.Capabilities;
  for (const QPageSize& page : info.supportedPageSizes()) {
    // Sizes without a paper number can only be asked for by their extent.
    if (page.windowsId() == DMPAPER_USER) continue;
    capabilities.Papers.push_back({page.windowsId(), ToAnsiString(page.name())});
  }
  // Qt gives one number per resolution, used for both axes: 600 becomes 600 by 600.
  for (int resolution : info.supportedResolutions()) capabilities.Resolutions.emplace_back(resolution, resolution);
  return description;
}

}  // namespace Vcl
