// Class models pasted into a class dictionary window: new names added,
// clashes settled by the user (overwrite, or rename in the class editor),
// each paste one undo step that gives back the dictionary byte for byte.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "documents/ClassDictionaryWorld.h"
#include "documents/ClassEditorSteps.h"

namespace cbtest {
namespace {

using classdictest::CClassDicWorld;
using classdictest::Lines;
using classdictest::Model;
using classdictest::PressCancel;
using classdictest::PressOK;
using classdictest::RenameTo;

const char kQuestion[] =
    "貼り付け処理を行おうとしましたが同名のクラス・モデルが存在します。\n[はい]なら上書き、[いいえ]なら名前変更";
const char kCancelled[] = "クラス情報の変更はキャンセルされました。\nこのクラスの貼り付け処理を行いませんでした。";

using FormStep = classdictest::EditorStep;

// The user: answers the questions Yes or No in turn, runs a step on each
// class editor shown, reads every other message.
class CPasteUser {
 public:
  CPasteUser(std::deque<int> answers, std::deque<FormStep> forms = {})
      : m_answers(std::move(answers)), m_forms(std::move(forms)) {}
  // Anything left over means the paste asked less than the test expected, which shows only when
  // this object goes out of scope.
  ~CPasteUser() {
    EXPECT_TRUE(m_answers.empty()) << "answers left";
    EXPECT_TRUE(m_forms.empty()) << "editors left";
  }
  Lines messages;

 private:
  // A form takes the next editor step and a question the next answer. What was shown goes into
  // messages first, so tests can compare the order too.
  int Answer(Vcl::TModalRequest& request) {
    if (request.Kind == Vcl::TModalRequest::mkForm) {
      messages.push_back("editor: " + Bytes(request.Caption));
      if (m_forms.empty()) return mrCancel;
      FormStep step = m_forms.front();
      // Taken off the queue before it runs, so that a request raised meanwhile gets the next step.
      m_forms.pop_front();
      return step(*dynamic_cast<Forms::TForm*>(request.Source));
    }
    messages.push_back(Bytes(request.Text));
    // A question has two buttons, Yes first. With no answer left it falls through to OK like a
    // plain message, but its text is still in messages.
    if (request.Buttons.size() == 2 && request.Buttons[0] == IDYES && !m_answers.empty()) {
      EXPECT_EQ("", Bytes(request.Caption));
      const int answer = m_answers.front();
      m_answers.pop_front();
      return answer;
    }
    return IDOK;
  }
  std::deque<int> m_answers;
  std::deque<FormStep> m_forms;
  // Declared last, so it is built after the queues and messages its callback reaches through this,
  // and destroyed before them.
  testsupport::TModalScript m_script{[this](Vcl::TModalRequest& request) { return Answer(request); }};
};

class ClipboardClassDic : public ::testing::Test {
 protected:
  void Paste(const std::wstring& payload) {
    const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(*Block(payload));
    PasteToChildWindow_ClassDic(w.frame, window, *root);
  }
  std::string Comment(const char* name) {
    TUML::CUmlClassModel* model = w.app.GetClassModel(w.NameId(), name);
    return model ? Bytes(model->Comment()._comment) : "none";
  }
  // Undo gives the dictionary as before, redo as after the paste.
  void ExpectUndoAndRedo(const std::string& before) {
    // Leaves the paste redone, so a caller that wants the first state must undo once more. A
    // failed ASSERT ends only this helper, not the test.
    const std::string after = w.Saved();
    ASSERT_EQ(1, w.History().GetStepCount());
    ASSERT_TRUE(w.History().Undo());
    EXPECT_EQ(before, w.Saved());
    ASSERT_TRUE(w.History().Redo());
    EXPECT_EQ(after, w.Saved());
  }

