/*
 * Takes a snapshot of the installed printers on construction and compares two snapshots position
 * by position, so the same printers in another order count as different.
 */
#include "ui/docking/VqAllPrintersInfo.h"

namespace zel {
namespace vp {

TVqAllPrintersInfo::TVqAllPrintersInfo() : FInfo(Printers::GetPrinterSource().EnumPrinters()) {}

bool TVqAllPrintersInfo::Compare(const TVqAllPrintersInfo& other) const {
  if (GetCount() != other.GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (GetName(i) != other.GetName(i) || GetAttributes(i) != other.GetAttributes(i)) return false;
  return true;
}

}  // namespace vp
}  // namespace zel
