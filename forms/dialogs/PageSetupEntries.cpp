/*
 * Moves a diagram's page setup into the dialog's texts and back. ShowPageSetup fills the entries,
 * PageSetupCheckFields lists them for the input check, and once that has passed TakePageSetup
 * converts them and ApplyPageSetup runs the change as an undoable command. The conversion does not
 * report bad numbers, so the check has to come first. Margins and cells are handled by index
 * throughout, which ties the caption tables and the accessors to the order of the header's enums.
 */
#include "forms/dialogs/PageSetupEntries.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "SysUtils.h"
#include "app/commands/AppCommandDocument.h"
#include "app/core/UmlApp.h"
#include "forms/dialogs/SetupCommandPair.h"
#include "forms/print/DiagramPrintJob.h"
#include "model/PrjDataID.h"
#include "model/UmlDgmBase.h"

namespace TUML {

// Several fields share a key: the six margins are all checked under "余白", and the cells share one
// key each for text, font and size.
const CInputCheckDefinition kPageSetupCheck = {
    "InputCheck/PageSetup.xml",
    "ページ設定",
    {"倍率", "横枚数", "縦枚数", "余白", "セル文字列", "フォント名", "フォントサイズ"}};

namespace pagesetupentries {

const char* const kMarginCaptions[kPageMargins] = {"余白（ヘッダ）", "余白（フッタ）", "余白（上）",
                                                   "余白（下）",     "余白（左）",     "余白（右）"};
const char* const kCellCaptions[kPageCells] = {"ヘッダ（左）", "ヘッダ（中央）", "ヘッダ（右）",
                                               "フッタ（左）", "フッタ（中央）", "フッタ（右）"};

AnsiString Decimal(int value) { return AnsiString(std::to_string(value).c_str()); }

// Checked texts are plain decimal digits.
int Value(const AnsiString& text) { return static_cast<int>(std::strtol(Trim(text).c_str(), nullptr, 10)); }

// The pointers follow the order of TPageMargin, and margin must lie in 0 to kPageMargins - 1. The
// result points into setup and is valid only as long as setup is.
std::int32_t* MarginOf(zel::CPrintPageSetup& setup, int margin) {
  std::int32_t* const margins[kPageMargins] = {&setup._marginHeader, &setup._marginFooter, &setup._marginTop,
                                               &setup._marginBottom, &setup._marginLeft,   &setup._marginRight};
  return margins[margin];
}

// Cells 3 to 5 map to footer positions 0 to 2, so cell 4 is Footer(1), the centre one.
const zel::CHeaderFooterInfo& CellOf(const zel::CPrintPageSetup& setup, int cell) {
  return cell < 3 ? setup.Header(cell) : setup.Footer(cell - 3);
}

void SetCell(zel::CPrintPageSetup& setup, int cell, const zel::CHeaderFooterInfo& info) {
  if (cell < 3)
    setup.SetHeader(cell, info);
  else
    setup.SetFooter(cell - 3, info);
}

// The paper, orientation, margins and cells as typed, a size that is no
// size yet taken at its nearest limit: enough to see whether the margins
// leave room.
zel::CPrintPageSetup RoughSetup(const CPageSetupEntries& typed) {
  zel::CPrintPageSetup setup;
  setup._orientation = typed.Landscape ? kLandscape : 0;
  if (typed.Paper >= 0 && typed.Paper < static_cast<int>(PaperSizes().size()))
    setup._pageSize = PaperSizes()[static_cast<std::size_t>(typed.Paper)].Code;
  for (int m = 0; m < kPageMargins; ++m) *MarginOf(setup, m) = Value(typed.Margins[m]);
  for (int c = 0; c < kPageCells; ++c) {
    zel::CHeaderFooterInfo cell(typed.CellTexts[c]);
    // The sizes are not yet checked when this runs: an empty text reads as 0 and becomes 1, and
    // "100" becomes 72.
    cell._fontSize = std::clamp(Value(typed.CellSizes[c]), 1, 72);
    SetCell(setup, c, cell);
  }
  return setup;
}

}  // namespace pagesetupentries

using namespace pagesetupentries;

const std::vector<const char*>& ReadyMadeCellTexts() {
  static const std::vector<const char*> texts = {"%FileName%", "%DgmName%",         "%Date%",
                                                 "%Time%",     "%DateTime%",        "%CurrPage% ページ",
                                                 "%CurrPage%/%TotalPage% ページ"};
  return texts;
}

AnsiString PlaceholderHelp() {
  return AnsiString(
      "%FileName% : ダイアグラムのファイル名\n"
      "%DgmName% : ダイアグラム名\n"
      "%Date% : 印刷時のシステム日付 yyyy/mm/dd\n"
      "%Time% : 印刷時のシステム時間 hh:mm:ss\n"
      "%DateTime% : 印刷時のシステム日時 yyyy/mm/dd hh:mm:ss\n"
      "%CurrPage% : 現在のページ数\n"
      "%TotalPage% : 総ページ数");
}

CPageSetupEntries ShowPageSetup(const zel::CPrintPageSetup& setup) {
  CPageSetupEntries shown;
  shown.Landscape = setup._orientation == kLandscape;
  // A paper code that is not in the list leaves Paper at -1, which TakePageSetup later reads as
  // "keep the old size".
  for (std::size_t i = 0; i < PaperSizes().size(); ++i)
    if (PaperSizes()[i].Code == setup._pageSize) shown.Paper = static_cast<int>(i);
  shown.ToSheets = setup._zoomType == kZoomToSheets;
  shown.Magnification = Decimal(setup._magnification);
  shown.SheetsAcross = Decimal(setup._pageNumHol);
  shown.SheetsDown = Decimal(setup._pageNumVer);
  // MarginOf hands out writable pointers, so a copy is read instead of the const setup.
  zel::CPrintPageSetup copy = setup;
  for (int m = 0; m < kPageMargins; ++m) shown.Margins[m] = Decimal(*MarginOf(copy, m));
  for (int c = 0; c < kPageCells; ++c) {
    const zel::CHeaderFooterInfo& cell = CellOf(setup, c);
    shown.CellTexts[c] = cell._text;
    shown.CellFonts[c] = cell._fontName;
    shown.CellSizes[c] = Decimal(cell._fontSize);
  }
  shown.TopToBottom = setup._printOrder == kTopToBottom;
  return shown;
}

std::vector<CInputCheckField> PageSetupCheckFields(const CPageSetupEntries& typed,
                                                   std::vector<TPageSetupField>& fieldOf) {
  std::vector<CInputCheckField> fields;
  fieldOf.clear();
  // Both lists grow together here, so the index of a refused field also finds its TPageSetupField
  // in fieldOf.
  const auto add = [&](int field, const AnsiString& caption, const char* key, const AnsiString& value) {
    fields.push_back({caption, key, value, nullptr});
    fieldOf.push_back(static_cast<TPageSetupField>(field));
  };
  // Only the fields of the chosen scaling mode are checked; a bad text in the other mode does not
  // block OK, and TakePageSetup does not read it either.
  if (typed.ToSheets) {
    add(pfSheetsAcross, "枚数指定印刷（横）", "横枚数", Trim(typed.SheetsAcross));
    add(pfSheetsDown, "枚数指定印刷（縦）", "縦枚数", Trim(typed.SheetsDown));
  } else {
    add(pfMagnification, "倍率指定印刷", "倍率", Trim(typed.Magnification));
  }
  for (int m = 0; m < kPageMargins; ++m) add(pfMargin + m, kMarginCaptions[m], "余白", Trim(typed.Margins[m]));
  // The check hangs on the last margin, the right one, so it runs when all six margins have passed
  // on their own. It captures typed by value, so the returned fields do not depend on the caller's
  // object.
  fields.back().OwnCheck = [typed] {
    if (!HasDiagramArea(RoughSetup(typed))) throw std::runtime_error("用紙に対して余白が大きすぎます");
  };
  for (int c = 0; c < kPageCells; ++c) {
    const AnsiString cell(kCellCaptions[c]);
    // The text goes in untrimmed, as TakePageSetup also stores it, while font and size are trimmed
    // in both places. The field numbers follow from the enum: cell texts start at 9, so cell 4 has
    // its text at 13, font at 19 and size at 25.
    add(pfCellText + c, cell + "の文字列", "セル文字列", typed.CellTexts[c]);
    add(pfCellFont + c, cell + "のフォント", "フォント名", Trim(typed.CellFonts[c]));
    add(pfCellSize + c, cell + "のフォントサイズ", "フォントサイズ", Trim(typed.CellSizes[c]));
  }
  return fields;
}

zel::CPrintPageSetup TakePageSetup(const CPageSetupEntries& typed, const zel::CPrintPageSetup& old) {
  // Starting from the old setup keeps whatever the entries do not set: the other mode's scaling,
  // and the page size when Paper is -1.
  zel::CPrintPageSetup setup = old;
  setup._orientation = typed.Landscape ? kLandscape : 0;
  if (typed.Paper >= 0 && typed.Paper < static_cast<int>(PaperSizes().size()))
    setup._pageSize = PaperSizes()[static_cast<std::size_t>(typed.Paper)].Code;
  setup._zoomType = typed.ToSheets ? kZoomToSheets : 0;
  if (typed.ToSheets) {
    setup._pageNumHol = Value(typed.SheetsAcross);
    setup._pageNumVer = Value(typed.SheetsDown);
  } else {
    setup._magnification = Value(typed.Magnification);
  }
  for (int m = 0; m < kPageMargins; ++m) *MarginOf(setup, m) = Value(typed.Margins[m]);
  for (int c = 0; c < kPageCells; ++c) {
    zel::CHeaderFooterInfo cell(typed.CellTexts[c]);
    cell._fontName = Trim(typed.CellFonts[c]);
    cell._fontSize = Value(typed.CellSizes[c]);
    SetCell(setup, c, cell);
  }
  setup._printOrder = typed.TopToBottom ? kTopToBottom : 0;
  return setup;
}

// Lays out one page at 254 dots per inch, where a side of 210 mm is 2100 pixels, and asks whether
// the area left beside the margins and the two bands is empty.
bool HasDiagramArea(const zel::CPrintPageSetup& setup) {
  // Ten pixels to the millimetre measure finely enough.
  constexpr int kDpi = 254;
  return !FramePage(SheetPixels(setup, kDpi), kDpi, setup, BandHeight(setup, true, kDpi),
                    BandHeight(setup, false, kDpi))
              .Area.IsEmpty();
}

bool ApplyPageSetup(CUmlApp& app, const CPrjDataID& diagram, const zel::CPrintPageSetup& setup) {
  const CUmlDgmBase* current = app.GetUmlDgm(diagram);
  if (!current) return false;
  CAppCommandSetPrintPageSetup forward;
  forward.m_sPrjName = diagram.GetProjectName();
  forward.m_sDgmName = diagram.GetDataName();
  forward.m_sDgmType = diagram.GetDataType();
  // The copy is taken while forward holds only the diagram's identity, so both commands address
  // the same diagram and differ just in the page setup.
  CAppCommandSetPrintPageSetup reverse = forward;
  forward.m_PageSetup = setup;
  // Must be read before the pair is executed, since it is the state that undo brings back.
  reverse.m_PageSetup = current->GetPrintPageSetup();
  return ExecuteCommandPair(forward, reverse, app.UndoRedoList());
}

}  // namespace TUML
