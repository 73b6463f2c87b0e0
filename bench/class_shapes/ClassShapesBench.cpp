// Repainting 1,000 class boxes, each showing a class of 10 attributes and
// 10 operations looked up in the project at every drawing, onto a
// 1920 x 1080 image, against one QPainter drawing the same boxes,
// separators and texts straight onto an image of that size.
#include <benchmark/benchmark.h>

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>
#include <vector>

#include "Graphics.h"
#include "bench/common/StillScreen.h"
#include "app/core/IProjectData.h"
#include "drawing/shapes/DrawClass.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/UmlScreenModel.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kBoxes = 1000;
constexpr int kMembers = 10;  // of each kind
constexpr int kBoxWidth = 160;
constexpr int kBoxHeight = 300;

// One class, found under any name; the boxes ask for nothing else.
class TOneClass : public TUML::IProjectData {
 public:
  TOneClass() {
    for (int i = 0; i < kMembers; ++i) {
      TUML::CUmlClassModelAttribute a;
      a._name = "attribute";
      a._type = "int";
      a._visibility = "-";
      // The first attribute has class scope and, below, the second operation is virtual, so the
      // boxes also meet these two flags; QPainterBoxes draws its rows all alike.
      a._classScope = i == 0;
      model.SetAttribute(i, a);
      TUML::CUmlClassModelMethod m;
      m._name = "operation";
      m._retType = "bool";
      m._visibility = "+";
      m._virtual = i == 1;
      model.SetMethod(i, m);
    }
  }
  // Hands out the address of the member, the same one for any name: the caller must not delete it,
  // and a change made through it shows in every box.
  TUML::CUmlClassModel* GetClassModel(const TUML::CPrjDataNameID&, AnsiString) override { return &model; }
  bool ExistsProject(AnsiString) override { return true; }
  // From here on the answer is "not found" or "not done": false, null or nothing, with the output
  // parameters and lists left as they came.
  bool GetAssociationDictionaryName(AnsiString, AnsiString, AnsiString&) override { return false; }
  TUML::CUmlAssociationDictionary* GetAssociationDictionary(const TUML::CPrjDataNameID&) override { return nullptr; }
  TUML::CUmlAssociation* GetAssociationModel(const TUML::CPrjDataNameID&, AnsiString) override { return nullptr; }
  bool UpdateAssociationModel(const TUML::CPrjDataNameID&, AnsiString, const TUML::CUmlAssociation&) override {
    return false;
  }
  bool DeleteAssociationModel(const TUML::CPrjDataNameID&, AnsiString) override { return false; }
  bool GetAssociationListForClass(AnsiString, AnsiString, AnsiString, std::vector<TUML::CUmlAssociation*>*) override {
    return false;
  }
  bool GetDelivedClassList(AnsiString, AnsiString, std::deque<AnsiString>*) override { return false; }
  bool GetBasedClassList(AnsiString, AnsiString, std::deque<AnsiString>*) override { return false; }
  TUML::CUmlClassDictionary* GetClassDictionaryByID(const TUML::CPrjDataNameID&) override { return nullptr; }
  bool GetClassDictionaryName(AnsiString, AnsiString, AnsiString&) override { return false; }
  void GetClassModelList(const TUML::CPrjDataNameID&, const AnsiString*, std::deque<AnsiString>*, bool) override {}
  void ClassModelPackageList(const TUML::CPrjDataNameID&, std::deque<AnsiString>*) override {}
  bool UpdateClassModel(const TUML::CPrjDataNameID&, AnsiString, const TUML::CUmlClassModel&) override {
    return false;
  }
  bool DeleteClassModel(const TUML::CPrjDataNameID&, AnsiString) override { return false; }

  TUML::CUmlClassModel model;
};

struct TPlace {
  int x, y;  // pixels
};

std::vector<TPlace> Places() {
  std::vector<TPlace> places;
  bench::TRandom random;
  for (int i = 0; i < kBoxes; ++i) {
    // Room for a whole box is kept free at the right and, below, at the bottom. The boxes overlap
    // heavily: 1,000 of 160 x 300 pixels cover the image about 23 times over, so their order
    // decides what stays visible, and both sides must draw them in the order of this list.
    const int x = random.Next(kWidth - kBoxWidth);
    places.push_back({x, random.Next(kHeight - kBoxHeight)});
  }
  return places;
}

