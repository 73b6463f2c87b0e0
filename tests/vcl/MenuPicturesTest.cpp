// Pictures of menus to look at: a form with its main menu and an open menu
// of the bar, and a popup menu with pictures, a tick and a radio group.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "tests/support/Pictures.h"

namespace {

const char* const kFolder = "zelmo-menu-pictures";

// Four 16 x 16 pictures: a red square, a blue disc, a green triangle, a
// yellow bar; fuchsia is transparent.
void FillImages(TImageList& images) {
  // The strip is 64 pixels wide, which is four cells of 16, so the single AddMasked call yields
  // indexes 0 to 3 from left to right.
  TBitmap strip;
  strip.SetSize(64, 16);
  TCanvas* canvas = strip.GetCanvas();
  // Fuchsia goes over the whole strip first, so what the shapes leave uncovered has the mask
  // colour that AddMasked takes out.
  canvas->GetBrush()->SetColor(clFuchsia);
  canvas->FillRect(TRect(0, 0, 64, 16));
  canvas->GetPen()->SetColor(clBlack);
  canvas->GetBrush()->SetColor(clRed);
  canvas->Rectangle(2, 2, 14, 14);
  canvas->GetBrush()->SetColor(clBlue);
  canvas->Ellipse(18, 2, 30, 14);
  canvas->GetBrush()->SetColor(clGreen);
  // The third cell spans x 32 to 47, so the triangle keeps the same margin of two pixels as the
  // red square. The 2 passed to Polygon is the index of the last point, not the number of points.
  const TPoint triangle[] = {TPoint(40, 2), TPoint(46, 14), TPoint(34, 14)};
  canvas->Polygon(triangle, 2);
  canvas->GetBrush()->SetColor(clYellow);
  canvas->Rectangle(50, 6, 62, 10);
  images.AddMasked(&strip, clFuchsia);
}

// The parent owns the new item and frees it. An image of -1 means no picture, a shortcut of 0
// means no key, and the caption "-" makes a separator. The item is returned so that a caller can
// hang sub-items on it or change it in the same statement.
TMenuItem* Add(TMenuItem* parent, const char* caption, int image = -1, TShortCut shortCut = 0) {
  auto* item = new TMenuItem(parent);
  item->SetCaption(caption);
  item->SetImageIndex(image);
  item->SetShortCut(shortCut);
  parent->Add(item);
  return item;
}

QImage Shot(QWidget* widget) { return widget->grab().toImage(); }

// Whether the picture holds a pixel of about this colour.
bool HasColour(const QImage& image, QRgb colour) {
  // The tolerance absorbs smoothing and scaling. Each channel must differ by less than 40: for a
  // wanted red of 255 a pixel with 216 still matches, one with 215 does not.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
          std::abs(qBlue(p) - qBlue(colour)) < 40)
        return true;
    }
  return false;
}