  CClassDicWorld w{{Model("geo::Shape", "図形"), Model("::Point", "点")}};
  TfrmChildClassDictionary* window = w.Show();
  const std::string before = w.Saved();
};

TEST_F(ClipboardClassDic, NewNamesAreAddedWithoutAQuestion) {
  CPasteUser user({});
  Paste(ClassModelsPayload({Model("::A", "a"), Model("geo::B", "b")}));
  EXPECT_EQ(Lines({"geo::Shape", "::Point", "::A", "geo::B"}), w.Names());
  EXPECT_EQ(Lines(), user.messages);
  ExpectUndoAndRedo(before);
}

TEST_F(ClipboardClassDic, ASameNameIsOverwrittenOrRenamedAsTheUserChooses) {
  // Each row pastes geo::Shape with the comment 新 over the one with 図形, so the comment tells
  // whether it was replaced. RenameTo("Circle") keeps the geo:: part. Pressing OK with the name
  // unchanged overwrites without a second question: kQuestion is listed once.
  const struct {
    const char* name;
    std::deque<int> answers;
    std::deque<FormStep> editor;
    Lines names;
    std::string shapeComment;
    Lines messages;
  } cases[] = {
      {"yes overwrites", {IDYES}, {}, {"geo::Shape", "::Point"}, "新", {kQuestion}},
      {"no and a free name adds", {IDNO}, {RenameTo("Circle")}, {"geo::Shape", "::Point", "geo::Circle"}, "図形",
       {kQuestion, "editor: クラス情報の編集"}},
      {"no keeping the name overwrites", {IDNO}, {PressOK}, {"geo::Shape", "::Point"}, "新",
       {kQuestion, "editor: クラス情報の編集"}},
      {"no and cancel pastes nothing", {IDNO}, {PressCancel}, {"geo::Shape", "::Point"}, "図形",
       {kQuestion, "editor: クラス情報の編集", kCancelled}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      CPasteUser user(c.answers, c.editor);
      Paste(ClassModelsPayload({Model("geo::Shape", "新")}));
      EXPECT_EQ(c.messages, user.messages);
    }
    EXPECT_EQ(c.names, w.Names());
    EXPECT_EQ(c.shapeComment, Comment("geo::Shape"));
    // Even a cancelled paste is a step, an empty one.
    ExpectUndoAndRedo(before);
    // Back to the start for the next row, whose paste takes the place of the undone step, so the
    // count is 1 again.
    ASSERT_TRUE(w.History().Undo());
  }
}

TEST_F(ClipboardClassDic, TwoPastedClassesOfOneNewNameAreBothUndone) {
  {
    CPasteUser user({IDYES});
    // The first ::Dup is new and goes in unasked; the second clashes with it, so one question
    // appears and Yes leaves comment 2. Undo must then remove the class, not bring back comment 1.
    Paste(ClassModelsPayload({Model("::Dup", "1"), Model("::Dup", "2")}));
    EXPECT_EQ(Lines({kQuestion}), user.messages);
  }
  EXPECT_EQ("2", Comment("::Dup"));
  ExpectUndoAndRedo(before);
}

TEST_F(ClipboardClassDic, ARefusedPayloadChangesNothingAndAsksNothing) {
  std::wstring halfway = ClassModelsPayload({Model("::A", "a"), Model("geo::Shape", "新")});
  // The empty element goes in front of the last GeneralPropertyData tag, behind the data of ::A.
  // Were classes applied as they are read, ::A would show up in w.Saved().
  const std::size_t second = halfway.rfind(L"<GeneralPropertyData");
  halfway.insert(second, L"<GeneralPropertyData/>");
  // The rows share one exception text, and only the log tells the reason. The second row is
  // reported for its data type although its version is 102 as in the first.
  const struct {
    const char* name;
    std::wstring payload;
    const char* log;
  } cases[] = {
      {"version 102", ClassModelsPayload({Model("::A")}, 102), "バージョン=102"},
      {"objects", ClassModelsPayload({Model("::A")}, 102, L"UmlObjList"), "データ形式が違う(DataType=UmlObjList)"},
      {"no list", L"<ClipboardData Version=\"100\" ApplicationType=\"Brantis\" DataType=\"UmlClassModelList\"/>",
       "UmlClassModelListエレメントの取得に失敗"},
      // Nothing of the classes before it is applied.
      {"unreadable element halfway", halfway, "XMLからCUmlDataの作成失敗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    CPasteUser user({});
    try {
      Paste(c.payload);
      ADD_FAILURE() << "pasted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ("クリップボードデータが異常です", std::string(e.what()));
    }
    EXPECT_TRUE(log.Has(c.log)) << log.Text();
    EXPECT_EQ(before, w.Saved());
    // Unlike a cancelled paste, which leaves an empty step, a refused payload leaves none.
    EXPECT_EQ(0, w.History().GetStepCount());
    EXPECT_EQ(Lines(), user.messages);
  }
  // A well-formed payload with no classes, so that the null argument is what raises the exception.
  // Paste is bypassed because it passes both pointers itself.
  const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(*Block(ClassModelsPayload({})));
  EXPECT_THROW(PasteToChildWindow_ClassDic(nullptr, window, *root), std::invalid_argument);
  EXPECT_THROW(PasteToChildWindow_ClassDic(w.frame, nullptr, *root), std::invalid_argument);
}

TEST_F(ClipboardClassDic, AClassTheDictionaryRefusesIsReportedAndLeavesNoUndoChild) {
  w.app.Refuse = true;
  {
    CPasteUser user({});
    // The refusal is not an exception here: the paste returns normally after two messages and
    // still records one step.
    Paste(ClassModelsPayload({Model("::A", "a")}));
    EXPECT_EQ(Lines({"クラス・モデルの追加／更新に失敗", "コマンドの実行に失敗しました"}), user.messages);
  }
  w.app.Refuse = false;
  EXPECT_EQ(before, w.Saved());
  ASSERT_EQ(1, w.History().GetStepCount());
  // The empty step undoes and redoes nothing.
  EXPECT_TRUE(w.History().Undo());
  EXPECT_EQ(before, w.Saved());
}

}  // namespace
}  // namespace cbtest
