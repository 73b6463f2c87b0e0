// Pictures of the five setup dialogs as the option actions open them on a
// project, at their client sizes; the class dictionary's second page too.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "DialogPictures.h"
#include "SetupDialogsWorld.h"
#include "forms/dialogs/ufmSetupClassDictionary.h"
#include "model/classes/UmlClassDictionary.h"

namespace setuppicturetest {

using setuptest::CSetupUser;
using setuptest::CSetupWorld;
using setuptest::Doc;

// Handles pending events first, so that a page switch or selection made just before is laid out
// and painted by the time of the grab.
QImage Picture(Forms::TForm& form) {
  QCoreApplication::processEvents();
  return form.Widget()->grab().toImage();
}

TEST(SetupDialogsPictures, EachDialogAtItsClientSize) {
  struct TCase {
    const char* action;
    // The document whose window is made active before the action runs.
    TUML::CPrjDataID shown;
    QSize size;
  };
  const TCase cases[] = {
      {"actEditProjectOption", Doc("Class", "CUmlClassDgm"), QSize(330, 84)},
      {"actEditDialogOption", Doc("Class", "CUmlClassDgm"), QSize(402, 224)},
      {"actEditAttTypeListOption", Doc("Types", "CUmlAttTypeList"), QSize(338, 87)},
      {"actEditClassDictionaryOption", Doc("Classes", "CUmlClassDictionary"), QSize(525, 489)},
      {"actEditAssociationDictionaryOption", Doc("Relations", "CUmlAssociationDictionary"), QSize(362, 87)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.action);
    // A new world for each case, so that no window or changed data of one dialog reaches the next
    // picture.
    CSetupWorld world;
    world.OpenProject();
    TUML::CUmlClassDictionary* dictionary = world.app.GetClassDictionaryByID(TUML::CPrjDataNameID("P", "Classes"));
    dictionary->_language = "C++";
    dictionary->_note = "解析対象のソース一式\r\n第二版";
    dictionary->_inputList = {"/home/user/src/model", "/home/user/src/main.cpp"};
    dictionary->_includeList = {"/usr/include/qt6"};
    world.Show(c.shown);
    CSetupUser user;
    int pictures = 0;
    // Runs while the dialog is open. CSetupUser then ends the dialog with mrCancel, so taking
    // pictures changes nothing in the project.
    user.Work = [&](Forms::TForm& form) {
      const QImage picture = Picture(form);
      EXPECT_EQ(c.size, picture.size());
      dialogtest::KeepDialogPicture(picture, (setuptest::Bytes(form.GetName()) + ".png").c_str());
      ++pictures;
      if (auto* classes = dynamic_cast<TfrmSetupClassDictionary*>(&form)) {
        classes->pgcClassDictionary->SetActivePage(classes->tbsReverseEngineering);
        // Index 1 is the second row, which is why _inputList above has two paths.
        classes->lbxInputList->SetSelected(1, true);
        dialogtest::KeepDialogPicture(Picture(form), "frmSetupClassDictionary2.png");
      }
    };
    ASSERT_TRUE(world.Execute(c.action));
    // The size is checked inside Work, so a dialog that never opened would otherwise pass
    // unnoticed.
    EXPECT_EQ(1, pictures);
    // front() is evaluated just when the check fails, and then the list has an entry.
    EXPECT_TRUE(user.Messages.empty()) << user.Messages.front();
  }
}

}  // namespace setuppicturetest
