/*
 * Carries settings between a QPrinter and a Windows-style device mode record, in both directions.
 * ApplyDeviceMode sets only what dmFields flags, whereas ReadDeviceMode fills in its values
 * whatever the flags say and stores the flags as given. Paper extents and margins are tenths of a
 * millimetre on the record's side and millimetres on Qt's.
 */
#include "bridge/PrinterSettings.h"

#include <QtCore/QMarginsF>
#include <QtCore/QSizeF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>

#include <cmath>

#include "bridge/QtText.h"

namespace Vcl {
namespace {

using namespace Printers;

// Any value but simplex and horizontal, DMDUP_VERTICAL included, turns the sheet on its long side.
QPrinter::DuplexMode ToQtDuplex(std::int16_t duplex) {
  switch (duplex) {
    case DMDUP_SIMPLEX: return QPrinter::DuplexNone;
    case DMDUP_HORIZONTAL: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexLongSide;
  }
}

// Qt's automatic mode has no counterpart here and is reported as DMDUP_VERTICAL, so applying the
// record again makes it long side.
std::int16_t FromQtDuplex(QPrinter::DuplexMode duplex) {
  switch (duplex) {
    case QPrinter::DuplexNone: return DMDUP_SIMPLEX;
    case QPrinter::DuplexShortSide: return DMDUP_HORIZONTAL;
    default: return DMDUP_VERTICAL;
  }
}

// Rounds to the nearest tenth: 297 mm gives 2970 and 4.23 mm gives 42. The 16-bit result reaches
// 3276.7 mm.
std::int16_t Tenths(qreal millimetres) { return static_cast<std::int16_t>(std::lround(millimetres * 10)); }

}  // namespace

void DirectPrinter(QPrinter& printer, const AnsiString& port) {
  const QString target = ToQString(port);
  if (target.startsWith(QLatin1Char('/'))) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromUtf8(ToFileName(port)));
  } else {
    // Clears a name left from an earlier file port; with one set, Qt would go on printing to that
    // file.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    // Qt keeps the printer it has when it knows no queue of this name.
    printer.setPrinterName(target);
  }
}

void ApplyDeviceMode(QPrinter& printer, const TDeviceMode& mode) {
  const std::uint32_t fields = mode.dmFields;
  if (fields & DM_PAPERSIZE) {
    // A custom size is taken under DM_PAPERSIZE alone, without a look at the width and length
    // flags, and only when both extents are positive. 2100 by 2970 becomes 210 by 297 mm;
    // ExactMatch keeps Qt from swapping in a standard size that is merely close.
    if (mode.dmPaperSize == DMPAPER_USER) {
      if (mode.dmPaperWidth > 0 && mode.dmPaperLength > 0)
        printer.setPageSize(QPageSize(QSizeF(mode.dmPaperWidth / 10.0, mode.dmPaperLength / 10.0),
                                      QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    } else {
      // Looks the Windows paper number up among Qt's sizes; a number without a match comes back as
      // Custom and leaves the page size as it was.
      const QPageSize::PageSizeId id = QPageSize::id(mode.dmPaperSize);
      if (id != QPageSize::Custom) printer.setPageSize(QPageSize(id));
    }
  }
  if (fields & DM_ORIENTATION)
    printer.setPageOrientation(mode.dmOrientation == DMORIENT_PORTRAIT ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
  if ((fields & DM_COPIES) && mode.dmCopies > 0) printer.setCopyCount(mode.dmCopies);
  if (fields & DM_COLLATE) printer.setCollateCopies(mode.dmCollate == DMCOLLATE_TRUE);
  if (fields & DM_COLOR)
    printer.setColorMode(mode.dmColor == DMCOLOR_COLOR ? QPrinter::Color : QPrinter::GrayScale);
  if (fields & DM_DUPLEX) printer.setDuplex(ToQtDuplex(mode.dmDuplex));
  // Only a positive value is a resolution in dots per inch; in the Windows convention the negative
  // ones name quality grades.
  if ((fields & DM_PRINTQUALITY) && mode.dmPrintQuality > 0) printer.setResolution(mode.dmPrintQuality);
}

TDeviceMode ReadDeviceMode(const QPrinter& printer, std::uint32_t fields) {
  TDeviceMode mode;
  mode.dmFields = fields;
  const QPageLayout layout = printer.pageLayout();
  mode.dmOrientation = layout.orientation() == QPageLayout::Portrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  const QPageSize page = layout.pageSize();
  // A custom page has no paper number of its own, so DMPAPER_USER stands for it and the extents
  // below tell its size.
  const int number = page.id() == QPageSize::Custom ? DMPAPER_USER : page.windowsId();
  mode.dmPaperSize = static_cast<std::int16_t>(number);
  const QSizeF size = page.size(QPageSize::Millimeter);
  mode.dmPaperWidth = Tenths(size.width());
  mode.dmPaperLength = Tenths(size.height());
  mode.dmScale = 100;
  mode.dmCopies = static_cast<std::int16_t>(printer.copyCount());
  mode.dmCollate = printer.collateCopies() ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
  mode.dmColor = printer.colorMode() == QPrinter::Color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
  mode.dmDuplex = FromQtDuplex(printer.duplex());
  mode.dmPrintQuality = static_cast<std::int16_t>(printer.resolution());
  // Qt has one resolution for both axes, so the vertical one repeats it.
  mode.dmYResolution = mode.dmPrintQuality;
  return mode;
}

void ApplyMargins(QPrinter& printer, const Types::TRect& margins) {
  printer.setPageMargins(
      QMarginsF(margins.Left / 10.0, margins.Top / 10.0, margins.Right / 10.0, margins.Bottom / 10.0),
      QPageLayout::Millimeter);
}

Types::TRect ReadMargins(const QPrinter& printer) {
  const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
  return Types::TRect(Tenths(m.left()), Tenths(m.top()), Tenths(m.right()), Tenths(m.bottom()));
}

}  // namespace Vcl
