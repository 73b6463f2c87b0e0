#include "forms/print/PrintCommands.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <deque>
#include <stdexcept>

#include "Dialogs.h"
#include "Printers.h"
#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/PrintController.h"
#include "forms/dialogs/ufmPrint.h"
#include "model/UmlDgmBase.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "model/uPrintInfo.h"
#include "ui/docking/VqPrinter.h"

namespace TUML {
namespace {

const char kPrintUnit[] = "PrintCommands";

bool HasPrinter() {
  try {
    VqPrinter()->CheckNoPrinter();
    return true;
  } catch (const zel::vp::EVqPrinterNoPrinter&) {
    return false;
  }
}

// The moment of printing as the placeholders show it.
void Now(AnsiString& date, AnsiString& time) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  date = text;
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  time = text;
}

// The printer's sheet as the setup asks for it; the printer's own settings
// stay as they are. A sheet that already lies so is left alone: a preview
// refuses any change while its document is open.
void SetSheet(Printers::TPrinter& printer, const zel::CPrintPageSetup& setup) {
  const TSize wanted = SheetPixels(setup, printer.GetDeviceCaps(Printers::LOGPIXELSX));
  const TSize sheet(printer.GetDeviceCaps(Printers::PHYSICALWIDTH), printer.GetDeviceCaps(Printers::PHYSICALHEIGHT));
  // Paper sizes in whole millimetres and in points differ by a pixel or two.
  if (std::abs(wanted.cx - sheet.cx) <= 3 && std::abs(wanted.cy - sheet.cy) <= 3) return;
  Printers::TDeviceMode mode;
  mode.dmFields = Printers::DM_ORIENTATION | Printers::DM_PAPERSIZE;
  mode.dmOrientation = setup._orientation == kLandscape ? Printers::DMORIENT_LANDSCAPE : Printers::DMORIENT_PORTRAIT;
  mode.dmPaperSize = static_cast<std::int16_t>(FindPaperSize(setup._pageSize) ? setup._pageSize : 9);
  printer.ResetPage(mode);
}

void ReportMissing(const std::vector<AnsiString>& missing) {
  if (missing.empty()) return;
  AnsiString names;
  for (const AnsiString& name : missing) names += AnsiString("\n") + name;
  Dialogs::ShowMessage(AnsiString("次のダイアグラムを開けないため印刷しません\n") + names);
}

void ReportFailure(const char* function) {
  zelstr::CZelStr text;
  if (!ZelCurrentExceptionText(text)) text = "予期せぬ例外が発生";
  zel::PutLogEntry(kPrintUnit, __LINE__, function, "印刷失敗(%s)", text.c_str());
  Dialogs::ShowMessage(AnsiString("印刷に失敗しました\n\n") + AnsiString(text));
}

// The job of the chosen diagrams on the current printer; its page range in
// first and last. False, after telling the user, when nothing is to print.
bool PrepareJob(CUmlApp& app, const AnsiString& projectName, const CPrintInfo& info,
                std::unique_ptr<CDiagramPrintJob>& job, int& first, int& last) {
  std::vector<AnsiString> missing;
  std::vector<CPrintedDiagram> diagrams = CollectPrintedDiagrams(app, projectName, info._diagrams, missing);
  ReportMissing(missing);
  AnsiString date, time;
  Now(date, time);
  const int dpi = Printers::Printer()->GetDeviceCaps(Printers::LOGPIXELSX);
  job = std::make_unique<CDiagramPrintJob>(std::move(diagrams), dpi > 0 ? dpi : 600, date, time);
  if (PrintedPages(job->PageCount(), info, first, last)) return true;
  Dialogs::ShowMessage("印刷するページがありません");
  return false;
}

std::vector<int> PageRun(int first, int last) { return CopySequence(first, last, 1, true); }

// The diagrams of a job that had no window when it began get one to be
// painted from; when the job is over those windows close again, and the
// windows the user had open stay as they were.
class CWindowsOpenedForPrinting {
 public:
  CWindowsOpenedForPrinting(CUmlApp& app, const AnsiString& projectName, const std::vector<CProjectDataName>& names)
      : m_App(app) {
    for (const CProjectDataName& name : names) {
      const CPrjDataID id(projectName, name.GetDataName(), name.GetDataType());
      if (!app.IsChildWindowOpen(id)) m_Closed.push_back(id);
    }
  }
  ~CWindowsOpenedForPrinting() {
    for (const CPrjDataID& id : m_Closed) {
      try {
        if (m_App.IsChildWindowOpen(id)) m_App.CloseDgmWindow(id);
      } catch (...) {
        // A window that cannot close stays open; the job has told its own outcome.
        zel::PutLogEntry(kPrintUnit, __LINE__, "TUML::CWindowsOpenedForPrinting", "ウィンドウを閉じられない(%s)",
                         id.GetDataName().c_str());
      }
    }
  }
  CWindowsOpenedForPrinting(const CWindowsOpenedForPrinting&) = delete;
  CWindowsOpenedForPrinting& operator=(const CWindowsOpenedForPrinting&) = delete;

 private:
  CUmlApp& m_App;
  std::vector<CPrjDataID> m_Closed;
};

}  // namespace

