#pragma once
// What the print dialog decides, apart from its controls: the view is the
// controls' state as plain values, the printer object holds the printer,
// the copies and the collation, and the controller keeps the diagrams on
// offer and the choices of the last passed check from one showing to the
// next.
#include <functional>
#include <vector>

#include "Graphics.h"
#include "forms/dialogs/FieldRefusal.h"
#include "model/uPrintInfo.h"

namespace zel {
namespace vp {
class TVqPrinter;
}
}  // namespace zel

namespace TUML {

class CUmlProject;

// The kinds of document the dialog offers, in the order of the list.
const std::vector<const char*>& PrintedDiagramTypes();

// One line of the diagram list.
struct CPrintLine {
  AnsiString name;
  bool checked = false;
};

// The dialog's controls as values.
struct CPrintView {
  std::vector<AnsiString> printerNames;
  // The selected printer line; -1 for none.
  int printerIndex = -1;
  // "ページ指定" chosen rather than "すべて".
  bool pageRange = false;
  AnsiString pageFrom;
  AnsiString pageTo;
  std::vector<CPrintLine> diagrams;
  bool copiesEnabled = true;
  Graphics::TColor copiesColor = Graphics::clWindow;
  AnsiString copiesText;
  bool collateEnabled = true;
  bool collateChecked = false;
};

// The fields of a refusal: the controls it puts the focus on.
enum TPrintField { pfNone = -1, pfPrinter, pfDiagrams, pfPageFrom, pfPageTo, pfCopies };

class CPrintController {
 public:
  // The largest number of copies the printer's settings can hold.
  static constexpr int kMaxCopies = 65535;

  explicit CPrintController(zel::vp::TVqPrinter& printer);

  // The dialog shows: the printers, the range kept from the last check, the
  // diagrams of the project (null: not found; then false, and the list
  // stays empty), the copies and the collation by the printer's
  // capabilities. Errors of the printer object are thrown; the view keeps
  // what the steps before them set.
  bool Show(CPrintView& view, const CUmlProject* project);
  // The user picked the printer of view.printerIndex: it becomes current,
  // and the collation and copies controls follow what it can do.
  void PrinterPicked(CPrintView& view);
  // Checks the choices in order and stores them as they pass: the diagrams
  // and the range here, the copies and the collation in the printer object.
  // A refusal goes to report, which runs before the printer current at the
  // start is selected again; errors of the printer object are thrown
  // without that reselection.
  bool Check(const CPrintView& view, const std::function<void(const CFieldRefusal&)>& report);

  // One pair per line of the diagram list, in its order.
  const std::vector<CProjectDataName>& DataNames() const { return m_DataNames; }
  CPrintInfo& PrintInfo() { return m_PrintInfo; }
  const CPrintInfo& PrintInfo() const { return m_PrintInfo; }

 private:
  void CheckChoices(const CPrintView& view, AnsiString& item, TPrintField& field);
  int WholeNumber(const AnsiString& text) const;

  zel::vp::TVqPrinter& m_Printer;
  std::vector<CProjectDataName> m_DataNames;
  CPrintInfo m_PrintInfo;
};

}  // namespace TUML
