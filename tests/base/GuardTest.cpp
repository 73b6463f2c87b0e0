// The handler guard and the rethrowing guard: what the log holds, what the
// user is shown, and how the function goes on.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Forms.h"
#include "LogTestSupport.h"
#include "SysUtils.h"
#include "base/log/ZelGuard.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"

namespace {

// Collects what the simple message box would show.
class ShownMessages {
 public:
  // m_Texts is declared first, so it exists before the hook that fills it is installed.
  // SetModalHook returns the former hook, which the destructor puts back. The lambda holds this,
  // so the object must not move meanwhile.
  ShownMessages()
      : m_Previous(Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
          m_Texts.push_back(request.Text.c_str());
          return Controls::mrOk;
        })) {}
  ~ShownMessages() { Vcl::SetModalHook(m_Previous); }
  const std::vector<std::string>& Texts() const { return m_Texts; }

 private:
  std::vector<std::string> m_Texts;
  Vcl::TModalHook m_Previous;
};

// The log with its time stamps cut off and the two errno lines of a dump
// reduced to "\t<errno>", so entries compare as plain text. (Shift-JIS texts
// stay out of regular expressions: their trail bytes may be metacharacters.)
std::string Normalised(const std::string& log) {
  static const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");
  std::string out;
  std::size_t pos = 0;
  while (pos < log.size()) {
    std::size_t end = log.find('\n', pos);
    end = end == std::string::npos ? log.size() : end + 1;
    std::string line = log.substr(pos, end - pos);
    // The expression sees only the first 24 bytes, so message text never reaches it. Lines without
    // a stamp, such as the later lines of a message with line breaks, pass through whole.
    if (line.size() >= 24 && std::regex_match(line.substr(0, 24), stamp)) line = line.substr(24);
    // The value depends on what ran before, so the line becomes a fixed text. Dropping the
    // LastError line as well leaves one "\t<errno>" line for each dump, as Dump() expects.
    if (line.rfind("\terrno     = ", 0) == 0) line = "\t<errno>\n";
    if (line.rfind("\tLastError = ", 0) == 0) line.clear();
    out += line;
    pos = end;
  }
  return out;
}

std::string Prefix(int line, const std::string& function) {
  return std::string("GuardTest.cpp(") + std::to_string(line) + "): " + function + ": ";
}

// The wording has to equal the logged text letter for letter; the second line is what Normalised()
// leaves of the errno lines.
std::string Dump(int line, const std::string& function) {
  return Prefix(line, function) + "auto dump infomation.\n\t<errno>\n";
}

std::string Entry(int line, const std::string& function, const std::string& message) {
  return Prefix(line, function) + message + "\n";
}

