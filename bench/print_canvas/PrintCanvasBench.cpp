// A print job of 5,000 rectangles with a short text each, drawn through the
// printer object's canvas into a PDF file, against the same drawing through
// one QPainter on a QPrinter writing the same kind of file. Both sides print
// A4 at 600 dots per inch with 5 mm edges.
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QMarginsF>
#include <QtGui/QFont>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <string>
#include <vector>

#include "Graphics.h"
#include "tests/support/PrinterDoubles.h"
#include "ui/docking/VqPrinter.h"

namespace {

constexpr int kShapes = 5000;

std::string OutputFile(const char* name) { return QDir::temp().filePath(QString::fromLatin1(name)).toStdString(); }

// Fixed pseudo-random rectangles inside the printable area.
const std::vector<QRect>& Shapes() {
  static const std::vector<QRect> shapes = [] {
    std::vector<QRect> out;
    unsigned seed = 12345;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < kShapes; ++i) out.emplace_back(next(4000), next(6000), 200 + next(400), 80 + next(200));
    return out;
  }();
  return shapes;
}

void CanvasJob(benchmark::State& state) {
  testsupport::TPrinterDoublesScope scope({testsupport::PdfPrinter("PDF", OutputFile("zelmo-print-canvas.pdf"))});
  zel::vp::TVqPrinter& printer = *VqPrinter();
  const AnsiString text("クラス名Order");
  for (auto _ : state) {
    printer.BeginDoc("bench");
    {
      TCanvas& canvas = *printer.GetCanvas();
      TPaintSession session(canvas);
      canvas.GetBrush()->SetStyle(bsClear);
      canvas.GetFont()->SetSize(10);
      for (const QRect& r : Shapes()) {
        canvas.Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        canvas.TextOut(r.left() + 8, r.top() + 8, text);
      }
    }
    printer.EndDoc();
  }
}
BENCHMARK(CanvasJob)->Unit(benchmark::kMillisecond)->UseRealTime();

void PainterJob(benchmark::State& state) {
  Application->Initialize();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(OutputFile("zelmo-print-painter.pdf")));
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPixelSize(83);
  const QString text = QStringLiteral("クラス名Order");
  for (auto _ : state) {
    QPainter painter(&printer);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    for (const QRect& r : Shapes()) {
      painter.drawRect(r.adjusted(0, 0, -1, -1));
      painter.drawText(QPoint(r.left() + 8, r.top() + 8 + 72), text);
    }
  }
}
BENCHMARK(PainterJob)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
