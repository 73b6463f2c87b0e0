// One idle update of 300 actions linked to the top items of a form's main
// menu, against setting the same properties on 300 Qt actions of a menu bar
// directly. Each round turns enabled, checked and the caption over, as
// update handlers that follow the program's state do.
#include <benchmark/benchmark.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>

#include <vector>

#include "ActnList.h"
#include "Forms.h"
#include "Menus.h"

namespace {

constexpr int kActions = 300;

void BM_IdleUpdateOfLinkedActions(benchmark::State& state) {
  Application->Initialize();
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  menu->SetAutoHotkeys(maManual);
  TActionList list(&form);
  bool on = false;
  const AnsiString captions[2] = {"保存(&S)", "上書き保存(&S)"};
  for (int i = 0; i < kActions; ++i) {
    auto* action = new TAction(&form);
    action->SetActionList(&list);
    action->OnExecute = [](TObject*) {};
    action->OnUpdate = [&on, &captions, action](TObject*) {
      action->SetEnabled(on);
      action->SetChecked(on);
      action->SetCaption(captions[on]);
    };
    auto* item = new TMenuItem(&form);
    menu->GetItems()->Add(item);
    item->SetAction(action);
  }
  form.SetMenu(menu);
  form.Show();
  for (auto _ : state) {
    on = !on;
    form.UpdateActions();
  }
}
BENCHMARK(BM_IdleUpdateOfLinkedActions)->Unit(benchmark::kMicrosecond);

void BM_SameChangesOnQtActions(benchmark::State& state) {
  Application->Initialize();
  QWidget window;
  auto* bar = new QMenuBar(&window);
  std::vector<QAction*> actions;
  for (int i = 0; i < kActions; ++i) {
    auto* action = new QAction(bar);
    action->setCheckable(true);
    bar->addAction(action);
    actions.push_back(action);
  }
  window.show();
  bool on = false;
  const QString captions[2] = {QStringLiteral("保存(&S)"), QStringLiteral("上書き保存(&S)")};
  for (auto _ : state) {
    on = !on;
    for (QAction* action : actions) {
      action->setEnabled(on);
      action->setChecked(on);
      action->setText(captions[on]);
    }
  }
}
BENCHMARK(BM_SameChangesOnQtActions)->Unit(benchmark::kMicrosecond);

}  // namespace
