// A diagram of 5,000 text boxes printed into a PDF file on A4 at 100 %
// (every sheet it takes, headers and footers included), beside the
// screen's picture of the same diagram (DrawToBuf at zoom 100). Printing
// should stay within three times the picture.
#include <benchmark/benchmark.h>

#include <QtCore/QDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Forms.h"
#include "Graphics.h"
#include "drawing/DrawBoxStr.h"
#include "forms/print/DiagramPrintJob.h"
#include "forms/print/PrintCommands.h"
#include "tests/support/PrinterDoubles.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// The diagram in virtual units (100 to a pixel): 2000 x 1500 pixels.
constexpr int kWidth = 200000;
constexpr int kHeight = 150000;
constexpr int kBoxWidth = 9000;
constexpr int kBoxHeight = 3000;

// The screen with count text boxes at fixed pseudo-random places.
class CBoxDiagram {
 public:
  explicit CBoxDiagram(int count) : screen(new TZelUmlScreen(&form)) {
    screen->SetParent(&form);
    screen->SetVirtualRect(TRect(0, 0, kWidth - 1, kHeight - 1));
    unsigned seed = 4711;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    std::vector<std::unique_ptr<TUML::CDrawObject>> boxes;
    for (int i = 0; i < count; ++i) {
      auto box = std::make_unique<TUML::CDrawBoxStr>();
      char text[32];
      std::snprintf(text, sizeof text, "クラス%d", i);
      box->SetText(text);
      box->SetLeft(next(kWidth - kBoxWidth));
      box->SetTop(next(kHeight - kBoxHeight));
      box->SetWidth(kBoxWidth);
      box->SetHeight(kBoxHeight);
      boxes.push_back(std::move(box));
    }
    screen->AppendDrawObjects(std::move(boxes));
  }
  ~CBoxDiagram() {
    while (screen->GetDrawObjectCount() > 0) screen->RemoveDrawObject(0);
  }

  // The form first: it owns the screen.
  TForm form{nullptr};
  TZelUmlScreen* screen;
};

void ScreenDrawToBuf(benchmark::State& state) {
  CBoxDiagram diagram(static_cast<int>(state.range(0)));
  TBitmap bitmap;
  for (auto _ : state) {
    diagram.screen->DrawToBuf(&bitmap, nullptr);
    benchmark::DoNotOptimize(bitmap.GetCanvas()->GetPixels(0, 0));
  }
}

void PrintToPdf(benchmark::State& state) {
  const std::string pdf = QDir::temp().filePath(QStringLiteral("zelmo-print-diagram.pdf")).toStdString();
  testsupport::TPrinterDoublesScope printers({testsupport::PdfPrinter("PDF", pdf)});
  CBoxDiagram diagram(static_cast<int>(state.range(0)));
  TUML::CPrintedDiagram printed;
  printed.Screen = diagram.screen;
  printed.DgmName = "ベンチ";
  printed.FileName = "bench.kwd";
  const int dpi = Printers::Printer()->GetDeviceCaps(Printers::LOGPIXELSX);
  const TUML::CDiagramPrintJob job({printed}, dpi, "2026/12/17", "12:00:00");
  std::vector<int> pages;
  for (int page = 1; page <= job.PageCount(); ++page) pages.push_back(page);
  for (auto _ : state) TUML::SendPrintedPages(job, pages, "bench");
  state.counters["pages"] = job.PageCount();
}

BENCHMARK(ScreenDrawToBuf)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPdf)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
