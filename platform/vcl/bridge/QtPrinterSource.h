#pragma once
#include "printers/TPrinterSource.h"

namespace Vcl {

// The print queues that Qt's print support finds (CUPS). No queue is
// hidden, a queue's port is its own name, and Qt offers neither scaling,
// bins nor a copy limit.
class TQtPrinterSource : public Printers::TPrinterSource {
 public:
  std::vector<Printers::TPrinterEntry> EnumPrinters() override;
  int DefaultPrinter() override;
  std::vector<AnsiString> EnumPorts() override;
  Printers::TPrinterDescription Describe(const AnsiString& name) override;
};

}  // namespace Vcl
