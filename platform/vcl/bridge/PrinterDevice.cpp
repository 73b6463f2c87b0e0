/*
 * Steers the inherited painter between the printer and a one-pixel image by the flag m_InJob.
 * BeginJob raises it and opens the painter, pages are drawn with NewPage between them, and EndJob
 * or AbortJob closes the painter and lowers it. While the flag is up the Release override does
 * nothing, so the job's own methods call the base version by name.
 */
#include "bridge/PrinterDevice.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

namespace Vcl {

TPrinterDevice::TPrinterDevice()
    : m_Printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_Nowhere(1, 1, QImage::Format_RGB32) {}

TPrinterDevice::~TPrinterDevice() {
  // The painter goes first: it may still be on the printer.
  TPainterDevice::Release();
}

bool TPrinterDevice::BeginJob() {
  TPainterDevice::Release();
  // Raised before Painter(), which asks Target() for the device when it opens one; the Release
  // above has closed any painter still on m_Nowhere.
  m_InJob = true;
  if (!Painter().isActive()) {
    m_InJob = false;
    TPainterDevice::Release();
  }
  return m_InJob;
}

void TPrinterDevice::NewPage() { m_Printer->newPage(); }

void TPrinterDevice::EndJob() {
  TPainterDevice::Release();
  m_InJob = false;
}

void TPrinterDevice::AbortJob() {
  // Asked while the painter is still open: ending it would finish the document and leave nothing
  // to abort.
  const bool aborted = m_Printer->abort();
  TPainterDevice::Release();
  m_InJob = false;
  const QString file = m_Printer->outputFormat() == QPrinter::PdfFormat ? m_Printer->outputFileName() : QString();
  // Only what the job wrote: never a device or anything but a plain file.
  if (!aborted && !file.isEmpty() && QFileInfo(file).isFile()) QFile::remove(file);
}

void TPrinterDevice::Release() {
  if (!m_InJob) TPainterDevice::Release();
}

QPaintDevice* TPrinterDevice::Target() {
  if (m_InJob) return m_Printer.get();
  return &m_Nowhere;
}

TSize TPrinterDevice::Extent() const {
  const QRect page = m_Printer->pageLayout().paintRectPixels(m_Printer->resolution());
  return TSize(page.width(), page.height());
}

}  // namespace Vcl