void ClassBoxes(benchmark::State& state) {
  TOneClass project;
  bench::TStillView view(kWidth, kHeight);
  TUML::CUmlScreenModel screen(view, nullptr);
  screen.ProjectName = "P";
  std::vector<std::unique_ptr<TUML::CDrawClass>> boxes;
  for (const TPlace& p : Places()) {
    auto box = std::make_unique<TUML::CDrawClass>();
    box->m_sPackageName = "geo";
    box->m_sClassName = "Shape";
    // Places are in pixels and the box takes virtual units, 100 to a pixel: x = 17 becomes 1700.
    box->SetLeft(p.x * 100);
    box->SetTop(p.y * 100);
    box->SetWidth(kBoxWidth * 100);
    box->SetHeight(kBoxHeight * 100);
    // A borrowed pointer: the box is tied to the screen here without being added to it, and the
    // vector below stays its owner.
    box->umlScreen_ = &screen;
    boxes.push_back(std::move(box));
  }
  TBitmap bitmap;
  bitmap.SetSize(kWidth, kHeight);
  TCanvas* canvas = bitmap.GetCanvas();
  for (auto _ : state) {
    // Set again in each round, since the canvas is shared with the boxes and their drawing may
    // leave another brush colour. Clearing counts in the measured time on both sides.
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, kWidth, kHeight));
    for (const auto& box : boxes) box->Draw(canvas, TPoint(0, 0), TRect());
  }
  // Unties the boxes before the locals go, so that none is destroyed while still pointing at the
  // screen.
  for (const auto& box : boxes) box->umlScreen_ = nullptr;
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

void QPainterBoxes(benchmark::State& state) {
  const std::vector<TPlace> places = Places();
  // The texts are made once, before the timing: this side has no class to look up and measures the
  // bare drawing.
  const QString title = QStringLiteral("geo : Shape");
  const QString attribute = QStringLiteral("- attribute : int");
  const QString operation = QStringLiteral("+ operation ( ) : bool");
  // A new QImage has undefined pixels; the fillRect that opens each round covers all of them
  // before a box is drawn.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 1));
  QFont plain(QStringLiteral("Noto Sans CJK JP"), 9);
  QFont bold = plain;
  bold.setBold(true);
  for (auto _ : state) {
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    for (const TPlace& p : places) {
      painter.setBrush(Qt::white);
      // The outline adds a pixel to the size given, so 159 x 299 covers exactly 160 x 300.
      painter.drawRect(QRect(p.x, p.y, kBoxWidth - 1, kBoxHeight - 1));
      painter.setFont(bold);
      painter.drawText(QRect(p.x + 1, p.y + 2, kBoxWidth - 2, 18), Qt::AlignHCenter | Qt::AlignTop, title);
      painter.drawLine(p.x, p.y + 24, p.x + kBoxWidth - 1, p.y + 24);
      painter.setFont(plain);
      // Rows are 12 pixels apart: the last starts at 26 + 9 * 12 = 134 and ends at 146, just above
      // the separator at 150. The operations run from 152 to 272, inside the box height of 300;
      // with more members the rows would cross the line.
      for (int i = 0; i < kMembers; ++i)
        painter.drawText(QRect(p.x + 2, p.y + 26 + i * 12, kBoxWidth - 3, 12), Qt::AlignLeft | Qt::AlignTop,
                         attribute);
      painter.drawLine(p.x, p.y + 150, p.x + kBoxWidth - 1, p.y + 150);
      for (int i = 0; i < kMembers; ++i)
        painter.drawText(QRect(p.x + 2, p.y + 152 + i * 12, kBoxWidth - 3, 12), Qt::AlignLeft | Qt::AlignTop,
                         operation);
    }
  }
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

BENCHMARK(ClassBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterBoxes)->Unit(benchmark::kMillisecond);

}  // namespace
