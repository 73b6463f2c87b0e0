#pragma once
// Printers made up for tests, in place of the system's print queues (a
// machine without a print server has none). A double prints into a PDF file
// when its port is a file path.
#include <QtGui/QGuiApplication>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Forms.h"
#include "Printers.h"

namespace testsupport {

struct TDoublePrinter {
  Printers::TPrinterEntry Entry;
  Printers::TPrinterDescription Description;
};

// A printer of A4 portrait paper at dpi dots per inch with 5 mm edges that
// offers orientation, paper sizes (A4, A5, B5, Letter) and the user paper
// size, copies, collation and two print qualities. Its port is file, a PDF
// to print into, or its own name when file is empty.
inline TDoublePrinter PdfPrinter(const AnsiString& name, const std::string& file = std::string(), int dpi = 600) {
  using namespace Printers;
  TDoublePrinter printer;
  printer.Entry.Name = name;
  TPrinterDescription& d = printer.Description;
  d.Driver = AnsiString("Zelmo PDF");
  d.Port = file.empty() ? name : AnsiString(file.c_str());
  TDeviceMode& mode = d.Defaults;
  mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_COLLATE |
                  DM_PRINTQUALITY | DM_YRESOLUTION;
  mode.dmOrientation = DMORIENT_PORTRAIT;
  mode.dmPaperSize = 9;
  mode.dmPaperWidth = 2100;
  mode.dmPaperLength = 2970;
  mode.dmScale = 100;
  mode.dmCopies = 1;
  mode.dmCollate = DMCOLLATE_TRUE;
  mode.dmColor = DMCOLOR_COLOR;
  mode.dmDuplex = DMDUP_SIMPLEX;
  mode.dmPrintQuality = static_cast<std::int16_t>(dpi);
  mode.dmYResolution = static_cast<std::int16_t>(dpi);
  d.Capabilities.Papers = {{9, AnsiString("A4")}, {11, AnsiString("A5")}, {13, AnsiString("B5")}, {1, AnsiString("Letter")}};
  d.Capabilities.Resolutions = {{dpi, dpi}, {300, 300}};
  d.Margins = Types::TRect(50, 50, 50, 50);
  return printer;
}

// The made-up printers and ports; tests change them at will.
class TPrinterDoubles : public Printers::TPrinterSource {
 public:
  std::vector<TDoublePrinter> Printers;
  std::vector<AnsiString> Ports;
  int Default = 0;
  // How often a printer was described (its capabilities read).
  int DescribeCalls = 0;

  std::vector<::Printers::TPrinterEntry> EnumPrinters() override {
    std::vector<::Printers::TPrinterEntry> entries;
    for (const TDoublePrinter& printer : Printers) entries.push_back(printer.Entry);
    return entries;
  }
  int DefaultPrinter() override { return Printers.empty() ? -1 : Default; }
  std::vector<AnsiString> EnumPorts() override { return Ports; }
  ::Printers::TPrinterDescription Describe(const AnsiString& name) override {
    ++DescribeCalls;
    for (const TDoublePrinter& printer : Printers)
      if (printer.Entry.Name == name) return printer.Description;
    return {};
  }
};

// The program becomes active, as when the user comes back to it: the main
// window's hooks (the printer object among them) look for changes.
inline void ActivateApplication() {
  Application->Initialize();
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

// Puts doubles in place of the system's printers for its lifetime, with the
// layer's printer made anew from them and the printer object (when there is
// one) told as on activation. The ports are the printers' ports.
class TPrinterDoublesScope {
 public:
  explicit TPrinterDoublesScope(std::vector<TDoublePrinter> printers = {}) {
    auto doubles = std::make_unique<TPrinterDoubles>();
    m_Doubles = doubles.get();
    m_Old = ::Printers::SetPrinterSource(std::move(doubles));
    // Through an empty list first, so that a list equal to the last test's
    // is still news.
    Renew();
    for (const TDoublePrinter& printer : printers) m_Doubles->Ports.push_back(printer.Description.Port);
    m_Doubles->Printers = std::move(printers);
    Renew();
  }
  ~TPrinterDoublesScope() {
    m_Doubles->Printers.clear();
    m_Doubles->Ports.clear();
    Renew();
    ::Printers::SetPrinterSource(std::move(m_Old));
    delete ::Printers::SetPrinter(nullptr);
  }
  TPrinterDoublesScope(const TPrinterDoublesScope&) = delete;
  TPrinterDoublesScope& operator=(const TPrinterDoublesScope&) = delete;

  TPrinterDoubles& Doubles() { return *m_Doubles; }
  // The layer's printer made anew and the change announced.
  void Renew() {
    delete ::Printers::SetPrinter(nullptr);
    ActivateApplication();
  }

 private:
  TPrinterDoubles* m_Doubles;
  std::unique_ptr<::Printers::TPrinterSource> m_Old;
};

}  // namespace testsupport
