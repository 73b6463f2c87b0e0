#pragma once
#include <cstdint>
#include <vector>

#include "Printers.h"

namespace zel {
namespace vp {

// The installed printers at one moment, in the system's order; position i
// is position i of the layer printer's list.
class TVqAllPrintersInfo {
 public:
  TVqAllPrintersInfo();

  int GetCount() const { return static_cast<int>(FInfo.size()); }
  AnsiString GetName(int position) const { return FInfo[position].Name; }
  std::uint32_t GetAttributes(int position) const { return FInfo[position].Attributes; }
  bool IsHidden(int position) const { return (GetAttributes(position) & Printers::PRINTER_ATTRIBUTE_HIDDEN) != 0; }
  // True when both hold the same names (exactly) and attributes in order.
  bool Compare(const TVqAllPrintersInfo& other) const;

 private:
  std::vector<Printers::TPrinterEntry> FInfo;
};

}  // namespace vp
}  // namespace zel
