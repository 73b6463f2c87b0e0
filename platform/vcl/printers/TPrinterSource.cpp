/*
 * Keeps the one printer source in use, made on demand as Qt's.
 */
#include "printers/TPrinterSource.h"

#include <utility>

#include "bridge/QtPrinterSource.h"

namespace Printers {
namespace {

std::unique_ptr<TPrinterSource>& Current() {
  static std::unique_ptr<TPrinterSource> source;
  return source;
}

}  // namespace

TPrinterSource& GetPrinterSource() {
  std::unique_ptr<TPrinterSource>& source = Current();
  if (!source) source = std::make_unique<Vcl::TQtPrinterSource>();
  return *source;
}

// The caller owns the result; dropping it ends references GetPrinterSource gave to it. After null,
// the next GetPrinterSource makes a new one.
std::unique_ptr<TPrinterSource> SetPrinterSource(std::unique_ptr<TPrinterSource> source) {
  return std::exchange(Current(), std::move(source));
}

}  // namespace Printers
