// Runs the association dictionary window over real association
// dictionaries, for a person to compare with the Windows version: nothing
// runs unless ZEL_ASSOCWINDOW_DIR names a folder. Each association
// dictionary file directly in it goes into a project of its own and shows
// in its window: the picture goes to path + ".png", the rows in list order
// to path + ".rows" (caption and four sub-items). Then a model is added
// through the dialog (start package empty, start class "甲", end package
// "pkg", end class "乙"): ".added.KAD" and ".added.rows"; the last row is
// double-clicked and its end class made "丙": ".changed.KAD"; the last row
// is deleted: ".deleted.KAD"; Ctrl+Z three times: ".undone.KAD".
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssociationEdits.h"
#include "DocumentDump.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "tests/support/FolderFiles.h"

namespace {

namespace fs = std::filesystem;
using dicwindowtest::CDocumentWindowWorld;

TEST(AssociationWindowDump, AssociationDictionaries) {
  const char* folder = std::getenv("ZEL_ASSOCWINDOW_DIR");
  if (!folder || !fs::is_directory(folder)) GTEST_SKIP() << "ZEL_ASSOCWINDOW_DIR names no folder";
  for (const fs::path& file : testsupport::FilesWithExtension(folder, ".KAD")) {
    SCOPED_TRACE(file.string());
    const std::string path = file.string();
    const auto loaded = dicwindowtest::LoadDocument<TUML::CUmlAssociationDictionary>(file);
    ASSERT_NE(loaded, nullptr);
    CDocumentWindowWorld w;
    w.OpenDocuments({loaded.get()});
    const TUML::CPrjDataID id("P", loaded->GetName(), "CUmlAssociationDictionary");
    auto* window = w.Show<TfrmChildAssociationDictionary>(id);
    ASSERT_NE(window, nullptr);
    dicwindowtest::WritePicture(w, path);
    dicwindowtest::WriteRows(*window->lsvMain, path + ".rows");
    QTreeView* view = window->lsvMain->View();
    dicwindowtest::AddAssociation(*window, "甲", "pkg", "乙");
    w.SaveTo(id, path + ".added.KAD");
    dicwindowtest::WriteRows(*window->lsvMain, path + ".added.rows");
    const int last = window->lsvMain->GetItems()->GetCount() - 1;
    CDocumentWindowWorld::ClickRow(view, last);
    dicwindowtest::ChangeEndClass(*window, last, "丙");
    w.SaveTo(id, path + ".changed.KAD");
    CDocumentWindowWorld::ClickRow(view, window->lsvMain->GetItems()->GetCount() - 1);
    window->actDeleteAssociationModel->Execute();
    w.SaveTo(id, path + ".deleted.KAD");
    CDocumentWindowWorld::Focus(window->lsvMain);
    for (int i = 0; i < 3; ++i) CDocumentWindowWorld::Ctrl(Qt::Key_Z);
    w.SaveTo(id, path + ".undone.KAD");
  }
}

}  // namespace
