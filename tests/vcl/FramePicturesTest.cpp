// Pictures to look at: an MDI frame with three children cascaded, then
// tiled with its Window menu open; a tool bar of two rows over a status bar.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <string>
#include <vector>

#include "ActnList.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "StdActns.h"
#include "StdCtrls.h"
#include "tests/support/KeepPicture.h"

namespace {

// Builds two windows through the VCL layer, lets Qt process pending events, then grabs the widgets
// into images that KeepPicture stores under this one name. Beside the pictures, each test checks a
// few facts a glance could miss: the entries of the Window menu, and the row count, edge lines and
// height of the tool bar.
const char* const kFramePictures = "zelmo-frame-pictures";

QImage Grab(QWidget* widget) { return widget->grab().toImage(); }

TMenuItem* AddEntry(TMenuItem* parent, const char* caption, TBasicAction* action = nullptr) {
  // The parent item owns the new one, so callers need not delete entries.
  auto* item = new TMenuItem(parent);
  item->SetCaption(caption);
  if (action) item->SetAction(action);
  parent->Add(item);
  return item;
}

// Eight 16 x 16 pictures of plain shapes in colours.
void FillToolImages(TImageList& images) {
  TBitmap strip;
  strip.SetSize(128, 16);
  TCanvas* canvas = strip.GetCanvas();
  // The whole strip starts in the mask colour, which none of the shapes use, so what lies around
  // each shape becomes transparent in AddMasked.
  canvas->GetBrush()->SetColor(clFuchsia);
  canvas->FillRect(TRect(0, 0, 128, 16));
  const TColor colours[] = {clRed, clBlue, clGreen, clYellow, clTeal, clPurple, clNavy, clOlive};
  for (int i = 0; i < 8; ++i) {
    canvas->GetPen()->SetColor(clBlack);
    canvas->GetBrush()->SetColor(colours[i]);
    // Odd cells get an ellipse and even ones a rectangle, two pixels in from the cell's sides:
    // cell 3 spans x 48 to 64 and its ellipse 50 to 62.
    if (i % 2)
      canvas->Ellipse(16 * i + 2, 2, 16 * i + 14, 14);
    else
      canvas->Rectangle(16 * i + 2, 2, 16 * i + 14, 14);
  }
  images.AddMasked(&strip, clFuchsia);
}

TEST(FramePictures, ThreeChildrenCascadedAndTiledWithTheWindowMenu) {
  TForm* frame = nullptr;
  // The MDI children below are given no parent; they join the application's main form, so the
  // frame is made through CreateForm and shown before them.
  Application->CreateForm(frame);
  frame->SetCaption("Brantis");
  frame->SetFormStyle(fsMDIForm);
  frame->SetBounds(0, 0, 640, 460);
  auto* actions = new TActionList(frame);
  // Actions and captions are paired by index, and the test later runs entries 0 (cascade) and 1
  // (tile horizontally), so both arrays must keep the same order.
  TWindowAction* windowActions[] = {new TWindowCascade(frame), new TWindowTileHorizontal(frame),
                                    new TWindowTileVertical(frame), new TWindowMinimizeAll(frame),
                                    new TWindowArrange(frame)};
  const char* captions[] = {"重ねて表示(&C)", "水平に並べて表示(&H)", "垂直に並べて表示(&V)", "すべてを最小化(&M)",
                            "アイコンの整列(&A)"};
  auto* menu = new TMainMenu(frame);
  // The captions carry their own access keys, distinct within each menu, so automatic assignment
  // is switched off.
  menu->SetAutoHotkeys(maManual);
  TMenuItem* file = AddEntry(menu->GetItems(), "ファイル(&F)");
  AddEntry(file, "終了(&X)");
  TMenuItem* window = AddEntry(menu->GetItems(), "ウィンドウ(&W)");
  window->SetGroupIndex(5);
  for (int i = 0; i < 5; ++i) {
    windowActions[i]->SetActionList(actions);
    windowActions[i]->SetCaption(captions[i]);
    AddEntry(window, captions[i], windowActions[i]);
  }
  frame->SetMenu(menu);
  frame->SetWindowMenu(window);
  frame->Show();
  std::vector<TForm*> children;
  for (const char* caption : {"ユースケース図1", "クラス図1", "属性型リスト"}) {
    // No owner is given, so the test deletes the children itself, before the frame.
    auto* child = new TForm(nullptr);
    child->SetCaption(caption);
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(0, 0, 300, 200);
    auto* memo = new TMemo(child);
    memo->SetParent(child);
    memo->SetAlign(alClient);
    memo->GetLines()->Add(caption);
    child->Show();
    children.push_back(child);
  }
  windowActions[0]->Execute();
  QCoreApplication::processEvents();
  testsupport::KeepPicture(Grab(frame->Widget()), kFramePictures, "mdi-cascaded.png");
  windowActions[1]->Execute();
  auto* bar = frame->Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* open = window->QtSubMenu();
  // popup takes a global position and returns at once, unlike exec, so the test can go on and grab
  // the open menu.
  open->popup(bar->mapToGlobal(bar->actionGeometry(window->QtAction()).bottomLeft()));
  QCoreApplication::processEvents();
  ASSERT_TRUE(open->isVisible());
  // The open menu drawn over the frame where it shows.
  QImage picture = Grab(frame->Widget());
  {
    // The inner block ends the painter before the picture is saved.
    QPainter painter(&picture);
    // The menu is a window of its own with a global position; taking off the frame's global origin
    // gives its place in the picture. A frame at (100, 50) and a menu at (140, 90) give (40, 40).
    painter.drawImage(open->pos() - frame->Widget()->mapToGlobal(QPoint(0, 0)), Grab(open));
  }
  testsupport::KeepPicture(picture, kFramePictures, "mdi-tiled-window-menu.png");
  // The list at the end of the menu: the three children, the active one checked.
  const QList<QAction*> entries = open->actions();
  // Five actions, one entry between, and the three children. The child shown last is the active
  // one, hence the check on the last entry.
  ASSERT_EQ(entries.size(), 5 + 1 + 3);
  EXPECT_TRUE(entries.back()->isChecked());
  open->hide();
  for (TForm* child : children) delete child;
  delete frame;
}

TEST(FramePictures, AToolBarOfTwoRowsOverAStatusBar) {
  // Declared before the form, so the images outlive the tool bar that uses them.
  TImageList images(nullptr);
  FillToolImages(images);
  TForm form(nullptr);
  form.SetCaption("ツールバー");
  form.SetBounds(0, 0, 360, 160);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  bar->SetImages(&images);
  bar->SetIndent(5);
  bar->SetAutoSize(true);
  bar->SetEdgeBorders(TEdgeBorders() << ebTop << ebBottom);
  // Row one: five buttons, a gap, three buttons, a gap that ends the row;
  // row two: three buttons, a gap, two buttons, one of them pressed in.
  const char* layout = "BBBBBSBBBWBBBSBB";
  int image = 0;
  std::vector<TToolButton*> buttons;
  for (const char* c = layout; *c; ++c) {
    auto* button = new TToolButton(bar);
    if (*c == 'S' || *c == 'W') button->SetStyle(tbsSeparator);
    button->SetWrap(*c == 'W');
    // Only real buttons advance the image: the eight of row one take 0 to 7, and the five of row
    // two start again at 0 and end at 4.
    if (*c == 'B') button->SetImageIndex(image++ % 8);
    button->SetParent(bar);
    buttons.push_back(button);
  }
  buttons.back()->SetDown(true);
  // Indexes into this list count separators too; 2 is still the third button, as the first
  // separator stands at 5.
  buttons[2]->SetEnabled(false);
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  status->SetSimpleText("プロジェクトを保存する");
  form.Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->GetRowCount(), 2);
  testsupport::KeepPicture(Grab(form.Widget()), kFramePictures, "tool-bar-two-rows.png");
  const QImage strip = Grab(bar->Widget());
  testsupport::KeepPicture(strip, kFramePictures, "tool-bar-two-rows-x2.png", 2);
  // Etched edges: a shadow line over a highlight line, at the top and the bottom.
  const int h = strip.height();
  for (int y : {0, h - 2}) EXPECT_LT(qGray(strip.pixel(300, y)), qGray(strip.pixel(300, y + 1))) << y;
  // Two rows of 22 pixels plus two etched edges of two pixels each make 48.
  EXPECT_EQ(h, 2 * 22 + 4);
}

}  // namespace
