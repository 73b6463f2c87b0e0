// Pictures of the project view and the object view as the frame docks
// them, and of the project view floating with each of its menus open over
// it, left in zelmo-tool-views-pictures for a person to look at: Japanese
// texts in a CJK font, the pictures of the nodes and items, the shortcuts.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include "ToolWindowsWorld.h"
#include "tests/support/KeepPicture.h"

namespace toolviewspictures {

void Keep(const QImage& picture, const char* name) {
  testsupport::KeepPicture(picture, "zelmo-tool-views-pictures", name);
}

// The window with the menu drawn open at a point of it.
QImage WithMenu(Forms::TForm& window, Menus::TPopupMenu& menu, QPoint at) {
  menu.GetItems()->InitiateActions();
  QMenu* shown = menu.QtMenu();
  shown->popup(window.Widget()->mapToGlobal(at));
  QCoreApplication::processEvents();
  QImage picture(window.Widget()->size().expandedTo(QSize(at.x() + shown->width() + 4, at.y() + shown->height() + 4)),
                 QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.drawImage(0, 0, window.Widget()->grab().toImage());
    painter.drawImage(at, shown->grab().toImage());
  }
  shown->hide();
  return picture;
}

TEST(ToolViewsPictures, DockedFloatingAndWithTheirMenus) {
  viewtest::CToolWorld w;
  w.tools.RealDiagrams = true;
  w.Open(w.WriteProject("設計プロジェクト"));
  viewtest::CViewUser user;
  viewtest::DoubleClick(*frmProjectView->tlvProjectView->TV, "設計プロジェクト/クラス図/Class");
  frmObjectView->ShowAll();
  QCoreApplication::processEvents();
  Keep(w.frame->Widget()->grab().toImage(), "frame-object-view.png");
  frmProjectView->ShowAll();
  QCoreApplication::processEvents();
  Keep(w.frame->Widget()->grab().toImage(), "frame-project-view.png");

  w.frame->FloatingWindow(frmProjectView);
  frmProjectView->SetBounds(0, 0, 420, 360);
  QCoreApplication::processEvents();
  EXPECT_EQ(Qt::Tool, frmProjectView->Widget()->windowType());
  EXPECT_EQ(w.frame->Widget(), frmProjectView->Widget()->parentWidget());
  Keep(frmProjectView->Widget()->grab().toImage(), "floating.png");
  Keep(WithMenu(*frmProjectView, *frmProjectView->pumProjectTreeView, QPoint(60, 60)), "menu-project.png");
  Keep(WithMenu(*frmProjectView, *frmProjectView->pumProjectTreeViewDgm, QPoint(60, 60)), "menu-folder.png");
  viewtest::RightClick(*frmProjectView->tlvProjectView->TV, "設計プロジェクト/クラス・ディクショナリ/Classes");
  Keep(WithMenu(*frmProjectView, *frmProjectView->pumProjectTreeViewSub, QPoint(60, 60)), "menu-document.png");
}

}  // namespace toolviewspictures
