#include "model/ModelFailure.h"

#include <exception>

#include "SysUtils.h"
#include "base/log/FileLogger.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"

namespace TUML {

CModelFailure::CModelFailure(const char* file, int line, const char* function) {
  FileLogger_Dump(file, line, function);
  bool known = true;
  try {
    throw;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (const Sysutils::Exception& e) {
    message = e.GetMessage();
  } catch (...) {
    known = false;
    message = "予期せぬ例外が発生";
  }
  zelstr::CZelStr text("処理中に未知のエラーが発生しました。");
  if (known) text.Format("処理中に次のエラーが発生しました。\n\n%s", message.c_str());
  shown = text;
  zel::PutLogEntry(file, line, function, "%s", text.c_str());
}

}  // namespace TUML
