// Runs the type list window over real type lists, for a person to compare
// with the Windows version: nothing runs unless ZEL_DICWINDOW_DIR names a
// folder. Each type list file directly in it goes into a project of its own
// and shows in its window: the picture goes to path + ".png", the rows in
// display order to path + ".rows". Then " 新型 " is typed into the type
// name and "std::vector" into the implementation name, Ctrl+A pressed and
// the list saved to path + ".added.KWL"; Ctrl+Z: ".undone.KWL"; Ctrl+Y:
// ".redone.KWL".
#include <gtest/gtest.h>

#include <cstdlib>

#include "DocumentDump.h"
#include "model/UmlAttTypeList.h"
#include "tests/support/FolderFiles.h"

namespace {

namespace fs = std::filesystem;
using dicwindowtest::CDocumentWindowWorld;

TEST(DictionaryWindowDump, TypeLists) {
  const char* folder = std::getenv("ZEL_DICWINDOW_DIR");
  if (!folder || !fs::is_directory(folder)) GTEST_SKIP() << "ZEL_DICWINDOW_DIR names no folder";
  for (const fs::path& file : testsupport::FilesWithExtension(folder, ".KWL")) {
    SCOPED_TRACE(file.string());
    const std::string path = file.string();
    const auto loaded = dicwindowtest::LoadDocument<TUML::CUmlAttTypeList>(file);
    ASSERT_NE(loaded, nullptr);
    CDocumentWindowWorld w;
    w.OpenDocuments({loaded.get()});
    const TUML::CPrjDataID id("P", loaded->GetName(), "CUmlAttTypeList");
    auto* window = w.Show<TfrmChildTypeList>(id);
    ASSERT_NE(window, nullptr);
    dicwindowtest::WritePicture(w, path);
    dicwindowtest::WriteRows(*window->lsvTypeList, path + ".rows");
    window->edtImpTypeName->SetFocus();
    CDocumentWindowWorld::Type(QStringLiteral("std::vector"));
    window->edtTypeName->SetFocus();
    CDocumentWindowWorld::Type(QStringLiteral(" 新型 "));
    CDocumentWindowWorld::Ctrl(Qt::Key_A);
    w.SaveTo(id, path + ".added.KWL");
    CDocumentWindowWorld::Ctrl(Qt::Key_Z);
    w.SaveTo(id, path + ".undone.KWL");
    CDocumentWindowWorld::Ctrl(Qt::Key_Y);
    w.SaveTo(id, path + ".redone.KWL");
  }
}

}  // namespace
