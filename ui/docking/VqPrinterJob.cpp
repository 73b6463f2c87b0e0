/*
 * Passes print job calls on to the global VCL printer object and lets a running job change its
 * paper between pages. StartPage and EndPage first demand a running job through CheckPrinting,
 * while NewPage, EndDoc and Abort go straight through. The two page setters edit a copy of the
 * DevMode from GetInfo and hand it to ResetPage.
 */
#include "ui/docking/VqPrinter.h"

namespace zel {
namespace vp {

void TVqPrinter::BeginDoc(const AnsiString& title) {
  Printers::TPrinter* printer = Printers::Printer();
  // The title must be set before BeginDoc, which names the spooled job from it.
  printer->SetTitle(title);
  printer->BeginDoc();
}

void TVqPrinter::NewPage() { Printers::Printer()->NewPage(); }

void TVqPrinter::EndDoc() { Printers::Printer()->EndDoc(); }

void TVqPrinter::Abort() { Printers::Printer()->Abort(); }

Graphics::TCanvas* TVqPrinter::GetCanvas() { return Printers::Printer()->GetCanvas(); }

Vcl::TPrinterDevice* TVqPrinter::GetHandle() { return Printers::Printer()->GetHandle(); }

bool TVqPrinter::GetPrinting() { return Printers::Printer()->GetPrinting(); }

void TVqPrinter::CheckPrinting() {
  if (!GetPrinting()) throw EVqNoPrinting(AnsiString("CheckPrinting : 印刷中ではないためエラー"));
}

void TVqPrinter::StartPage() {
  CheckPrinting();
  Printers::Printer()->StartPage();
}

void TVqPrinter::EndPage() {
  CheckPrinting();
  Printers::Printer()->EndPage();
}

// The page changes reach the pages that follow, not the printer's settings
// nor the settings copy.
void TVqPrinter::SetPrintingOrientation(TVqPaperOrientation orientation) {
  CheckNoPrinter();
  CheckSupport(pcOrientation, AnsiString("TVqPrinter.SetPrintingOrientation: Orientation is not Supported"));
  Printers::TDeviceMode mode = GetInfo().DevMode;
  mode.dmOrientation = orientation == vpPortrait ? Printers::DMORIENT_PORTRAIT : Printers::DMORIENT_LANDSCAPE;
  // Assigned, not or-ed, so ResetPage sees orientation as the one field given.
  mode.dmFields = Printers::DM_ORIENTATION;
  Printers::Printer()->ResetPage(mode);
}

void TVqPrinter::SetPrintingPageSize(int paperNumber) {
  CheckNoPrinter();
  CheckSupport(pcPaperSize, AnsiString("TVqPrinter.SetPrintingPageSize: PaperSize is not Supported"));
  Printers::TDeviceMode mode = GetInfo().DevMode;
  // Narrowed to the 16 bits of the DEVMODE field; the number is not looked up in the printer's
  // paper list.
  mode.dmPaperSize = static_cast<std::int16_t>(paperNumber);
  mode.dmFields = Printers::DM_PAPERSIZE;
  Printers::Printer()->ResetPage(mode);
}

}  // namespace vp
}  // namespace zel
