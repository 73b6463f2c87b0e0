/*
 * Turns list entries into system paths and builds the configuration text of a Doxygen run from
 * them, keeping no state between calls. Quoting and filling insert their texts as they stand, so
 * the two kinds of check, for the configuration and for the filter's shell, belong before them.
 */
#include "reverse/DoxygenSetup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "base/file/ZelPath.h"
#include "base/string/OsPath.h"
#include "base/string/ZelStr.h"

namespace TUML::re {
namespace {

// The cast matters where char is signed: the UTF-8 byte 0xE3 would be -29 there and count as a
// control character.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

void ReplaceEvery(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the placeholder
  // itself cannot loop for ever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return {};
}

}  // namespace

bool EntryPath(const AnsiString& entry, const AnsiString& dictionaryFolder, std::string& path) {
  zelstr::CZelStr full(entry);
  if (zel::IsWindowsAbsolutePath(entry.c_str())) {
    full.ReplaceAll("\\", "/");
  } else {
    full = zel::MakeFullPath(zelstr::CZelStr(dictionaryFolder), full);
  }
  return zel::ToOsPath(full.c_str(), path);
}

bool BreaksConfiguration(const std::string& text) {
  for (char c : text)
    if (c == '"' || IsControl(c)) return true;
  return text.find("$(") != std::string::npos;
}

bool BreaksFilterShell(const std::string& name) {
  for (char c : name)
    if (c == '$' || c == '`' || c == '"' || c == '\\' || IsControl(c)) return true;
  return false;
}

std::string FindFilterShellBreaker(const std::string& path) {
  namespace fs = std::filesystem;
  if (BreaksFilterShell(path)) return path;
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(path, error))) return {};
  fs::recursive_directory_iterator walk(path, fs::directory_options::skip_permission_denied, error), end;
  for (; !error && walk != end; walk.increment(error)) {
    if (walk->is_symlink(error)) {
      walk.disable_recursion_pending();
      continue;
    }
    // The last part of the path is enough here: the starting path was checked as a whole above,
    // and a folder is visited before its contents.
    if (BreaksFilterShell(walk->path().filename().string())) return walk->path().string();
  }
  return {};
}

std::string QuotedList(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) list += "\"" + path + "\" ";
  return list;
}

std::string FillTemplate(std::string text, const CDoxyfileValues& values) {
  ReplaceEvery(text, "$$$output_directory$$$", values.outputDirectory);
  ReplaceEvery(text, "$$$input$$$", values.input);
  ReplaceEvery(text, "$$$include_path$$$", values.includePath);
  ReplaceEvery(text, "$$$input_filter$$$", values.inputFilter);
  return text;
}

// The folder must end with a slash, as none is added: "/opt/app/" gives '/opt/app/recoder' <
// inside the double quotes. Doxygen puts the file name behind it, so recoder reads the file as its
// standard input.
std::string FilterLine(const std::string& programFolder) { return "\"'" + programFolder + "recoder' < \" "; }

std::string WorkFolderParent() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::string folder = cache && cache[0] == '/' ? std::string(cache) : HomeFolder();
  if (folder.empty()) return {};
  // Only the home folder needs this part: "/home/u" leads to "/home/u/.cache/brwork/re/", while a
  // cache folder "/c" leads to "/c/brwork/re/".
  if (!(cache && cache[0] == '/')) folder += "/.cache";
  return folder + "/brwork/re/";
}

}  // namespace TUML::re
