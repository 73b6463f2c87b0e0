#include "base/log/ZelGuard.h"

#include <exception>

#include "Dialogs.h"
#include "SysUtils.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"

namespace {

const char kUnknownError[] = "処理中に未知のエラーが発生しました。";

void LogAndShow(const char* file, int line, const char* function, const char* what) {
  zelstr::CZelStr text;
  text.Format("処理中に次のエラーが発生しました。\n\n%s", what);
  zel::PutLogEntry(file, line, function, "%s", text.c_str());
  Dialogs::ShowMessage(text);
}

}  // namespace

void ZelPrintAndReThrow(const char* file, int line, const char* function) {
  try {
    throw;
  } catch (const std::exception& e) {
    zel::PutLogEntry(file, line, function, "例外発生(%s)", e.what());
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
  try {
    throw;
  } catch (const std::exception& e) {
    LogAndShow(file, line, function, e.what());
  } catch (const Sysutils::Exception& e) {
    LogAndShow(file, line, function, e.GetMessage().c_str());
  } catch (...) {
    zel::PutLogEntry(file, line, function, "%s", kUnknownError);
    Dialogs::ShowMessage(kUnknownError);
  }
}
