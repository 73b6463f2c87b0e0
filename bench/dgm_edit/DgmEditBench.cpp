// One gesture on a diagram window of 5,000 objects, from the press to the
// end of the release: placing the 5,001st class among classes named
// "クラス 1" to "クラス 5000" (tool, drag, release), connecting two of 2,500
// figures among 2,500 lines, and resizing a class by its corner; each is
// undone outside the timing; a class dropped from a tree of classes with
// its lines drawn, the lines of a class box drawn by the pop-up's action,
// and one pointer move while a middle point of a line is dragged. Beside
// them, a full repaint of the same diagram measured in the same program.
// Targets: placing, connecting, dropping and the automatic lines within
// twice, resizing within 1.2 times, the middle-point move within half the
// full repaint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "DgmDrawingTestSupport.h"
#include "Graphics.h"
#include "forms/diagram/uArranger.h"
#include "model/UmlProject.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "ui/docking/ZelTreeView.h"

namespace {

using dgmtest::TFigure;
using dgmtest::TLine;

// Classes of 9,000 by 5,000 units in rows of 50 cells of 12,000 by 8,000.
constexpr int kRow = 50;
std::vector<TFigure> Classes(int count, std::vector<std::string>& names) {
  names.clear();
  for (int i = 0; i < count; ++i) names.push_back("クラス " + std::to_string(i + 1));
  std::vector<TFigure> figures;
  for (int i = 0; i < count; ++i)
    figures.push_back({"CDrawClass", names[static_cast<std::size_t>(i)].c_str(), (i % kRow) * 12000 + 1000,
                       (i / kRow) * 8000 + 1000, 9000, 5000});
  return figures;
}

// The window over the classes (and lines between neighbours, as many as
// asked), the view scrolled to its top-left corner.
struct CEditWorld {
  CEditWorld(int classes, int lines,
             TUML::CDrawCnctLine::LineKindType kind = TUML::CDrawCnctLine::lkShortest) {
    const std::vector<TFigure> figures = Classes(classes, names);
    for (int i = 0; i < lines; ++i) lineNames.push_back("線 " + std::to_string(i));
    std::vector<TLine> links;
    for (int i = 0; i < lines; ++i)
      links.push_back({lineNames[static_cast<std::size_t>(i)].c_str(), names[static_cast<std::size_t>(i % classes)].c_str(),
                       0, names[static_cast<std::size_t>((i + 1) % classes)].c_str(), 1, kind});
    d = std::make_unique<dgmtest::CDrawingWorld>(figures, links,
                                                 TSize(kRow * 12000, (classes / kRow + 2) * 8000));
  }
  std::vector<std::string> names;
  std::vector<std::string> lineNames;
  std::unique_ptr<dgmtest::CDrawingWorld> d;
};

void Place(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  dgmtest::CDrawingWorld& d = *world.d;
  // The gap below the first row.
  const TPoint from(2000, 6200), to(10000, 8800);
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.Choose(d.window->actNewClass);
    d.Drag(from, to);
  }
  if (!d.Object("クラス 5001")) state.SkipWithError("not placed");
}

void Connect(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CEditWorld world(objects / 2, objects / 2);
  dgmtest::CDrawingWorld& d = *world.d;
  d.ChooseLineType(d.window->actLineTypeShortest);
  d.Choose(d.window->actNewAssociation);
  const TPoint from = d.Object("クラス 1")->CnnPnt(2), to = d.Object("クラス 52")->CnnPnt(0);
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.Drag(from, to);
  }
  if (d.Steps() != 0) state.SkipWithError("not connected");
}

void Resize(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  dgmtest::CDrawingWorld& d = *world.d;
  TUML::CDrawObject* box = d.Object("クラス 2");
  const TRect r = box->Rect();
  d.ClickAt(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  const TPoint corner = box->ResizePnt(dgmtest::CornerHandle(*box));
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.Drag(corner, TPoint(corner.x + 1000, corner.y + 1000));
  }
  if (d.Steps() != 0) state.SkipWithError("not resized");
}

