#pragma once
#include "SysUtils.h"

namespace zel {
namespace vp {

// Every failed check of the printer object raises one of these, with a
// fixed English message.
class EVqPrinter : public Sysutils::Exception {
 public:
  explicit EVqPrinter(const AnsiString& message) : Exception(message) {}
};

// No visible printer is installed.
class EVqPrinterNoPrinter : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// The current printer lacks a capability.
class EVqPrinterNotSupported : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// The layer's printer index names a hidden printer.
class EVqPrinterIllegalIndex : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// An index or count argument out of range.
class EVqPrinterRangeError : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// A capability list is needed but the printer gave none.
class EVqPrinterNoInfo : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// No paper position fits a paper number or index.
class EVqPrinterPaperSizeError : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// No bin position fits a bin number or index.
class EVqPrinterBinError : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// The user paper extent cannot be given.
class EVqPrinterNoUserPaperExtent : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};
// A page operation outside a print job.
class EVqNoPrinting : public EVqPrinter {
 public:
  using EVqPrinter::EVqPrinter;
};

}  // namespace vp
}  // namespace zel
