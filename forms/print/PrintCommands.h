#pragma once
// What the main window's print and preview commands run: the print dialog
// for the project, then the diagrams it chose printed on the printer
// object's printer, or shown in a preview.
#include <vector>

#include "forms/main/FrameCommands.h"
#include "forms/print/DiagramPrintJob.h"
#include "model/PrjDataID.h"

namespace TUML {

class CPrintInfo;
class CUmlApp;

// The diagrams of the list that can be had (their windows opened when
// needed), in list order; the names of the others go to missing.
std::vector<CPrintedDiagram> CollectPrintedDiagrams(CUmlApp& app, const AnsiString& projectName,
                                                    const std::vector<CProjectDataName>& names,
                                                    std::vector<AnsiString>& missing);

// Sends pages (1-based, in this order, repeats allowed) of the job as one
// document on the layer's printer, each sheet in its diagram's paper and
// orientation. What fails aborts the document, so that nothing half-done
// is left, and is thrown on.
void SendPrintedPages(const CDiagramPrintJob& job, const std::vector<int>& pages, const AnsiString& title);

// Prints the diagrams of info's list, in its page range, with the printer
// object's copies and collation; every trouble is told to the user. The
// windows opened to paint diagrams that had none close again afterwards.
void PrintDiagrams(CUmlApp& app, const AnsiString& projectName, const CPrintInfo& info);
// The same pages in a preview, from which they can be printed.
void PreviewDiagrams(CUmlApp& app, const AnsiString& projectName, const CPrintInfo& info);

class CPrintCommands : public IPrintCommands {
 public:
  void Print(Classes::TComponent* owner, const AnsiString& projectName, const CPrjDataID& diagram,
             bool preview) override;
};

}  // namespace TUML