TEST(MenuPictures, AFormWithItsMainMenu) {
  // Declared before the form, so it is destroyed after the form and the menu that points to it.
  TImageList images(nullptr);
  FillImages(images);
  TForm form(nullptr);
  form.SetCaption("メインメニュー");
  form.SetBounds(0, 0, 420, 240);
  auto* menu = new TMainMenu(&form);
  menu->SetImages(&images);
  // Manual keeps the captions as written. Automatic hotkeys could add an accelerator to a caption
  // that has none, such as the project path below.
  menu->SetAutoHotkeys(maManual);
  TMenuItem* file = Add(menu->GetItems(), "ファイル(&F)");
  Add(file, "プロジェクトの新規作成(&N)", 0, TextToShortCut("Ctrl+N"));
  Add(file, "プロジェクトを開く(&O)...", 1, TextToShortCut("Ctrl+O"));
  Add(file, "プロジェクトを保存(&L)", 2, TextToShortCut("Ctrl+Alt+S"));
  Add(file, "-");
  TMenuItem* recent = Add(file, "最近使ったファイル(&F)");
  Add(recent, "/home/user/projects/ユースケース.KWP");
  Add(file, "-");
  Add(file, "終了(&X)");
  Add(menu->GetItems(), "編集(&E)");
  Add(menu->GetItems(), "表示(&V)");
  Add(menu->GetItems(), "ウィンドウ(&W)");
  Add(menu->GetItems(), "ヘルプ(&H)");
  form.SetMenu(menu);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetAlign(alClient);
  panel->SetCaption("クライアント領域");
  form.Show();
  // Pending layout and paint events have to run first, or the grab could show an unfinished
  // window.
  QCoreApplication::processEvents();
  const QImage window = Shot(form.Widget());
  testsupport::KeepPicture(window, kFolder, "main-menu-bar.png");
  // The bar sits above the panel, which starts right below it.
  auto* bar = form.Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(panel->Widget()->mapTo(form.Widget(), QPoint(0, 0)).y(), bar->height());
  // Opened from the bar as the user does.
  const QPoint at = bar->actionGeometry(file->QtAction()).center();
  // The event carries the point twice, in the bar's own coordinates and in screen coordinates.
  // sendEvent delivers it before returning, so the menu can be checked straight away.
  QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &press);
  QMenu* opened = file->QtAction()->menu();
  ASSERT_TRUE(opened && opened->isVisible());
  QCoreApplication::processEvents();
  const QImage open = Shot(opened);
  testsupport::KeepPicture(open, kFolder, "main-menu-file.png");
  // Red and blue come from pictures 0 and 1, so finding them shows that the image list reached the
  // submenu's entries.
  EXPECT_TRUE(HasColour(open, qRgb(255, 0, 0)));
  EXPECT_TRUE(HasColour(open, qRgb(0, 0, 255)));
  opened->hide();
}

TEST(MenuPictures, APopupWithPicturesATickAndARadioGroup) {
  TImageList images(nullptr);
  FillImages(images);
  TPopupMenu popup(nullptr);
  popup.SetImages(&images);
  popup.SetAutoHotkeys(maManual);
  Add(popup.GetItems(), "切り取り(&T)", 0, TextToShortCut("Ctrl+X"));
  Add(popup.GetItems(), "コピー(&C)", 1, TextToShortCut("Ctrl+C"));
  Add(popup.GetItems(), "貼り付け(&P)", 2, TextToShortCut("Ctrl+V"))->SetEnabled(false);
  Add(popup.GetItems(), "-");
  Add(popup.GetItems(), "グリッドを表示(&G)")->SetChecked(true);
  Add(popup.GetItems(), "選択した画像(&I)", 3)->SetChecked(true);
  Add(popup.GetItems(), "-");
  // The shared group index joins the three entries into one radio group, in which a single entry
  // is checked at a time.
  for (const char* zoom : {"拡大率 50%", "拡大率 100%", "拡大率 200%"}) {
    TMenuItem* item = Add(popup.GetItems(), zoom);
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
  }
  // Counting the separators, the entries before the radio group take indexes 0 to 6, so 8 is the
  // middle zoom entry, 100%.
  popup.GetItems()->GetItems(8)->SetChecked(true);
  Add(popup.GetItems(), "-");
  TMenuItem* more = Add(popup.GetItems(), "関連・ディクショナリ");
  Add(more, "ディクショナリに追加(&A)");
  // popup returns at once instead of waiting for a choice, so the test can go on and grab the open
  // menu.
  popup.QtMenu()->popup(QPoint(40, 40));
  QCoreApplication::processEvents();
  const QImage shot = Shot(popup.QtMenu());
  testsupport::KeepPicture(shot, kFolder, "popup-menu.png");
  testsupport::KeepPicture(shot, kFolder, "popup-menu-x2.png", 2);
  EXPECT_TRUE(HasColour(shot, qRgb(255, 0, 0)));
  // Yellow is picture 3, used here by the checked entry alone, so this shows that a tick does not
  // push the picture out.
  EXPECT_TRUE(HasColour(shot, qRgb(255, 255, 0)));
  popup.QtMenu()->hide();
}

}  // namespace
