/*
 * Puts new settings in force and answers questions about the current ones. ApplySetting checks the
 * undo limit, then replaces _setting and passes the values on to the undo list and the debug flag;
 * the other methods read _setting directly, and AddRecentFile changes it in place.
 */
#include <exception>

#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"

namespace TUML {

namespace {

const char* const kRecent = "最近使用したファイル";
const char* const kRecentFiles = "ファイル";
const char* const kRecentMax = "最大個数";
const char* const kUndo = "アンドゥ・リドゥ";
const char* const kUndoMax = "最大回数";
const char* const kDebug = "デバッグ";
const char* const kDebugFlag = "フラグ";
const char* const kDebugConsole = "コンソール表示";

// A missing key counts as off: the switches only ever turn extras on.
bool IsTrue(const CAppSetting& setting, const char* group, const char* key) {
  try {
    return setting.ValueStr(group, key, -1) == "true";
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace

bool CUmlApp::ApplySetting(CAppSetting& setting) {
  // Checked on the copy before anything changes, so a refused copy leaves
  // the settings in force.
  int undoSize = 0;
  // A value the schema refuses, a missing key and a text that is no number all arrive as
  // exceptions and refuse the copy.
  try {
    setting.Validate(setting.ValueStr(kUndo, kUndoMax, -1), kUndo, kUndoMax, -1);
    undoSize = setting.ValueInt(kUndo, kUndoMax, -1);
  } catch (const std::exception& e) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlApp::ApplySetting", "%s/%s : %s", kUndo, kUndoMax, e.what());
    return false;
  }
  if (undoSize < 0) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlApp::ApplySetting", "%s/%s : %d", kUndo, kUndoMax, undoSize);
    return false;
  }
  const bool debug = IsTrue(setting, kDebug, kDebugFlag);
  // The caller may pass _setting itself to apply it again; then there is nothing to copy.
  if (&setting != &_setting) _setting = setting;
  _undoRedo.SetBufferSize(undoSize);
  _debug = debug;
  return true;
}

bool CUmlApp::IsDebug() const { return _debug; }

bool CUmlApp::IsShowConsole() const { return _setting.ValueStr(kDebug, kDebugConsole, -1) == "true"; }

void CUmlApp::AddRecentFile(AnsiString fileName) {
  _setting.InsertValueStr(fileName, kRecent, kRecentFiles, 0);
  // File names on this system differ by case: only an exact copy is the
  // same file.
  const int count = _setting.ValueCount(kRecent, kRecentFiles);
  // Starts at 1 because 0 is the new entry. Adding C to A, B, C gives C, A, B, C, and index 3
  // goes. One add makes at most one duplicate, so the first hit ends the search.
  for (int i = 1; i < count; ++i) {
    if (_setting.ValueStr(kRecent, kRecentFiles, i) == fileName) {
      _setting.EraseValue(kRecent, kRecentFiles, i);
      break;
    }
  }
  const int held = _setting.ValueCount(kRecent, kRecentFiles);
  // With a maximum of 3, adding D to A, B, C holds 4 entries and drops the oldest, C.
  if (_setting.ValueInt(kRecent, kRecentMax, -1) < held) _setting.EraseValue(kRecent, kRecentFiles, held - 1);
}

std::vector<AnsiString> CUmlApp::RecentFiles() const {
  std::vector<AnsiString> files;
  const int count = _setting.ValueCount(kRecent, kRecentFiles);
  for (int i = 0; i < count; ++i) files.push_back(_setting.ValueStr(kRecent, kRecentFiles, i));
  return files;
}

// A key without an entry gives an empty address instead of an exception.
AnsiString CUmlApp::HelpAddress(const char* key) const {
  try {
    return _setting.ValueStr("ヘルプ", key, -1);
  } catch (const std::invalid_argument&) {
    return AnsiString();
  }
}

AnsiString CUmlApp::SettingFilePath() const { return _programFolder + "Setting/application.xml"; }

}  // namespace TUML
