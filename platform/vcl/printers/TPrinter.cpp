/*
 * Holds the selected printer, its settings and the state of the print job, and offers a canvas to
 * draw on. Names come from the printer source once, in the constructor; each selection then goes
 * through Select, which loads the description and sets up the QPrinter. Selecting and BeginDoc
 * need no job in progress, while the page calls, EndDoc and Abort need one; CheckPrinting throws
 * EPrinter otherwise. One shared instance is reached through Printer() and exchanged by
 * SetPrinter.
 */
#include "printers/TPrinter.h"

#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>

#include <cmath>

#include "bridge/PrinterDevice.h"
#include "bridge/PrinterSettings.h"
#include "bridge/QtText.h"
#include "classes/TStringList.h"
#include "graphics/TCanvas.h"
#include "printers/TPrinterSource.h"

namespace Printers {
namespace {

// A function-local static, so it is made on first use, whatever the start-up order.
std::unique_ptr<TPrinter>& Global() {
  static std::unique_ptr<TPrinter> printer;
  return printer;
}

}  // namespace

TPrinter::TPrinter() : m_Printers(std::make_unique<Classes::TStringList>()) {
  auto device = std::make_unique<Vcl::TPrinterDevice>();
  // The canvas takes ownership of the device on the next line; this plain pointer is kept to reach
  // it and is valid while the canvas lives.
  m_Device = device.get();
  m_Canvas = std::make_unique<Graphics::TCanvas>(std::move(device));
  TPrinterSource& source = GetPrinterSource();
  for (const TPrinterEntry& printer : source.EnumPrinters()) m_Printers->Add(printer.Name);
  if (m_Printers->GetCount() > 0) SetPrinterIndex(-1);
}

TPrinter::~TPrinter() = default;

Classes::TStrings* TPrinter::GetPrinters() const { return m_Printers.get(); }

void TPrinter::SetPrinterIndex(int Value) {
  CheckPrinting(false);
  // Asks for the default. If the source answers -1 and there are three printers, the value becomes
  // 0; with no printers 0 is out of range as well and the next test throws.
  if (Value == -1) {
    Value = GetPrinterSource().DefaultPrinter();
    // Without a default the first printer serves.
    if (Value < 0 || Value >= m_Printers->GetCount()) Value = 0;
  }
  if (Value < 0 || Value >= m_Printers->GetCount()) throw EPrinter(AnsiString("Printer index out of range"));
  Select(Value, AnsiString(), nullptr);
}

// An empty port or a null mode means the printer's own. Describe runs before any field is changed,
// and FitFont comes last because the settings can change the resolution.
void TPrinter::Select(int index, const AnsiString& port, const TDeviceMode* mode) {
  const TPrinterDescription description = GetPrinterSource().Describe(m_Printers->GetStrings(index));
  m_Index = index;
  m_Driver = description.Driver;
  m_Port = port.IsEmpty() ? description.Port : port;
  m_Mode = mode ? *mode : description.Defaults;
  QPrinter& printer = m_Device->Printer();
  Vcl::DirectPrinter(printer, m_Port);
  Vcl::ApplyMargins(printer, description.Margins);
  Vcl::ApplyDeviceMode(printer, m_Mode);
  FitFont();
}

// The font keeps its size in points at the printer's resolution.
void TPrinter::FitFont() {
  Graphics::TFont& font = *m_Canvas->GetFont();
  // Read before the resolution changes and set again after, so the pixel height is worked out
  // anew: 10 points are about 83 pixels at 600 dots per inch.
  const int size = font.GetSize();
  font.SetPixelsPerInch(m_Device->Printer().resolution());
  font.SetSize(size);
}

void TPrinter::GetPrinter(AnsiString& ADevice, AnsiString& ADriver, AnsiString& APort, TDeviceMode& AMode) const {
  CheckPrinter();
  ADevice = m_Printers->GetStrings(m_Index);
  ADriver = m_Driver;
  APort = m_Port;
  AMode = m_Mode;
}

void TPrinter::SetPrinter(const AnsiString& ADevice, const AnsiString& ADriver, const AnsiString& APort,
                          const TDeviceMode* AMode) {
  CheckPrinting(false);
  // Printers of one name: the current one stays.
  int index = m_Index;
  // If the current printer has another name, the first match in the list is taken.
  if (index < 0 || m_Printers->GetStrings(index) != ADevice) {
    index = -1;
    for (int i = 0; i < m_Printers->GetCount() && index < 0; ++i)
      if (m_Printers->GetStrings(i) == ADevice) index = i;
  }
  if (index < 0) throw EPrinter(AnsiString("Printer selected is not valid"));
  // Runs even for the printer already selected, so a null AMode puts its default settings back.
  Select(index, APort, AMode);
}

void TPrinter::CheckPrinting(bool printing) const {
  if (GetPrinting() == printing) return;
  throw EPrinter(AnsiString(printing ? "Printing not in progress" : "Printing in progress"));
}

void TPrinter::CheckPrinter() const {
  if (m_Index < 0 && !m_Previewing) throw EPrinter(AnsiString("There is no default printer currently selected"));
}

// The device alone knows whether a job runs; no flag is kept here.
bool TPrinter::GetPrinting() const { return m_Device->InJob(); }

void TPrinter::BeginDoc() {
  CheckPrinting(false);
  CheckPrinter();
  m_Aborted = false;
  m_PageEnded = false;
  m_Device->Printer().setDocName(Vcl::ToQString(m_Title));
  // The resolution may have changed since the selection, for example through ResetPage.
  FitFont();
  if (!m_Device->BeginJob()) throw EPrinter(AnsiString("The printer cannot start the job"));
}

void TPrinter::NewPage() {
  CheckPrinting(true);
  m_Device->NewPage();
  m_PageEnded = false;
}

void TPrinter::EndDoc() {
  CheckPrinting(true);
  m_Device->EndJob();
}

void TPrinter::Abort() {
  CheckPrinting(true);
  m_Device->AbortJob();
  // Stays set after the job, until the next BeginDoc.
  m_Aborted = true;
}

// EndPage just marks the page as ended, and the new page is made here when another one starts. The
// last EndPage thus adds no blank page, and the first StartPage after BeginDoc adds none either.
void TPrinter::StartPage() {
  CheckPrinting(true);
  if (m_PageEnded) NewPage();
}

void TPrinter::EndPage() {
  CheckPrinting(true);
  m_PageEnded = true;
}

// Changes the QPrinter but not m_Mode, so GetPrinter still reports the selected settings. Does
// nothing without a printer or preview.
void TPrinter::ResetPage(const TDeviceMode& Mode) {
  if (m_Index >= 0 || m_Previewing) Vcl::ApplyDeviceMode(m_Device->Printer(), Mode);
}

bool TPrinter::GetMakesCopies() const { return m_Device->Printer().supportsMultipleCopies(); }

// Answers from the Qt page layout. HORZRES and VERTRES cover the printable area, PHYSICALWIDTH and
// PHYSICALHEIGHT the whole sheet; a printable area starting 100 pixels in gives PHYSICALOFFSETX
// 100. Unlisted indexes give 0.
int TPrinter::GetDeviceCaps(int Index) const {
  const QPrinter& printer = m_Device->Printer();
  const QPageLayout layout = printer.pageLayout();
  const int dpi = printer.resolution();
  const QRect paint = layout.paintRectPixels(dpi);
  const QRect paper = layout.fullRectPixels(dpi);
  const QRectF paintMM = layout.paintRect(QPageLayout::Millimeter);
  switch (Index) {
    case HORZSIZE: return static_cast<int>(std::lround(paintMM.width()));
    case VERTSIZE: return static_cast<int>(std::lround(paintMM.height()));
    case HORZRES: return paint.width();
    case VERTRES: return paint.height();
    case BITSPIXEL: return printer.depth();
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case PHYSICALWIDTH: return paper.width();
    case PHYSICALHEIGHT: return paper.height();
    case PHYSICALOFFSETX: return paint.left() - paper.left();
    case PHYSICALOFFSETY: return paint.top() - paper.top();
    default: return 0;
  }
}

TPrinter* Printer() {
  std::unique_ptr<TPrinter>& printer = Global();
  if (!printer) printer = std::make_unique<TPrinter>();
  return printer.get();
}

// The old printer is released, not deleted, and the caller owns it from then on. After a null
// NewPrinter the next Printer() call makes a fresh one.
TPrinter* SetPrinter(TPrinter* NewPrinter) {
  TPrinter* old = Global().release();
  Global().reset(NewPrinter);
  return old;
}

}  // namespace Printers
