// The class dictionary window in the main window: its menu merged into the
// frame's, its tool bar and the tree's pop-up menu by mouse and by key, and
// pictures of it for a person to look at.
#include <gtest/gtest.h>

#include <QtWidgets/QMenuBar>

#include "ClassDictionaryWorld.h"
#include "EditClassTestSupport.h"
#include "MenuPicture.h"
#include "tests/support/KeepPicture.h"

namespace classdictest {
namespace {

using editclasstest::CDialogScript;

const char* const kPictures = "zelmo-class-dictionary-pictures";

Lines BarTexts(TfrmMain* frame) {
  Lines texts;
  for (QAction* action : frame->Widget()->findChild<QMenuBar*>()->actions())
    if (action->isVisible()) texts.push_back(testsupport::S(action->text()));
  return texts;
}

TEST(ClassDictionaryWindow, ItsMenuJoinsTheFramesWhileItIsActiveAndItsPartsAreAsDesigned) {
  CClassDicWorld w({Model("geo::Shape", "図形の基底クラス"), Model("geo::shapes::Circle", "円"), Model("::Point", "点"),
                    Model("std::vector")});
  const Lines without = BarTexts(w.frame);
  TfrmChildClassDictionary* window = w.Show();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Bytes(window->GetCaption()), "P:Classes");
  EXPECT_EQ(window->GetWindowState(), wsMaximized);
  const Lines with = BarTexts(w.frame);
  EXPECT_EQ(with.size(), without.size() + 1);
  EXPECT_NE(std::find(with.begin(), with.end(), "クラス・ディクショナリ(&D)"), with.end());
  EXPECT_EQ(Bytes(window->tlvMain->GetHeaderString(0)), "クラス階層");
  EXPECT_EQ(window->tlvMain->GetHeaderWidth(0), 300);
  EXPECT_EQ(Bytes(window->tlvMain->GetHeaderString(1)), "１行コメント");
  EXPECT_EQ(window->tlvMain->GetHeaderWidth(1), 400);

  // The menu's and tool bar's entries, the frame's among them.
  Lines menu;
  Menus::TMenuItem* dictionary = window->mamClassDic->GetItems()->GetItems(0);
  for (int i = 0; i < dictionary->GetCount(); ++i) menu.push_back(Bytes(dictionary->GetItems(i)->GetCaption()));
  EXPECT_EQ(menu, (Lines{"クラス・モデルの追加(&A)", "クラス・モデルの編集(&E)", "クラス・モデルの削除(&D)", "-",
                         "リバースエンジニアリングの実行(&R)", "フォワードエンジニアリングの実行(&F)", "-",
                         "オプション設定(&O)..."}));
  Lines buttons;
  for (int i = 0; i < window->tlbMain->GetButtonCount(); ++i)
    buttons.push_back(Bytes(window->tlbMain->GetButtons(i)->GetName()));
  EXPECT_EQ(buttons, (Lines{"ToolButton1", "ToolButton3", "ToolButton2", "ToolButton4", "ToolButton5", "ToolButton6"}));
  EXPECT_EQ(window->tlbMain->GetButtons(4)->GetAction(), w.frame->FindAction("actReverseEngineering"));

  ClickNode(*window, window->FindClassNode("geo::Shape"));
  window->UpdateActions();
  testsupport::KeepPicture(w.frame->Widget()->grab().toImage(), kPictures, "window.png");
  testsupport::KeepPicture(frametest::WithMenuOpen(w.frame, dictionary), kPictures, "menu.png");

  // Another window in front takes its menu away.
  w.Show("Other");
  EXPECT_EQ(BarTexts(w.frame), with);
  window->Close();
  w.Window("Other")->Close();
  Application->ProcessMessages();
  EXPECT_EQ(BarTexts(w.frame), without);
}

TEST(ClassDictionaryWindow, ThePopUpMenuFollowsTheMouseAndTheKey) {
  CClassDicWorld w({Model("geo::Shape"), Model("::Point")});
  TfrmChildClassDictionary* window = w.Show();
  CDialogScript script;
  std::vector<Menus::TPopupMenu*> shown;
  const char* pickName = nullptr;
  script.pick = [&](Menus::TPopupMenu& menu) -> System::TObject* {
    shown.push_back(&menu);
    return pickName ? window->FindComponent(pickName) : nullptr;
  };
  // A right click on a class selects it and shows the menu.
  ClickNode(*window, window->FindClassNode("geo::Shape"), Qt::RightButton);
  EXPECT_EQ(shown, std::vector<Menus::TPopupMenu*>{window->pumClassesTree});
  EXPECT_EQ(Selected(*window), "Shape");
  // On empty space: no selection, no menu.
  shown.clear();
  const QPoint empty(5, Rows(*window)->height() - 5);
  testsupport::Click(Rows(*window), empty, Qt::RightButton);
  QContextMenuEvent mouse(QContextMenuEvent::Mouse, empty, Rows(*window)->mapToGlobal(empty));
  QCoreApplication::sendEvent(Rows(*window), &mouse);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Selected(*window), "none");
  // The key: the menu of the selected node, none without one.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1), Rows(*window)->mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(Rows(*window), &key);
  EXPECT_TRUE(shown.empty());
  window->tlvMain->SetSelected(window->FindClassNode("::Point"));
  pickName = "D1";
  QCoreApplication::sendEvent(Rows(*window), &key);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, std::vector<Menus::TPopupMenu*>{window->pumClassesTree});
  // Its delete item ran.
  EXPECT_EQ(w.Names(), Lines{"geo::Shape"});
}

}  // namespace
}  // namespace classdictest