// An association from the class of the first box to that of the second,
// in a dictionary of the project: the one line the boxes call for.
void AssociateFirstTwo(dgmtest::CDrawingWorld& d) {
  for (const char* id : {"クラス 1", "クラス 2"})
    static_cast<TUML::CDrawClass*>(d.Object(id))->m_sClassName = id;
  TUML::CUmlAssociation model;
  model._rerationshipKind = 3;
  model._objectName[0] = "::クラス 1";
  model._objectName[1] = "::クラス 2";
  model.UpdateObjectName();
  TUML::CUmlAssociationDictionary dictionary;
  dictionary.SetName("関連");
  dictionary._items.Add(model);
  d.w.app.Project("P")->GetContainer(TUML::g_UmlAssociationDictionaryClassName)->Add(dictionary);
}

// The class node of "::クラス 1" dragged from a tree and dropped in the gap
// below the first row, the class view's switch on: the box and its line.
void DropClass(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  dgmtest::CDrawingWorld& d = *world.d;
  AssociateFirstTwo(d);
  TUML::CConnectorArranger arranger;
  if (Classes::TComponent* classView = d.w.frame->FindComponent("frmClassView")) {
    auto* autoConnect = new Actnlist::TAction(classView);
    autoConnect->SetName("actClassViewAutoCreateCnct");
    autoConnect->SetChecked(true);
  }
  TForm form(nullptr);
  form.SetBounds(1100, 0, 200, 200);
  auto* tree = new TZelTreeView(&form);
  tree->SetParent(&form);
  form.Show();
  auto* node = static_cast<TZelTreeNode*>(tree->GetItems()->Add(nullptr, "クラス 1"));
  node->SetStrValue("::クラス 1");
  tree->SetSelected(node);
  QWidget* from = tree->Widget();
  const QPoint global = d.Image()->mapToGlobal(d.At(TPoint(4000, 6500)));
  const auto send = [from, global](QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
    QMouseEvent event(type, from->mapFromGlobal(at), at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &event);
  };
  for (auto _ : state) {
    state.PauseTiming();
    // The main window takes the keys again, as a click on it would give it.
    QApplication::setActiveWindow(d.w.frame->Widget());
    d.Undo();
    state.ResumeTiming();
    tree->BeginDrag(true);
    send(QEvent::MouseMove, global, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, global, Qt::NoButton);
  }
  // The box and its line.
  if (d.Steps() != 0 || d.Screen()->GetDrawObjectCount() != state.range(0) + 2) state.SkipWithError("not dropped");
}

// The pop-up's action on the first box: its one line to the second.
void AutoConnect(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  dgmtest::CDrawingWorld& d = *world.d;
  AssociateFirstTwo(d);
  const TRect r = d.Object("クラス 1")->Rect();
  d.ClickAt(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.window->actAutoCreateConenctor->Update();
    d.window->actAutoCreateConenctor->Execute();
  }
  if (d.Steps() != 0) state.SkipWithError("no lines drawn");
}

// One pointer move while a new middle point of an About line among 5,000
// objects follows it.
void MiddlePointDrag(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CEditWorld world(objects / 2, objects / 2, TUML::CDrawCnctLine::lkAbout);
  dgmtest::CDrawingWorld& d = *world.d;
  const TPoint a = d.Object("クラス 1")->CnnPnt(0), b = d.Object("クラス 2")->CnnPnt(1);
  const TPoint on((a.x + b.x) / 2, (a.y + b.y) / 2);
  QWidget* image = d.Image();
  testsupport::Move(image, d.At(on));
  testsupport::Press(image, d.At(on));
  testsupport::Move(image, d.At(TPoint(on.x, on.y + 600)), Qt::LeftButton);
  if (d.Screen()->GetRunMode() != TUML::CUmlScreenModel::rmSelectMiddlePnt) {
    state.SkipWithError("no middle point taken");
    return;
  }
  int step = 0;
  for (auto _ : state) testsupport::Move(image, d.At(TPoint(on.x, on.y + 600 + (++step % 2) * 100)), Qt::LeftButton);
  testsupport::Release(image, d.At(TPoint(on.x, on.y + 600)));
  if (d.Steps() != 0) state.SkipWithError("no middle point inserted");
}

// The whole diagram painted into one picture, as the screen paints it.
void FullRepaint(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  Graphics::TBitmap bitmap;
  for (auto _ : state) {
    world.d->Screen()->DrawToBuf(&bitmap, nullptr);
    benchmark::DoNotOptimize(bitmap.GetCanvas()->GetPixels(0, 0));
  }
}

BENCHMARK(FullRepaint)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Place)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Connect)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Resize)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DropClass)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoConnect)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(MiddlePointDrag)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
