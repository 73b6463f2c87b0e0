// Adding 5,000 nodes one by one under one parent of a tree list (the class
// dictionary window's way, sorting by text, and the project view's, not
// sorting), beside adding the same texts to a QTreeWidget with its sorting
// on and off. Target: each within three times its QTreeWidget.
// A QTreeWidget that sorts puts new items last and sorts them at the next
// pass of the event loop; the Shown pairs take that pass into the time of
// both, so the list is sorted and laid out when the clock stops.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Forms.h"
#include "bridge/QtText.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

const int kNodes = 5000;

// Class names in no order, the same every run.
const std::vector<AnsiString>& Texts() {
  static const std::vector<AnsiString> texts = [] {
    std::vector<AnsiString> out;
    for (int i = 0; i < kNodes; ++i) out.push_back(AnsiString(("クラス" + std::to_string(i * 7919 % 100003)).c_str()));
    std::shuffle(out.begin(), out.end(), std::mt19937(42));
    return out;
  }();
  return texts;
}

void AddToTreeList(benchmark::State& state, TSortType sortType, bool shown) {
  const AnsiString comment("一行コメント");
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 700, 500);
    auto* list = new TZelTreeListView(form.get());
    list->SetParent(form.get());
    list->SetAlign(alClient);
    list->SetHeaderWidth(0, 300);
    list->SetHeaderWidth(1, 400);
    list->SetTV_SortType(sortType);
    TTreeNode* parent = list->Add(nullptr, "パッケージ", "");
    parent->Expand(false);
    form->Show();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    for (const AnsiString& text : Texts()) list->AddChild(parent, text, comment);
    if (shown) QCoreApplication::processEvents();
    state.PauseTiming();
    if (parent->GetCount() != kNodes) state.SkipWithError("nodes missing");
    form.reset();
    state.ResumeTiming();
  }
}

void AddToQTreeWidget(benchmark::State& state, bool sorting, bool shown) {
  std::vector<QString> texts;
  for (const AnsiString& text : Texts()) texts.push_back(Vcl::ToQString(text));
  const QString comment = Vcl::ToQString("一行コメント");
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = std::make_unique<QTreeWidget>();
    tree->resize(700, 500);
    tree->setColumnCount(2);
    tree->setSortingEnabled(sorting);
    if (sorting) tree->sortByColumn(0, Qt::AscendingOrder);
    auto* parent = new QTreeWidgetItem(tree.get(), QStringList{Vcl::ToQString("パッケージ")});
    parent->setExpanded(true);
    tree->show();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    for (const QString& text : texts) new QTreeWidgetItem(parent, QStringList{text, comment});
    if (shown) QCoreApplication::processEvents();
    state.PauseTiming();
    if (parent->childCount() != kNodes) state.SkipWithError("nodes missing");
    tree.reset();
    state.ResumeTiming();
  }
}

void TreeListSorted(benchmark::State& state) { AddToTreeList(state, stText, false); }
void TreeListUnsorted(benchmark::State& state) { AddToTreeList(state, stNone, false); }
void QTreeWidgetSorted(benchmark::State& state) { AddToQTreeWidget(state, true, false); }
void QTreeWidgetUnsorted(benchmark::State& state) { AddToQTreeWidget(state, false, false); }
void TreeListSortedShown(benchmark::State& state) { AddToTreeList(state, stText, true); }
void QTreeWidgetSortedShown(benchmark::State& state) { AddToQTreeWidget(state, true, true); }

}  // namespace

BENCHMARK(TreeListSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(QTreeWidgetSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeListUnsorted)->Unit(benchmark::kMillisecond);
BENCHMARK(QTreeWidgetUnsorted)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeListSortedShown)->Unit(benchmark::kMillisecond);
BENCHMARK(QTreeWidgetSortedShown)->Unit(benchmark::kMillisecond);
