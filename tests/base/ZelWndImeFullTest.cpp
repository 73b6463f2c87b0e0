/*
 * Plays the input method for a real window and checks what the window makes of it. SendComposition
 * builds a Qt input method event and delivers it at once, so changes of the composition are in the
 * log of ImeWnd when it returns. Committed characters take a second path: they are posted as key
 * presses and reach typed only after DoEvent has run. The fixture creates a new window for each
 * test, so log and typed start empty.
 */
#include "base/window/ZelWndImeFull.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogTestSupport.h"
#include "bridge/QtApplication.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"

namespace {

using Log = std::vector<std::string>;
using Texts = std::vector<zelstr::CZelStr>;

// A window that writes down the composition at every change, and the
// characters that reach it.
class ImeWnd : public CZelWndImeFull {
 public:
  Log log;
  std::vector<QString> typed;
  // Makes the next change of the composition fail inside the window's own event handling.
  bool throwOnChange = false;

 protected:
  bool OnMessage(QEvent* event) override {
    // Key presses are noted before the base class sees them, so typed also records what the base
    // class then consumes.
    if (event->type() == QEvent::KeyPress) typed.push_back(static_cast<QKeyEvent*>(event)->text());
    return CZelWndImeFull::OnMessage(event);
  }
  void OnCompStrChange() override {
    if (throwOnChange) throw std::runtime_error("描画に失敗");
    // Notes the composition as it is during the call, so the log shows whether the text was
    // already updated when the change was reported.
    log.push_back(std::string("change ") + GetCompStr().c_str());
  }
  void OnCompStrEnd() override { log.push_back("end"); }
};

// Sends a composition as an input method does: preedit text, the clause
// being converted (start, length; none when length is 0) and the committed
// text. Answers whether the window took the event.
bool SendComposition(QWidget* window, const QString& preedit, int targetStart = 0, int targetLength = 0,
                     const QString& commit = QString()) {
  QList<QInputMethodEvent::Attribute> attributes;
  QTextCharFormat underline;
  underline.setFontUnderline(true);
  // The underline spans the whole preedit text, and alone it marks no clause as the target.
  attributes.append({QInputMethodEvent::TextFormat, 0, static_cast<int>(preedit.size()), underline});
  if (targetLength > 0) {
    QTextCharFormat highlight;
    // The target clause differs from the rest by its background. Its start and length count UTF-16
    // units of the preedit text.
    highlight.setBackground(Qt::darkBlue);
    highlight.setForeground(Qt::white);
    attributes.append({QInputMethodEvent::TextFormat, targetStart, targetLength, highlight});
  }
  attributes.append({QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1, QVariant()});
  QInputMethodEvent event(preedit, attributes);
  if (!commit.isEmpty()) event.setCommitString(commit);
  // Qt events start out accepted. Clearing the flag first makes the answer show that the window
  // really took the event.
  event.ignore();
  QCoreApplication::sendEvent(window, &event);
  return event.isAccepted();
}

class ImeFullTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Vcl::EnsureQtApplication();
    // A failed assertion in SetUp keeps the test body from running without a window.
    ASSERT_EQ(wnd.Create("入力", 0, 0, 100, 40), 0);
  }
  template <class... Args>
  bool Send(const QString& preedit, Args... args) {
    return SendComposition(wnd.GetHandle(), preedit, args...);
  }
  Texts Runs(std::vector<int>* attributes = nullptr) {
    Texts texts;
    std::vector<int> attrs;
    // Fills two lists of the same order: the runs of text and the attribute of each. The
    // attributes are passed on only when the caller wants them.
    EXPECT_TRUE(wnd.GetCompStrWithAttr(texts, attrs));
    if (attributes) *attributes = attrs;
    return texts;
  }
  ImeWnd wnd;
};

TEST_F(ImeFullTest, CompositionFollowsTheInputMethodUntilItsEnd) {
  Send(QStringLiteral("に"));
  Send(QStringLiteral("にほん"));
  EXPECT_EQ(wnd.GetCompStr(), "にほん");
  std::vector<int> attributes;
  EXPECT_EQ(Runs(&attributes), Texts{"にほん"});
  EXPECT_EQ(attributes, std::vector<int>{CZelWndImeFull::AttrInput});
  // Cancelled: the text goes, nothing is typed.
  Send(QString());
  EXPECT_EQ(wnd.GetCompStr(), "");
  EXPECT_EQ(Runs(), Texts{});
  // A composition opens with a change to the empty text before its first real one. Cancelling it
  // reports the empty text once more and then the end.
  EXPECT_EQ(wnd.log, (Log{"change ", "change に", "change にほん", "change ", "end"}));
  // Typed characters would still be waiting in the queue, so an empty list means something only
  // after the events have run.
  wnd.DoEvent();
  EXPECT_TRUE(wnd.typed.empty());
}

