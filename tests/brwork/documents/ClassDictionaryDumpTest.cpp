// Runs the class dictionary window over real class dictionaries, for a
// person to compare with the Windows version: nothing runs unless
// ZEL_DICWINDOW_DIR names a folder. Each class dictionary file directly in
// it goes into a project of its own and shows in its window: the picture
// goes to path + ".png", the tree to path + ".tree" (per node in absolute
// order: level, caption, column text, image, object name). Then each class
// node is selected and Delete pressed until none is left, the dictionary
// saved to path + ".deleted.KCD", Ctrl+Z pressed as often, the dictionary
// saved to path + ".undone.KCD" and the tree written to path +
// ".undone.tree".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ClassDictionaryWorld.h"
#include "base/string/OsPath.h"
#include "tests/support/DumpField.h"
#include "tests/support/FolderFiles.h"

namespace classdictest {
namespace {

namespace fs = std::filesystem;

void WriteTree(TfrmChildClassDictionary& window, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  TTreeNodes* nodes = window.tlvMain->GetItems();
  for (int i = 0; i < nodes->GetCount(); ++i) {
    TTreeNode* node = nodes->GetItem(i);
    const auto* name = static_cast<const AnsiString*>(window.tlvMain->GetListData(node));
    out << node->GetLevel() << "\t" << testsupport::DumpField(node->GetText()) << "\t"
        << testsupport::DumpField(window.tlvMain->GetListStr(node)) << "\t" << node->GetImageIndex() << "\t"
        << (name ? testsupport::DumpField(*name) : std::string()) << "\n";
  }
}

TTreeNode* FirstClassNode(TfrmChildClassDictionary& window) {
  TTreeNodes* nodes = window.tlvMain->GetItems();
  for (int i = 0; i < nodes->GetCount(); ++i)
    if (nodes->GetItem(i)->GetImageIndex() == TfrmChildClassDictionary::kClassImage) return nodes->GetItem(i);
  return nullptr;
}

TEST(DictionaryWindowDump, ClassDictionaries) {
  const char* folder = std::getenv("ZEL_DICWINDOW_DIR");
  if (!folder || !fs::is_directory(folder)) GTEST_SKIP() << "ZEL_DICWINDOW_DIR names no folder";
  for (const fs::path& file : testsupport::FilesWithExtension(folder, ".KCD")) {
    SCOPED_TRACE(file.string());
    const std::string path = file.string();
    zelstr::CZelStr fileName;
    ASSERT_TRUE(zel::FromOsPath(file.c_str(), fileName));
    TUML::CUmlClassDictionary loaded;
    AnsiString error;
    ASSERT_TRUE(loaded.LoadFromFile(AnsiString(fileName.c_str()), error)) << Bytes(error);
    CClassDicWorld w(loaded);
    TfrmChildClassDictionary* window = w.Show();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    window->Widget()->grab().toImage().save(QString::fromStdString(path + ".png"));
    WriteTree(*window, path + ".tree");

    const int classes = loaded._items.Count();
    // Every deletion stays undoable.
    w.History().SetBufferSize(classes + 1);
    int deleted = 0;
    for (TTreeNode* node = FirstClassNode(*window); node; node = FirstClassNode(*window)) {
      ClickNode(*window, node);
      KeyOnTree(*window, Qt::Key_Delete);
      ASSERT_LE(++deleted, classes) << "a class that does not go";
    }
    w.SaveTo(path + ".deleted.KCD");
    for (int i = 0; i < deleted; ++i) KeyOnTree(*window, Qt::Key_Z, Qt::ControlModifier);
    w.SaveTo(path + ".undone.KCD");
    WriteTree(*window, path + ".undone.tree");
  }
}

}  // namespace
}  // namespace classdictest
