/*
 * Runs the print, printer setup and page setup dialogs on the current printer. A modal hook, when
 * set, answers in place of Qt's dialogs, and its reply is a result and perhaps another printer's
 * name. Otherwise Qt's dialog edits the device's QPrinter directly, and an accepted choice is read
 * back into this object's fields. Page setup reads back the settings alone, while the other two
 * kinds go through TakeDialogChoice, since they may change the printer too.
 */
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include "bridge/PrinterDevice.h"
#include "bridge/PrinterSettings.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "classes/TStringList.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"
#include "printers/TPrinter.h"
#include "printers/TPrinterSource.h"

namespace Printers {
namespace {

Vcl::TModalRequest::TKind RequestKind(TPrinterDialog kind) {
  switch (kind) {
    case pdPrint: return Vcl::TModalRequest::mkPrint;
    case pdPrinterSetup: return Vcl::TModalRequest::mkPrinterSetup;
    case pdPageSetup: break;
  }
  return Vcl::TModalRequest::mkPageSetup;
}

const char* Caption(TPrinterDialog kind) {
  switch (kind) {
    case pdPrint: return "印刷";
    case pdPrinterSetup: return "プリンタの設定";
    case pdPageSetup: break;
  }
  return "ページ設定";
}

}  // namespace

bool TPrinter::ExecuteDialog(TPrinterDialog Kind, void* Owner, System::TObject* Source, int MinPage, int MaxPage,
                             bool PageNumbers) {
  CheckPrinting(false);
  const AnsiString current = m_Index >= 0 ? m_Printers->GetStrings(m_Index) : AnsiString();
  if (Vcl::HasModalHook()) {
    Vcl::TModalRequest request;
    request.Kind = RequestKind(Kind);
    request.Source = Source;
    request.Owner = Owner;
    request.Caption = AnsiString(Caption(Kind));
    request.Text = current;
    if (Vcl::AskModalHook(request) != Controls::mrOk) return false;
    // Selecting a printer starts it from its defaults, so an unchanged name must not reach
    // SetPrinterIndex or the current settings would be lost.
    if (request.Text != current) {
      const int index = m_Printers->IndexOf(request.Text);
      if (index < 0) throw EPrinter(AnsiString("Printer selected is not valid"));
      SetPrinterIndex(index);
    }
    return true;
  }
  Vcl::EnsureQtApplication();
  QPrinter& printer = m_Device->Printer();
  if (Kind == pdPageSetup) {
    CheckPrinter();
    QPageSetupDialog dialog(&printer);
    dialog.setWindowTitle(Vcl::ToQString(AnsiString(Caption(Kind))));
    if (dialog.exec() != QDialog::Accepted) return false;
    m_Mode = Vcl::ReadDeviceMode(printer, m_Mode.dmFields);
    return true;
  }
  QPrintDialog dialog(&printer);
  dialog.setWindowTitle(Vcl::ToQString(AnsiString(Caption(Kind))));
  QAbstractPrintDialog::PrintDialogOptions options;
  if (Kind == pdPrint) {
    options |= QAbstractPrintDialog::PrintCollateCopies;
    if (PageNumbers) {
      options |= QAbstractPrintDialog::PrintPageRange;
      dialog.setMinMax(MinPage, MaxPage);
    }
  }
  // This replaces the whole option set: a printer setup, whose options are empty, offers neither
  // collation nor a page range.
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return false;
  TakeDialogChoice();
  return true;
}

// Qt's dialog has set its printer: the queue, or a file, and the settings.
void TPrinter::TakeDialogChoice() {
  const QPrinter& printer = m_Device->Printer();
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  const AnsiString name = Vcl::ToAnsiString(printer.printerName());
  int index = m_Printers->IndexOf(name);
  // A name missing from the list keeps the printer that was current. If there was none either
  // (-1), nothing is taken over.
  if (index < 0) index = m_Index;
  if (index < 0) return;
  const TPrinterDescription description = GetPrinterSource().Describe(m_Printers->GetStrings(index));
  m_Index = index;
  m_Driver = description.Driver;
  m_Port = toFile ? Vcl::FromFileName(printer.outputFileName().toUtf8()) : description.Port;
  // The fields come from the chosen printer's description, not from m_Mode, which may still belong
  // to the printer before it.
  m_Mode = Vcl::ReadDeviceMode(printer, description.Defaults.dmFields);
  FitFont();
}

}  // namespace Printers