TEST_F(ImeFullTest, TheClauseBeingConvertedIsTheTarget) {
  Send(QStringLiteral("ab日本語cd"), 2, 2);
  std::vector<int> attributes;
  // The target at 2 with length 2 splits the text into three runs. The rest counts as converted,
  // whereas a composition without a target is plain input.
  EXPECT_EQ(Runs(&attributes), (Texts{"ab", "日本", "語cd"}));
  EXPECT_EQ(attributes, (std::vector<int>{CZelWndImeFull::AttrConverted, CZelWndImeFull::AttrTargetConverted,
                                          CZelWndImeFull::AttrConverted}));
  // A target at the start opens no empty run; half-width kana are single bytes.
  Send(QStringLiteral("ｶﾅ漢x"), 0, 1);
  // Offset 1 falls behind one byte here, while behind "日" it would fall behind two. The split must
  // therefore go by characters and not by bytes.
  EXPECT_EQ(Runs(&attributes), (Texts{"ｶ", "ﾅ漢x"}));
  EXPECT_EQ(attributes, (std::vector<int>{CZelWndImeFull::AttrTargetConverted, CZelWndImeFull::AttrConverted}));
}

TEST_F(ImeFullTest, TheResultArrivesAsCharactersInOrder) {
  Send(QStringLiteral("にほん"));
  Send(QString(), 0, 0, QStringLiteral("日本"));
  EXPECT_EQ(wnd.log, (Log{"change ", "change にほん", "change ", "end"}));
  EXPECT_EQ(wnd.GetCompStr(), "");
  // Posted: they come once the window's events run.
  EXPECT_TRUE(wnd.typed.empty());
  wnd.DoEvent();
  EXPECT_EQ(wnd.typed, (std::vector<QString>{QStringLiteral("日"), QStringLiteral("本")}));
  // A commit without a composition before it is a whole composition.
  wnd.log.clear();
  wnd.typed.clear();
  // The text has three UTF-16 units but two characters. The surrogate pair must arrive as one key
  // press, since neither half is a character.
  Send(QString(), 0, 0, QString::fromUtf16(u"a\U0001F600"));
  EXPECT_EQ(wnd.log, (Log{"change ", "change ", "end"}));
  wnd.DoEvent();
  EXPECT_EQ(wnd.typed, (std::vector<QString>{QStringLiteral("a"), QString::fromUtf16(u"\U0001F600")}));
}

TEST_F(ImeFullTest, AChangeOfKeyboardLayoutForgetsTheComposition) {
  Send(QStringLiteral("か"));
  QEvent layout(QEvent::KeyboardLayoutChange);
  QCoreApplication::sendEvent(wnd.GetHandle(), &layout);
  // Drops what was logged up to the layout change, so that only the next composition is compared.
  // Its leading empty change shows that it began anew and did not continue "か".
  wnd.log.clear();
  // The next text starts a new composition.
  Send(QStringLiteral("き"));
  EXPECT_EQ(wnd.log, (Log{"change ", "change き"}));
}

TEST_F(ImeFullTest, KeyPressesStopAtTheWindow) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  // The flag is cleared as in SendComposition, so an accepted key means that the window stopped
  // it.
  key.ignore();
  QCoreApplication::sendEvent(wnd.GetHandle(), &key);
  EXPECT_EQ(wnd.typed, std::vector<QString>{QStringLiteral("a")});
  EXPECT_TRUE(key.isAccepted());
}

TEST_F(ImeFullTest, AnExceptionIsLoggedAndShownAndTheEventEnds) {
  logtest::LogToTempFile log;
  std::vector<std::string> shown;
  // The hook answers in place of a dialog that would wait for a user. It writes to a local list,
  // so the previous hook has to be back before the test ends.
  const Vcl::TModalHook previous = Vcl::SetModalHook([&](Vcl::TModalRequest& request) {
    shown.push_back(request.Text.c_str());
    return Controls::mrOk;
  });
  wnd.throwOnChange = true;
  // The event counts as taken even though its handler threw, and the exception does not reach the
  // sender.
  EXPECT_TRUE(Send(QStringLiteral("て")));
  Vcl::SetModalHook(previous);
  EXPECT_EQ(shown, std::vector<std::string>{"処理中に次のエラーが発生しました。\n\n描画に失敗"});
  EXPECT_NE(log.Text().find("CZelWndImeFull::OnMessage"), std::string::npos);
}

TEST_F(ImeFullTest, InputMethodsCanBeSwitchedOffAndOn) {
  QWidget* window = wnd.GetHandle();
  EXPECT_TRUE(window->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(wnd.ImeOpenClose(false));
  EXPECT_FALSE(window->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(wnd.ImeOpenClose(true));
  EXPECT_TRUE(window->testAttribute(Qt::WA_InputMethodEnabled));
  // Without a window there is nothing to switch, and the call answers false.
  ImeWnd windowless;
  EXPECT_FALSE(windowless.ImeOpenClose(true));
}

}  // namespace
