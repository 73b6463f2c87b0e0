// Adding 5,000 nodes one by one under one parent of a tree list (the class
// dictionary window's way, sorting by text, and the project view's, not
// sorting), beside adding the same texts to a QTreeWidget with its sorting
// on and off. Target: each within three times its QTreeWidget.
#include <benchmark/benchmark.h>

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

void AddToTreeList(benchmark::State& state, TSortType sortType) {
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
    state.ResumeTiming();
    for (const AnsiString& text : Texts()) list->AddChild(parent, text, comment);
    state.PauseTiming();
    if (parent->GetCount() != kNodes) state.SkipWithError("nodes missing");
    form.reset();
    state.ResumeTiming();
  }
}

void AddToQTreeWidget(benchmark::State& state, bool sorting) {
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
    state.ResumeTiming();
    for (const QString& text : texts) new QTreeWidgetItem(parent, QStringList{text, comment});
    state.PauseTiming();
    if (parent->childCount() != kNodes) state.SkipWithError("nodes missing");
    tree.reset();
    state.ResumeTiming();
  }
}

void TreeListSorted(benchmark::State& state) { AddToTreeList(state, stText); }
void TreeListUnsorted(benchmark::State& state) { AddToTreeList(state, stNone); }
void QTreeWidgetSorted(benchmark::State& state) { AddToQTreeWidget(state, true); }
void QTreeWidgetUnsorted(benchmark::State& state) { AddToQTreeWidget(state, false); }

}  // namespace

BENCHMARK(TreeListSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(QTreeWidgetSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeListUnsorted)->Unit(benchmark::kMillisecond);
BENCHMARK(QTreeWidgetUnsorted)->Unit(benchmark::kMillisecond);
