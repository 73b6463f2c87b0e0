/*
 * Checks names and paths by their characters alone, without asking the file system.
 */
#include "base/file/FileNameCheck.h"

#include "base/string/ShiftJis.h"

namespace zelfile {

const char* const CAN_NOT_USE_FILE_NAME = "\\/:,;*?\"<>|";

bool CanUseFileName(const char* name) {
  if (!name) return false;
  for (const char* refused = CAN_NOT_USE_FILE_NAME; *refused; ++refused) {
    const char character[2] = {*refused, '\0'};
    // A Shift-JIS trail byte can equal the backslash, so a plain byte search would refuse valid
    // names.
    if (zelstr::sjis::StrStr(name, character)) return false;
  }
  return true;
}

bool IsLocalPath(const char* path) { return path && path[0] == '/'; }

bool IsNetworkPath(const char* /*path*/) { return false; }

}  // namespace zelfile
