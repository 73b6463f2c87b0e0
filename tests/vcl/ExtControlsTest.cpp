#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <stdexcept>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "bridge/QtGraphics.h"
#include "tests/support/KeepPicture.h"

namespace {

QRgb Rgb(TColor color) { return Vcl::ToQColor(color).rgb(); }

TEST(Panel, PaintsItsBevelsAndCentredCaption) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(10, 10, 120, 40);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetCaption("パネル");
  form.Show();
  const QImage shot = panel->Widget()->grab().toImage();
  // Outer bevel raised: light top-left, dark bottom-right, two pixels each.
  EXPECT_EQ(shot.pixel(0, 20), Rgb(clBtnHighlight));
  EXPECT_EQ(shot.pixel(1, 20), Rgb(clBtnHighlight));
  EXPECT_EQ(shot.pixel(119, 20), Rgb(clBtnShadow));
  EXPECT_EQ(shot.pixel(60, 39), Rgb(clBtnShadow));
  // Inner bevel lowered: dark top-left.
  EXPECT_EQ(shot.pixel(2, 20), Rgb(clBtnShadow));
  EXPECT_EQ(shot.pixel(117, 20), Rgb(clBtnHighlight));
  // The caption sits in the middle; the sides stay plain.
  int inked = 0;
  for (int x = 40; x < 80; ++x)
    for (int y = 12; y < 28; ++y) inked += shot.pixel(x, y) != Rgb(clBtnFace);
  EXPECT_GT(inked, 20);
  EXPECT_EQ(shot.pixel(8, 20), Rgb(clBtnFace));
  // Children align inside the four bevel pixels.
  auto* inner = new TPanel(&form);
  inner->SetParent(panel);
  inner->SetAlign(alClient);
  EXPECT_EQ(inner->GetBoundsRect(), TRect(4, 4, 116, 36));
}

TEST(Image, ShowsItsPictureAndDrawsOnItsBitmap) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetBounds(0, 0, 40, 30);
  form.Show();
  // An empty image gets a bitmap of its size to draw on.
  TCanvas* canvas = image->GetCanvas();
  EXPECT_EQ(image->GetPicture()->GetWidth(), 40);
  canvas->GetBrush()->SetColor(clBlue);
  canvas->FillRect(TRect(0, 0, 40, 30));
  canvas->GetBrush()->SetColor(clRed);
  canvas->FillRect(TRect(0, 0, 10, 10));
  QImage shot = image->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(20, 20), qRgb(0, 0, 255));
  // Stretched to twice its size, centred in a larger control.
  image->SetBounds(0, 0, 100, 60);
  image->SetStretch(true);
  image->SetProportional(true);
  image->SetCenter(true);
  shot = image->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(15, 5), qRgb(255, 0, 0));   // the red corner, now 20 x 20 at x 10
  EXPECT_EQ(shot.pixel(5, 5), Vcl::ToQColor(clBtnFace).rgb());
  image->SetAutoSize(true);
  EXPECT_EQ(image->GetWidth(), 40);
  // A picture that is no bitmap cannot be drawn on.
  TMetafile metafile;
  image->GetPicture()->SetGraphic(&metafile);
  EXPECT_THROW(image->GetCanvas(), EInvalidOperation);
}

// A change of the picture said to lie in some parts shows only there; any
// other change, or one that throws, shows the whole picture.
TEST(Image, ChangingPartsOfThePictureRepaintsOnlyThoseParts) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetBounds(0, 0, 40, 30);
  form.Show();
  TCanvas* canvas = image->GetCanvas();
  const auto fill = [&](TColor color) {
    canvas->GetBrush()->SetColor(color);
    canvas->FillRect(TRect(0, 0, 40, 30));
  };
  fill(clBlue);
  image->Widget()->grab();
  // All of it drawn red, two corners told.
  image->ChangeParts({TRect(0, 0, 5, 5), TRect(30, 20, 40, 30)}, [&] { fill(clRed); });
  QImage shot = image->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(35, 25), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(20, 15), qRgb(0, 0, 255));
  EXPECT_EQ(shot.pixel(6, 2), qRgb(0, 0, 255));

  EXPECT_THROW(image->ChangeParts({TRect(0, 0, 1, 1)},
                                  [&] {
                                    fill(clLime);
                                    throw std::runtime_error("drawing failed");
                                  }),
               std::runtime_error);
  shot = image->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(20, 15), qRgb(0, 255, 0));

  fill(clYellow);
  shot = image->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(20, 15), qRgb(255, 255, 0));
}

// A window with one of each control, saved for a look at it.
TEST(FormPicture, ControlsOfAJapaneseDialog) {
  TForm form(nullptr);
  form.SetCaption("設定");
  form.SetBounds(0, 0, 420, 300);
  auto place = [&](TControl* control, int x, int y, int w, int h) {
    control->SetParent(&form);
    control->SetBounds(x, y, w, h);
  };
  auto* label = new TLabel(&form);
  label->SetCaption("名前(&N):");
  place(label, 10, 14, 60, 17);
  auto* edit = new TEdit(&form);
  edit->SetText("日本語の名前");
  place(edit, 80, 10, 150, 24);
  auto* check = new TCheckBox(&form);
  check->SetCaption("有効にする");
  check->SetChecked(true);
  place(check, 10, 44, 150, 20);
  auto* combo = new TComboBox(&form);
  combo->GetItems()->SetCommaText("赤,緑,青");
  combo->SetItemIndex(1);
  place(combo, 240, 10, 160, 24);
  auto* list = new TListBox(&form);
  list->GetItems()->SetCommaText("クラス図,ユースケース図,アクティビティ図");
  list->SetItemIndex(0);
  place(list, 10, 70, 190, 90);
  auto* tree = new TTreeView(&form);
  TTreeNode* root = tree->GetItems()->Add(nullptr, "プロジェクト");
  tree->GetItems()->AddChild(root, "図1");
  root->Expand(false);
  place(tree, 210, 40, 190, 120);
  auto* memo = new TMemo(&form);
  memo->SetText("一行目\r\n二行目");
  place(memo, 10, 170, 190, 70);
  auto* panel = new TPanel(&form);
  panel->SetCaption("パネル");
  place(panel, 210, 170, 190, 70);
  auto* ok = new TButton(&form);
  ok->SetCaption("OK");
  place(ok, 240, 255, 75, 25);
  auto* cancel = new TButton(&form);
  cancel->SetCaption("キャンセル");
  place(cancel, 325, 255, 75, 25);
  form.Show();
  Application->ProcessMessages();
  const QImage shot = form.Widget()->grab().toImage();
  EXPECT_EQ(shot.size(), QSize(420, 300));
  testsupport::KeepPicture(shot, "zelmo-vcl-pictures", "japanese-dialog.png");
}

}  // namespace
