#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "tests/support/PrinterDoubles.h"
#include "ui/docking/VqPrinter.h"

namespace vqtest {

using Call = std::function<void()>;

// The exception call raises: its class, checked against E, and its message.
template <class E>
std::string Raised(const Call& call) {
  try {
    call();
  } catch (const E& e) {
    return e.GetMessage().c_str();
  } catch (const Sysutils::Exception& e) {
    return std::string("another class: ") + typeid(e).name() + ": " + e.GetMessage().c_str();
  }
  return "nothing raised";
}

// The settings the printer object would write into the layer's printer.
inline Printers::TDeviceMode PrinterMode() {
  AnsiString device, driver, port;
  Printers::TDeviceMode mode;
  Printers::Printer()->GetPrinter(device, driver, port, mode);
  return mode;
}

// A printer offering every setting the accessors know, with paper, bin and
// resolution lists and a copy limit.
inline testsupport::TDoublePrinter FullPrinter(const AnsiString& name) {
  using namespace Printers;
  testsupport::TDoublePrinter printer = testsupport::PdfPrinter(name);
  TPrinterDescription& d = printer.Description;
  d.Defaults.dmFields |= DM_SCALE | DM_DEFAULTSOURCE | DM_COLOR | DM_DUPLEX;
  d.Defaults.dmDefaultSource = 7;
  d.Capabilities.Bins = {{1, AnsiString("Upper")}, {7, AnsiString("Auto")}, {4, AnsiString("Manual")}, {7, AnsiString("Auto again")}};
  d.Capabilities.Papers.push_back({9, AnsiString("A4 again")});
  d.Capabilities.MaxCopies = 99;
  return printer;
}

}  // namespace vqtest
