/*
 * Carries the print dialog's state between its view, the printer and the remembered print
 * settings. Show fills the view, PrinterPicked refreshes what depends on the printer, and Check
 * validates the choices on OK and stores them for the next Show. Capabilities are asked of the
 * printer currently selected in m_Printer, so its index has to be set before they are read. The
 * diagram list in the view and m_DataNames run in parallel, which lets Check turn ticked rows back
 * into typed names.
 */
#include "forms/dialogs/PrintController.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "SysUtils.h"
#include "base/regex/CommFuncBCB.h"
#include "forms/dialogs/IsIntegerInRange.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "ui/docking/VqPrinter.h"

namespace TUML {
namespace {

// -1 stands for a page that was not set and shows as an empty box.
AnsiString PageText(std::int32_t page) { return page == -1 ? AnsiString() : Sysutils::IntToStr(page); }

}  // namespace

const std::vector<const char*>& PrintedDiagramTypes() {
  static const std::vector<const char*> types = {"CUmlUseCaseDgm", "CUmlActivityDgm", "CUmlClassDgm"};
  return types;
}

CPrintController::CPrintController(zel::vp::TVqPrinter& printer) : m_Printer(printer) {}

bool CPrintController::Show(CPrintView& view, const CUmlProject* project) {
  Classes::TStrings* names = m_Printer.GetPrinterNames();
  view.printerNames.clear();
  for (int i = 0; i < names->GetCount(); ++i) view.printerNames.push_back(names->GetStrings(i));
  view.printerIndex = m_Printer.GetIndex();
  if (m_PrintInfo._printRange) {
    view.pageRange = true;
    view.pageFrom = PageText(m_PrintInfo._pageFrom);
    view.pageTo = PageText(m_PrintInfo._pageTo);
  } else {
    view.pageRange = false;
  }
  view.diagrams.clear();
  // Without a project the printers and the page range are already filled in, but the diagram list
  // is empty and the copies and collation fields are left as they were.
  if (!project) return false;
  m_DataNames.clear();
  for (const char* type : PrintedDiagramTypes()) {
    const CUmlObjectContainer* container = project->GetContainer(type);
    if (!container) continue;
    std::deque<AnsiString> documents;
    container->GetNameList(documents);
    for (const AnsiString& name : documents) {
      const CProjectDataName pair(type, name);
      // Pushed together with the view's row, so that index i means the same diagram in both lists.
      // The type is kept only here.
      m_DataNames.push_back(pair);
      // A diagram that was part of the remembered selection comes up ticked again.
      view.diagrams.push_back({name, m_PrintInfo.IsExists(pair)});
    }
  }
  if (m_Printer.GetPrintCaps().Contains(zel::vp::pcCopies)) {
    view.copiesEnabled = true;
    view.copiesText = Sysutils::IntToStr(static_cast<int>(m_Printer.GetCopies()));
  } else {
    view.copiesEnabled = false;
  }
  if (m_Printer.GetPrintCaps().Contains(zel::vp::pcCollate)) {
    view.collateEnabled = true;
    view.collateChecked = m_Printer.GetCollate();
  } else {
    view.collateEnabled = false;
  }
  return true;
}

void CPrintController::PrinterPicked(CPrintView& view) {
  m_Printer.SetIndex(view.printerIndex);
  // The box follows the picked printer: a printer without collation is
  // never asked to collate.
  if (m_Printer.GetPrintCaps().Contains(zel::vp::pcCollate)) {
    view.collateEnabled = true;
    view.collateChecked = m_Printer.GetCollate();
  } else {
    view.collateEnabled = false;
    view.collateChecked = false;
  }
  view.copiesEnabled = m_Printer.GetPrintCaps().Contains(zel::vp::pcCopies);
  view.copiesColor = view.copiesEnabled ? Graphics::clWindow : Graphics::clBtnFace;
}

bool CPrintController::Check(const CPrintView& view, const std::function<void(const CFieldRefusal&)>& report) {
  // CheckChoices selects the picked printer to query it, so the index from before is put back
  // after a pass as well as after a refusal.
  const int remembered = m_Printer.GetIndex();
  AnsiString item;
  TPrintField field = pfNone;
  bool passed = false;
  try {
    CheckChoices(view, item, field);
    passed = true;
  } catch (const std::exception& e) {
    CFieldRefusal refusal;
    refusal.Field = field;
    refusal.Item = item;
    refusal.Reason = AnsiString(e.what());
    report(refusal);
  }
  m_Printer.SetIndex(remembered);
  return passed;
}

int CPrintController::WholeNumber(const AnsiString& text) const {
  // An empty text reads as 0 and fails the lower limit of 1. After this test strtol cannot
  // overflow or stop early.
  if (!IsIntegerInRange(text, 1, zel::ic::IntMax, 10)) throw std::runtime_error("1以上の整数のみ有効です");
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// item and field are set ahead of the checks they belong to; as references they still tell Check
// where it stopped when an exception leaves this method.
void CPrintController::CheckChoices(const CPrintView& view, AnsiString& item, TPrintField& field) {
  item = "プリンタ名";
  field = pfPrinter;
  if (view.printerIndex < 0) throw std::runtime_error("プリンタを選択してください");
  m_Printer.SetIndex(view.printerIndex);
  if (!m_Printer.GetPrintCaps().Contains(zel::vp::pcPaperSize))
    throw std::runtime_error("選択したプリンタは用紙サイズの機能が提供されていないため使用できません");
  if (!m_Printer.GetPrintCaps().Contains(zel::vp::pcOrientation))
    throw std::runtime_error("選択したプリンタは用紙方向の機能が提供されていないため使用できません");

  item = "印刷対象";
  field = pfDiagrams;
  std::vector<CProjectDataName> chosen;
  for (std::size_t i = 0; i < view.diagrams.size() && i < m_DataNames.size(); ++i)
    if (view.diagrams[i].checked) chosen.push_back(m_DataNames[i]);
  if (chosen.empty()) throw std::runtime_error("１つも選択されていません");
  // Stored before the later fields are looked at, so the selection is remembered even when the
  // page range or the copies are refused.
  m_PrintInfo._diagrams = chosen;

  if (!view.pageRange) {
    m_PrintInfo._printRange = 0;
  } else {
    item = "ページ指定（開始ページ）";
    field = pfPageFrom;
    const int from = WholeNumber(view.pageFrom);
    item = "ページ指定（終了ページ）";
    field = pfPageTo;
    const int to = WholeNumber(view.pageTo);
    // Equal ends are accepted: 3 to 3 is a range of one page. The range is stored only after both
    // ends have passed.
    if (to < from) throw std::runtime_error("開始ページより終了ページの方が値が小さい");
    m_PrintInfo._printRange = 1;
    m_PrintInfo._pageFrom = from;
    m_PrintInfo._pageTo = to;
  }

  if (view.copiesEnabled) {
    item = "印刷部数";
    field = pfCopies;
    const int copies = WholeNumber(view.copiesText);
    // The printer's settings keep the copies in 16 bits.
    if (copies > kMaxCopies) throw std::runtime_error("65535以下の整数のみ有効です");
    // The limit above makes the narrowing to 16 bits lossless.
    m_Printer.SetCopies(static_cast<std::uint16_t>(copies));
  }
  if (view.collateEnabled) m_Printer.SetCollate(view.collateChecked);
}

}  // namespace TUML