// One kind of exception and the two texts it leads to. The handler and model guards log the shown
// text, the rethrowing guard logs the message.
struct ThrowCase {
  const char* name;
  std::function<void()> raise;
  const char* shown;    // the message box text
  const char* message;  // the rethrowing guard's message
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

const char kUnknown[] = "処理中に未知のエラーが発生しました。";

// An empty message still counts as one: the box text ends after its blank line and the rethrowing
// guard's entry has empty parentheses. The integer carries no text, so its entry has no
// parentheses at all.
const ThrowCase kThrowCases[] = {
    {"StdException", [] { throw std::runtime_error("x"); }, "処理中に次のエラーが発生しました。\n\nx", "例外発生(x)"},
    {"VclException", [] { throw Sysutils::Exception("vcl"); }, "処理中に次のエラーが発生しました。\n\nvcl",
     "例外発生(vcl)"},
    {"VclExceptionWithoutMessage", [] { throw Sysutils::Exception(""); }, "処理中に次のエラーが発生しました。\n\n",
     "例外発生()"},
    {"Integer", [] { throw 42; }, kUnknown, "例外発生"},
};

class HandlerGuard : public testing::TestWithParam<ThrowCase> {};

TEST_P(HandlerGuard, LogsShowsAndReturnsNormally) {
  const ThrowCase& c = GetParam();
  logtest::LogToTempFile log;
  ShownMessages shown;
  int endLine = 0;
  bool wentOn = false;

  ZEL_GUARD_BEGIN("CGuardTest::Handler")
  c.raise();
  // The entries carry the line number of the closing macro, so __LINE__ has to stand on that same
  // line. The assignment still runs after an exception, because the guard ends it here and control
  // goes on behind the macro.
  ZEL_HANDLER_GUARD_END() endLine = __LINE__;
  wentOn = true;

  EXPECT_TRUE(wentOn);
  EXPECT_EQ(std::vector<std::string>{c.shown}, shown.Texts());
  EXPECT_EQ(Dump(endLine, "CGuardTest::Handler") + Entry(endLine, "CGuardTest::Handler", c.shown),
            Normalised(log.Text()));
}

INSTANTIATE_TEST_SUITE_P(Guards, HandlerGuard, testing::ValuesIn(kThrowCases),
                         [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

class ModelGuard : public testing::TestWithParam<ThrowCase> {};

TEST_P(ModelGuard, LogsAsTheHandlerGuardButShowsNothing) {
  const ThrowCase& c = GetParam();
  logtest::LogToTempFile log;
  ShownMessages shown;
  int endLine = 0;
  bool wentOn = false;

  ZEL_GUARD_BEGIN("CGuardTest::Model")
  c.raise();
  ZEL_MODEL_GUARD_END() endLine = __LINE__;
  wentOn = true;

  EXPECT_TRUE(wentOn);
  // The log compared below has the same form as the handler guard's, so the missing box is the
  // difference between the two.
  EXPECT_TRUE(shown.Texts().empty());
  EXPECT_EQ(Dump(endLine, "CGuardTest::Model") + Entry(endLine, "CGuardTest::Model", c.shown),
            Normalised(log.Text()));
}

INSTANTIATE_TEST_SUITE_P(Guards, ModelGuard, testing::ValuesIn(kThrowCases),
                         [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

class RethrowGuard : public testing::TestWithParam<ThrowCase> {};

TEST_P(RethrowGuard, LogsAndPassesTheSameExceptionOn) {
  const ThrowCase& c = GetParam();
  logtest::LogToTempFile log;
  ShownMessages shown;
  int endLine = 0;
  bool caught = false;
  try {
    // All on one line, as nothing behind the closing macro runs.
    endLine = __LINE__; ZEL_GUARD_BEGIN("CGuardTest::Below") c.raise(); ZEL_RETHROW_GUARD_END()
  } catch (...) {
    caught = true;
  }
  EXPECT_TRUE(caught);
  EXPECT_TRUE(shown.Texts().empty());
  // The entry holds the short message, not the box text: for runtime_error("x") it ends in
  // 例外発生(x).
  EXPECT_EQ(Dump(endLine, "CGuardTest::Below") + Entry(endLine, "CGuardTest::Below", c.message),
            Normalised(log.Text()));
}

INSTANTIATE_TEST_SUITE_P(Guards, RethrowGuard, testing::ValuesIn(kThrowCases),
                         [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

TEST(RethrowGuard, RethrowsTheVeryObject) {
  logtest::LogToTempFile log;
  const std::runtime_error original("same");
  const std::exception* seen = nullptr;
  try {
    // The body throws a reference_wrapper, which is not derived from std::exception. The catch
    // below takes that exact type only, so the guard must not change it on the way, and the
    // address inside leads back to original.
    ZEL_GUARD_BEGIN("CGuardTest::Same")
    throw std::ref(original);
    ZEL_RETHROW_GUARD_END()
  } catch (const std::reference_wrapper<const std::runtime_error>& e) {
    seen = &e.get();
  }
  EXPECT_EQ(&original, seen);
}

TEST(Guards, ExceptionBelowAHandlerIsShownOnceAfterBothEntries) {
  logtest::LogToTempFile log;
  ShownMessages shown;
  auto below = [] {
    ZEL_GUARD_BEGIN("CGuardTest::Below")
    throw std::invalid_argument("sDataObjName==NULL");
    ZEL_RETHROW_GUARD_END()
  };
  ZEL_GUARD_BEGIN("CGuardTest::Handler")
  below();
  ZEL_HANDLER_GUARD_END()

  EXPECT_EQ(std::vector<std::string>{"処理中に次のエラーが発生しました。\n\nsDataObjName==NULL"}, shown.Texts());
  const std::string text = log.Text();
  const auto below_ = text.find("CGuardTest::Below: 例外発生(sDataObjName==NULL)\n");
  const auto handler = text.find("CGuardTest::Handler: 処理中に次のエラーが発生しました。\n\nsDataObjName==NULL\n");
  // Both positions must be found before they are compared: npos is the largest size_t, so a
  // missing handler entry would pass the EXPECT_LT.
  ASSERT_NE(std::string::npos, below_) << text;
  ASSERT_NE(std::string::npos, handler) << text;
  EXPECT_LT(below_, handler);
}

TEST(Guards, TraceLinesAreWrittenAlsoWhenTheBodyThrows) {
  logtest::LogToTempFile log;
  ShownMessages shown;
  FileLogger_IsAutoFuncNameLogger = true;
  int beginLine = 0;
  // The START and END lines carry the number of the opening macro, the dump and the entry that of
  // the closing one. The searches below tell them apart by that.
  ZEL_GUARD_BEGIN("CGuardTest::Traced") beginLine = __LINE__;
  throw 1;
  ZEL_HANDLER_GUARD_END()

  const std::string text = Normalised(log.Text());
  const std::string scope = Prefix(beginLine, "CGuardTest::Traced");
  ASSERT_EQ(0u, text.find(scope)) << text;
  EXPECT_NE(std::string::npos, text.find(" : >> START\n")) << text;
  EXPECT_LT(text.find(" : >> START\n"), text.find("auto dump infomation"));
  // The last place with the opening prefix has to be the END line. The match covers all the text
  // from there on, so the dump and the entry must come before it.
  const std::string last = text.substr(text.rfind(scope));
  EXPECT_TRUE(std::regex_match(last.substr(scope.size()), std::regex(R"(<[0-9a-f]{8,}> : << END\n)"))) << text;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Guards, OneStartAndOneEndLinePerCallWhetherTheBodyThrowsOrNot) {
  for (const bool raise : {false, true}) {
    logtest::LogToTempFile log;
    ShownMessages shown;
    // Set again in each pass, because the destructor of the previous pass's log cleared it.
    FileLogger_IsAutoFuncNameLogger = true;
    for (int call = 0; call < 2; ++call) {
      ZEL_GUARD_BEGIN("CGuardTest::Twice")
      if (raise) throw 1;
      ZEL_HANDLER_GUARD_END()
    }
    const std::string text = log.Text();
    EXPECT_EQ(2u, Count(text, " : >> START\n")) << raise << text;
    EXPECT_EQ(2u, Count(text, " : << END\n")) << raise << text;
  }
}

TEST(Guards, SuccessfulBodyWritesNothing) {
  logtest::LogToTempFile log;
  ShownMessages shown;
  int value = 0;
  ZEL_GUARD_BEGIN("CGuardTest::Quiet")
  value = 1;
  ZEL_HANDLER_GUARD_END()
  EXPECT_EQ(1, value);
  // Holds only while the trace flag is off, as each LogToTempFile leaves it; otherwise START and
  // END lines would be in the log.
  EXPECT_EQ("", log.Text());
  EXPECT_TRUE(shown.Texts().empty());
}

// A form whose constructor body throws halfway; its OnCreate is set before.
class TThrowingForm : public TForm {
 public:
  explicit TThrowingForm(Classes::TComponent* AOwner) : TForm(AOwner) {
    // The guard lies inside the constructor body, so the exception ends here and the object counts
    // as constructed. If it left the constructor, the TForm part would be destroyed and there
    // would be no form to return.
    ZEL_GUARD_BEGIN("TThrowingForm::TThrowingForm")
    OnCreate = [this](System::TObject*) { ++created; };
    before = true;
    throw std::runtime_error("ctor");
    after = true;
    ZEL_HANDLER_GUARD_END()
  }
  bool before = false;
  bool after = false;
  int created = 0;
};

TEST(Guards, AFormWhoseConstructorThrowsIsReturnedAndItsOnCreateRuns) {
  logtest::LogToTempFile log;
  ShownMessages shown;
  TThrowingForm* form = nullptr;
  // The handler was set ahead of the throw, so it is in place when OnCreate runs, and created goes
  // from 0 to 1.
  Application->CreateForm(form);
  ASSERT_NE(nullptr, form);
  EXPECT_TRUE(form->before);
  EXPECT_FALSE(form->after);
  EXPECT_EQ(1, form->created);
  EXPECT_EQ(std::vector<std::string>{"処理中に次のエラーが発生しました。\n\nctor"}, shown.Texts());
  delete form;
}

// The entry function's guard: what it shows, prints and answers, for a
// body that ends normally and for each kind of exception, with and without
// an open console.
TEST(Guards, EntryGuardPrintsTheEndLineOnEveryPathAndAnswersFailure) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    bool console;
    const char* shown;  // "" for none
    int exitCode;
  };
  std::vector<Case> cases = {{"normal", [] {}, true, "", 0}, {"normal, no console", [] {}, false, "", 0}};
  for (const ThrowCase& c : kThrowCases) {
    cases.push_back({c.name, c.raise, true, c.shown, 1});
    cases.push_back({c.name, c.raise, false, c.shown, 1});
  }
  for (const Case& c : cases) {
    logtest::LogToTempFile log;
    ShownMessages shown;
    bool console = false;
    int exitCode = 0;
    testing::internal::CaptureStdout();
    ZEL_GUARD_BEGIN("WinMain")
    console = c.console;
    // console was set just before, inside the guard, so the closing macro finds it true also when
    // this call throws.
    c.raise();
    // After an exception exitCode is 1, after a normal end 0. console comes back false either way,
    // and the end line is printed only if it was true.
    ZEL_ENTRY_GUARD_END(console, exitCode)
    const std::string printed = testing::internal::GetCapturedStdout();

    const std::string trace = std::string(c.name) + (c.console ? " with console" : "");
    EXPECT_EQ(c.exitCode, exitCode) << trace;
    EXPECT_FALSE(console) << trace;
    EXPECT_EQ(c.console ? u8"アプリが終了しました\n" : "", printed) << trace;
    // An empty shown text means no box at all, so the expected vector is empty rather than holding
    // one empty string.
    EXPECT_EQ(*c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{}, shown.Texts()) << trace;
  }
}

TEST(ZelPrintAndShowMsg, LogsAndShowsWithoutADump) {
  logtest::LogToTempFile log;
  ShownMessages shown;
  try {
    throw std::runtime_error("t");
  } catch (...) {
    // The function gets no exception as an argument, so it has to be called inside a catch block,
    // where the current one can be looked up. The null file name prints as nothing, which gives
    // "(5): F: ".
    ZelPrintAndShowMsg(nullptr, 5, "F");
  }
  EXPECT_EQ(std::vector<std::string>{"処理中に次のエラーが発生しました。\n\nt"}, shown.Texts());
  EXPECT_EQ("(5): F: 処理中に次のエラーが発生しました。\n\nt\n", Normalised(log.Text()));
}

TEST(ZelPrintAndReThrow, LogsWithoutADumpAndRethrows) {
  logtest::LogToTempFile log;
  EXPECT_THROW(
      {
        try {
          throw Sysutils::Exception("m");
        } catch (...) {
          // Rethrows the current exception out of the inner try, where EXPECT_THROW takes it. The
          // null function name leaves nothing between the two colons.
          ZelPrintAndReThrow("f.cpp", 6, nullptr);
        }
      },
      Sysutils::Exception);
  EXPECT_EQ("f.cpp(6): : 例外発生(m)\n", Normalised(log.Text()));
}

}  // namespace
