// Rebuilding the member tree of a class with 300 members (100 operations
// with two arguments, 100 attributes, 100 typedefs over the four
// visibilities) in a shown tree, beside filling a shown QTreeWidget with the
// same 304 texts and pictures. Target: within three times the QTreeWidget.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "Forms.h"
#include "ImgList.h"
#include "bridge/QtText.h"
#include "comctrls/TTreeNodes.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "forms/dialogs/EditClassImages.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeView.h"

namespace {

const int kEach = 100;
const char* const kSigns[] = {"+", "#", "-", "~"};

// The model is built on the first call and shared from then on, so both benchmarks show the same
// members.
const TUML::CUmlClassModel& BigClass() {
  static const TUML::CUmlClassModel model = [] {
    TUML::CUmlClassModel m;
    for (int i = 0; i < kEach; ++i) {
      const std::string n = std::to_string(i);
      TUML::CUmlClassModelMethod method;
      method._name = ("操作" + n).c_str();
      method._retType = "bool";
      TUML::CUmlClassModelMethodArg arg;
      arg._type = "int";
      arg._name = "a";
      method._args.push_back(arg);
      arg._type = "const char*";
      arg._name = "b";
      // Set between the two pushes, so that only the second argument carries an initial value.
      arg._initValue = "0";
      method._args.push_back(arg);
      // Each kind of member starts one sign further on: for i = 0 the operation gets "+", the
      // attribute "#" and the typedef "-". Over 100 members every kind has 25 of each sign.
      method.SetVisibility(kSigns[i % 4]);
      m._methods.push_back(method);
      TUML::CUmlClassModelAttribute attribute;
      attribute._name = ("属性" + n).c_str();
      attribute._type = "double";
      attribute.SetVisibility(kSigns[(i + 1) % 4]);
      m._attributes.push_back(attribute);
      TUML::CUmlClassModelTypedef typedefModel;
      typedefModel._oldType = "std::vector<int>";
      typedefModel._newType = ("型" + n).c_str();
      typedefModel.SetVisibility(kSigns[(i + 2) % 4]);
      m._typedefs.push_back(typedefModel);
    }
    return m;
  }();
  return model;
}

void ShowClassModelTreeBench(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 600);
  Imglist::TImageList* images = TUML::CreateEditClassImages(&form);
  auto* tree = new TZelTreeView(&form);
  tree->SetParent(&form);
  tree->SetAlign(alClient);
  tree->SetImages(images);
  form.Show();
  // Handles the events of the first showing here, so that they do not fall into the first timed
  // pass.
  QCoreApplication::processEvents();
  for (auto _ : state) {
    TUML::ShowClassModelTree(BigClass(), tree, "P", "geo::Shape", "D", "CUmlClassDictionary");
    // Part of the timing on purpose: painting left pending by the rebuild is counted too, as it is
    // in the QTreeWidget loop.
    QCoreApplication::processEvents();
  }
  // 300 members and four further nodes make 304. Checked after the last pass, this also catches
  // nodes left over from earlier rebuilds.
  if (tree->GetItems()->GetCount() != 3 * kEach + 4) state.SkipWithError("nodes missing");
  // Has to run while the tree still exists, so before the form goes out of scope.
  TUML::DeleteEditClassTreeViewData(tree);
}

void QTreeWidgetBench(benchmark::State& state) {
  // The same texts and pictures, group by group as the member tree has them.
  TForm owner(nullptr);
  Imglist::TImageList* images = TUML::CreateEditClassImages(&owner);
  std::vector<QIcon> icons;
  // The icons are converted once, ahead of the timing, and keep the order of the image list,
  // because the rows refer to them by image index.
  for (int i = 0; i < images->GetCount(); ++i) icons.emplace_back(QPixmap::fromImage(*images->QtImage(i)));
  TForm form(nullptr);
  auto* probe = new TZelTreeView(&form);
  probe->SetParent(&form);
  // This tree is filled only to read its nodes back, so the rows follow whatever the member tree
  // really shows instead of a second list kept by hand. Text, level and image are copied out
  // before the probe's data is deleted.
  TUML::ShowClassModelTree(BigClass(), probe, "", "", "", "");
  struct Row {
    int level;
    QString text;
    int image;
  };
  std::vector<Row> rows;
  for (int i = 0; i < probe->GetItems()->GetCount(); ++i) {
    TTreeNode* node = probe->GetItems()->GetItem(i);
    rows.push_back({node->GetLevel(), Vcl::ToQString(node->GetText()), node->GetImageIndex()});
  }
  TUML::DeleteEditClassTreeViewData(probe);

  QTreeWidget tree;
  tree.resize(400, 600);
  tree.setHeaderHidden(true);
  tree.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    tree.clear();
    QTreeWidgetItem* group = nullptr;
    for (const Row& row : rows) {
      // Rows come in tree order, so a row below level 0 belongs to the last level 0 row seen. The
      // first row must therefore be at level 0, and anything deeper than level 1 would be hung
      // directly under the group.
      auto* item = row.level == 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(group);
      item->setText(0, row.text);
      item->setIcon(0, icons[static_cast<std::size_t>(row.image)]);
      if (row.level == 0) group = item;
    }
    // clear() has deleted the items of the pass before, and their expansion and the current item
    // with them, so both are set again in each pass.
    tree.expandAll();
    tree.setCurrentItem(tree.topLevelItem(0));
    QCoreApplication::processEvents();
  }
}

}  // namespace

BENCHMARK(ShowClassModelTreeBench)->Unit(benchmark::kMicrosecond);
BENCHMARK(QTreeWidgetBench)->Unit(benchmark::kMicrosecond);