std::vector<CPrintedDiagram> CollectPrintedDiagrams(CUmlApp& app, const AnsiString& projectName,
                                                    const std::vector<CProjectDataName>& names,
                                                    std::vector<AnsiString>& missing) {
  std::vector<CPrintedDiagram> diagrams;
  for (const CProjectDataName& name : names) {
    const CPrjDataID id(projectName, name.GetDataName(), name.GetDataType());
    CUmlDgmBase* document = app.GetUmlDgm(id);
    TZelUmlScreen* screen = document ? app.UMLScreen(id) : nullptr;
    if (!screen) {
      missing.push_back(name.GetDataName());
      continue;
    }
    CPrintedDiagram diagram;
    diagram.Screen = screen;
    diagram.Setup = document->GetPrintPageSetup();
    diagram.DgmName = name.GetDataName();
    diagram.FileName = AnsiString(zel::ExtractFileName(document->GetFileName()));
    diagrams.push_back(diagram);
  }
  return diagrams;
}

void SendPrintedPages(const CDiagramPrintJob& job, const std::vector<int>& pages, const AnsiString& title) {
  if (pages.empty()) return;
  zel::vp::TVqPrinter& wrapper = *VqPrinter();
  Printers::TPrinter& printer = *Printers::Printer();
  SetSheet(printer, job.Setup(pages.front()));
  wrapper.BeginDoc(title);
  try {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) {
        SetSheet(printer, job.Setup(pages[i]));
        wrapper.NewPage();
      }
      const TPoint offset(printer.GetDeviceCaps(Printers::PHYSICALOFFSETX),
                          printer.GetDeviceCaps(Printers::PHYSICALOFFSETY));
      const TSize sheet(printer.GetDeviceCaps(Printers::PHYSICALWIDTH),
                        printer.GetDeviceCaps(Printers::PHYSICALHEIGHT));
      job.PaintPage(pages[i], *wrapper.GetCanvas(), offset, sheet);
    }
    wrapper.EndDoc();
  } catch (...) {
    if (wrapper.GetPrinting()) wrapper.Abort();
    throw;
  }
}

void PrintDiagrams(CUmlApp& app, const AnsiString& projectName, const CPrintInfo& info) {
  try {
    // The copies and the collation the print dialog kept reach the printer.
    VqPrinter()->ApplySettings();
    const CWindowsOpenedForPrinting opened(app, projectName, info._diagrams);
    std::unique_ptr<CDiagramPrintJob> job;
    int first = 0, last = 0;
    if (!PrepareJob(app, projectName, info, job, first, last)) return;
    Printers::TPrinter& printer = *Printers::Printer();
    AnsiString device, driver, port;
    Printers::TDeviceMode mode;
    printer.GetPrinter(device, driver, port, mode);
    const int copies = (mode.dmFields & Printers::DM_COPIES) ? mode.dmCopies : 1;
    const bool collate = (mode.dmFields & Printers::DM_COLLATE) && mode.dmCollate == Printers::DMCOLLATE_TRUE;
    // A printer that makes no copies itself is sent the pages again.
    const std::vector<int> pages =
        printer.GetMakesCopies() ? PageRun(first, last) : CopySequence(first, last, copies, collate);
    SendPrintedPages(*job, pages, projectName);
  } catch (...) {
    ReportFailure("TUML::PrintDiagrams");
  }
}

void PreviewDiagrams(CUmlApp& app, const AnsiString& projectName, const CPrintInfo& info) {
  try {
    if (HasPrinter()) VqPrinter()->ApplySettings();
    const CWindowsOpenedForPrinting opened(app, projectName, info._diagrams);
    std::unique_ptr<CDiagramPrintJob> job;
    int first = 0, last = 0;
    if (!PrepareJob(app, projectName, info, job, first, last)) return;
    const std::vector<int> pages = PageRun(first, last);
    Printers::Printer()->ExecutePreview(nullptr, nullptr, [&] { SendPrintedPages(*job, pages, projectName); });
  } catch (...) {
    ReportFailure("TUML::PreviewDiagrams");
  }
}

void CPrintCommands::Print(Classes::TComponent* owner, const AnsiString& projectName, const CPrjDataID& diagram,
                           bool preview) {
  CUmlApp& app = *g_UmlApp;
  if (!HasPrinter()) {
    if (!preview) {
      Dialogs::ShowMessage("印刷できるプリンタがありません");
      return;
    }
    // No dialog can choose without a printer: the active diagram, else
    // every diagram of the project, all pages.
    CPrintInfo all;
    if (!diagram.GetDataName().IsEmpty()) {
      all._diagrams.emplace_back(diagram.GetDataType(), diagram.GetDataName());
    } else if (const CUmlProject* project = app.Project(projectName)) {
      for (const char* type : PrintedDiagramTypes()) {
        std::deque<AnsiString> names;
        project->GetContainer(type)->GetNameList(names);
        for (const AnsiString& name : names) all._diagrams.emplace_back(type, name);
      }
    }
    PreviewDiagrams(app, projectName, all);
    return;
  }
  if (!frmPrint) throw std::logic_error("frmPrint==NULL");
  frmPrint->ProjectName = projectName;
  const int result = frmPrint->ShowModal();
  if (result == TfrmPrint::mrPrint) PrintDiagrams(app, projectName, frmPrint->GetPrintInfo());
  if (result == TfrmPrint::mrPreview) PreviewDiagrams(app, projectName, frmPrint->GetPrintInfo());
}

}  // namespace TUML
