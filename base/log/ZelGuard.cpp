/*
 * Turns the exception being handled into one log entry and then, depending on the function called,
 * a message box, a returned text or a rethrow. None takes the exception as an argument: each
 * rethrows the current one inside its own try to learn its type. Called with no exception active,
 * that bare throw would end the program through std::terminate.
 */
#include "base/log/ZelGuard.h"

#include <cstdio>
#include <exception>
#include <string>

#include "Dialogs.h"
#include "SysUtils.h"
#include "base/log/LogEntry.h"
#include "base/string/CodeConv.h"
#include "base/string/ZelStr.h"

namespace {

const char kUnknownError[] = "処理中に未知のエラーが発生しました。";

// Logs the exception being handled and gives the text the user would see.
zelstr::CZelStr LogCurrent(const char* file, int line, const char* function) {
  zelstr::CZelStr what;
  zelstr::CZelStr text(kUnknownError);
  // A false answer leaves text with the unknown-error wording set above.
  if (ZelCurrentExceptionText(what)) text.Format("処理中に次のエラーが発生しました。\n\n%s", what.c_str());
  zel::PutLogEntry(file, line, function, "%s", text.c_str());
  return text;
}

}  // namespace

bool ZelCurrentExceptionText(zelstr::CZelStr& text) {
  try {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
  } catch (const Sysutils::Exception& e) {
    text = e.GetMessage().c_str();
  } catch (...) {
    return false;
  }
  return true;
}

void ZelPrintAndReThrow(const char* file, int line, const char* function) {
  try {
    throw;
  } catch (const std::exception& e) {
    zel::PutLogEntry(file, line, function, "例外発生(%s)", e.what());
    // A bare throw passes on the same object, whereas "throw e" would copy it and cut a derived
    // exception down to its base.
    throw;
  } catch (const Sysutils::Exception& e) {
    zel::PutLogEntry(file, line, function, "例外発生(%s)", e.GetMessage().c_str());
    throw;
  } catch (...) {
    zel::PutLogEntry(file, line, function, "%s", "例外発生");
    throw;
  }
}

void ZelPrintAndShowMsg(const char* file, int line, const char* function) {
  Dialogs::ShowMessage(LogCurrent(file, line, function));
}

zelstr::CZelStr ZelPrintOnly(const char* file, int line, const char* function) {
  return LogCurrent(file, line, function);
}

// The terminal takes UTF-8, as the log's console lines do.
void ZelCloseEntryConsole(bool& console) {
  if (!console) return;
  // Cleared first, so a second call with the same flag does nothing.
  console = false;
  const char text[] = "アプリが終了しました\n";
  std::string utf8;
  if (!zelstr::ConvertCode(text, sizeof text - 1, zcc::ctMS932, zcc::ctUtf8, utf8)) utf8 = text;
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
  FileLogger_FreeConsole();
}
