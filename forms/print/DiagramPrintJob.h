#pragma once
// The pages of one print job: the diagrams in their order, each cut into
// its sheets by its own page setup, numbered from 1 across the whole job,
// and each page painted on a printer canvas with its header and footer.
#include <vector>

#include "forms/print/PrintLayout.h"
#include "model/uPrintPageSetup.h"

class TZelUmlScreen;
namespace Graphics {
class TCanvas;
}

namespace TUML {

// One diagram as it is printed: its figures (the screen showing them), its
// page setup and the names its placeholders stand for.
struct CPrintedDiagram {
  TZelUmlScreen* Screen = nullptr;
  zel::CPrintPageSetup Setup;
  AnsiString DgmName;
  // Without its folder.
  AnsiString FileName;
};

// The sheet of a diagram in device pixels as it lies, and the band
// heights its cells take, at dpi dots per inch.
TSize SheetPixels(const zel::CPrintPageSetup& setup, int dpi);
int BandHeight(const zel::CPrintPageSetup& setup, bool header, int dpi);

class CDiagramPrintJob {
 public:
  // Lays the diagrams out for a printer of dpi dots per inch. date and
  // time: the moment of printing (yyyy/mm/dd, hh:mm:ss).
  CDiagramPrintJob(std::vector<CPrintedDiagram> diagrams, int dpi, const AnsiString& date, const AnsiString& time);

  int PageCount() const { return static_cast<int>(m_Pages.size()); }
  // The page setup of page (1-based), whose paper and orientation the
  // printer must have before the page starts.
  const zel::CPrintPageSetup& Setup(int page) const;
  // The figures' extent of a diagram in canvas units (screen pixels at
  // 100 %), edges exclusive; empty for a diagram without figures.
  const TRect& Extent(int diagram) const { return m_Layouts[static_cast<std::size_t>(diagram)].Extent; }
  const CSheetPlan& Plan(int diagram) const { return m_Layouts[static_cast<std::size_t>(diagram)].Plan; }

  // Paints page (1-based) on the printer's canvas, whose origin lies at
  // offset device pixels from the top-left corner of its sheet of sheet
  // pixels. A sheet other than the page's own (a preview keeps the first
  // page's paper for all) takes the page shrunk or grown to fit.
  void PaintPage(int page, Graphics::TCanvas& canvas, const TPoint& offset, const TSize& sheet) const;

 private:
  struct CLayout {
    TRect Extent;
    CPageFrame Frame;
    CSheetPlan Plan;
  };
  struct CPage {
    int Diagram;
    TPoint Sheet;
  };
  // fit: the page's sheet to the printer's, in thousandths.
  void PaintBand(Graphics::TCanvas& canvas, const CPrintedDiagram& diagram, const TRect& band, bool header,
                 int page, const TPoint& offset, int fit) const;
  void PaintFigures(Graphics::TCanvas& canvas, const CPrintedDiagram& diagram, const CLayout& layout,
                    const TPoint& sheet, const TPoint& offset, int fit) const;

  std::vector<CPrintedDiagram> m_Diagrams;
  std::vector<CLayout> m_Layouts;
  std::vector<CPage> m_Pages;
  int m_Dpi;
  AnsiString m_Date;
  AnsiString m_Time;
};

// The figures' extent of a screen in canvas units, a unit of room around
// it for the pens; empty without figures.
TRect FiguresExtent(TZelUmlScreen& screen);

}  // namespace TUML
