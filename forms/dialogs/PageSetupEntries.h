#pragma once
// The page setup dialog's values: what it shows of a diagram's page setup,
// the input check's fields and the page setup that OK stores.
#include <vector>

#include "forms/dialogs/InputCheck.h"
#include "model/uPrintPageSetup.h"

namespace TUML {

class CPrjDataID;
class CUmlApp;

extern const CInputCheckDefinition kPageSetupCheck;

// The six margins and the six cells in the order the dialog lists them.
enum TPageMargin { pmHeader, pmFooter, pmTop, pmBottom, pmLeft, pmRight, kPageMargins };
// Cells 0 to 2 are the header's, 3 to 5 the footer's, each left, centre, right.
constexpr int kPageCells = 6;

// The texts of the dialog's fields and its choices.
struct CPageSetupEntries {
  bool Landscape = false;
  // Position in PaperSizes(); -1 for a paper the dialog does not offer.
  int Paper = -1;
  bool ToSheets = false;
  AnsiString Magnification;
  AnsiString SheetsAcross;
  AnsiString SheetsDown;
  AnsiString Margins[kPageMargins];
  AnsiString CellTexts[kPageCells];
  AnsiString CellFonts[kPageCells];
  AnsiString CellSizes[kPageCells];
  bool TopToBottom = false;
};

// The field that a check refers to: the scaling fields, the margins, then
// per cell its text, font and size.
enum TPageSetupField {
  pfMagnification,
  pfSheetsAcross,
  pfSheetsDown,
  pfMargin,
  pfCellText = pfMargin + kPageMargins,
  pfCellFont = pfCellText + kPageCells,
  pfCellSize = pfCellFont + kPageCells,
  kPageSetupFields = pfCellSize + kPageCells
};

// The ready-made cell texts the dialog offers.
const std::vector<const char*>& ReadyMadeCellTexts();
// The placeholders with what they stand for, one a line, for the dialog's
// explanation.
AnsiString PlaceholderHelp();

CPageSetupEntries ShowPageSetup(const zel::CPrintPageSetup& setup);

// The fields the dialog checks, in order, each with the field it refers to
// in fieldOf: the scaling of the chosen mode, the margins (followed by the
// check that they leave room on the paper), each cell's font and size.
std::vector<CInputCheckField> PageSetupCheckFields(const CPageSetupEntries& typed,
                                                   std::vector<TPageSetupField>& fieldOf);

// The page setup of checked entries; the scaling of the mode not chosen
// stays as it was.
zel::CPrintPageSetup TakePageSetup(const CPageSetupEntries& typed, const zel::CPrintPageSetup& old);

// Whether the margins leave a diagram area on the paper.
bool HasDiagramArea(const zel::CPrintPageSetup& setup);

// OK once the check passed: the new page setup and the current one as one
// step of history; true when it was recorded. False, with nothing changed,
// when the diagram is not found.
bool ApplyPageSetup(CUmlApp& app, const CPrjDataID& diagram, const zel::CPrintPageSetup& setup);

}  // namespace TUML
