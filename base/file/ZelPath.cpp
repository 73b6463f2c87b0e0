/*
 * Takes paths apart and puts them together as text, with a few functions that ask the system for a
 * path. The extracting functions cut at the last separator or dot. MakeFullPath and MakeRelPath
 * split off the root, work on lists of components and join them again with a separator after each
 * one, dropping the final separator where the input had none. No state is kept beyond the two
 * constant separator strings.
 */
#include "base/file/ZelPath.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <deque>
#include <stdexcept>

#include "base/file/SplitString.h"
#include "base/string/OsPath.h"

namespace zel {
namespace {

using zelstr::CZelStr;

const CZelStr& DirSep() {
  // Built on first use, so it is ready even when called while other static objects are being
  // initialised.
  static const CZelStr sep("/");
  return sep;
}

const CZelStr& ExtSep() {
  static const CZelStr sep(".");
  return sep;
}

// Start of the last occurrence, multibyte-aware; -1 when there is none.
int LastPos(const CZelStr& text, const CZelStr& pattern) {
  int last = -1;
  for (int found = text.Pos(pattern, 0); found >= 0; found = text.Pos(pattern, found + pattern.Length()))
    last = found;
  return last;
}

// The first n units (the substring constructor reads an end of -1 as "the
// last unit", so 0 needs its own case).
CZelStr Left(const CZelStr& text, int n) { return n <= 0 ? CZelStr() : CZelStr(text, 0, n - 1); }

CZelStr After(const CZelStr& text, int pos) { return CZelStr(text, pos + 1, -1); }

bool EndsWithSep(const CZelStr& path) {
  const int last = path.LastChar();
  // Looks at the position LastChar answers; a negative answer counts as no separator.
  return last >= 0 && path.c_str()[last] == '/';
}

CZelStr DropLastByte(const CZelStr& path) { return Left(path, path.Length() - 1); }

// "/" and the rest behind it; false for a path without a root.
bool SplitPathRoot(const CZelStr& path, CZelStr& root, CZelStr& rest) {
  root = CZelStr();
  rest = path;
  if (path.Length() == 0 || path.c_str()[0] != '/') return false;
  root = DirSep();
  rest = After(path, 0);
  return true;
}

std::deque<CZelStr> Components(const CZelStr& path) {
  std::deque<CZelStr> pieces;
  SplitString(pieces, path, DirSep());
  std::deque<CZelStr> components;
  // Empty pieces are dropped, so doubled, leading and trailing separators vanish: "a//b/" gives a
  // and b.
  for (const CZelStr& piece : pieces)
    if (piece.Length() > 0) components.push_back(piece);
  return components;
}

CZelStr Join(CZelStr result, const std::deque<CZelStr>& components) {
  // Leaves a separator at the end whenever there are components; the callers decide whether it
  // stays.
  for (const CZelStr& component : components) result += component + DirSep();
  return result;
}

}  // namespace

CZelStr GetAppPath() {
  char buffer[PATH_MAX];
  // readlink adds no terminator, so one byte of the buffer is held back for it.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) throw std::runtime_error("GetAppPath()");
  buffer[n] = '\0';
  CZelStr path;
  if (!FromOsPath(buffer, path)) throw std::runtime_error("GetAppPath()");
  return path;
}

CZelStr GetAbsolutePath(CZelStr path) {
  CZelStr root, rest;
  if (SplitPathRoot(path, root, rest)) return path;
  char buffer[PATH_MAX];
  CZelStr current;
  if (!::getcwd(buffer, sizeof buffer) || !FromOsPath(buffer, current)) return path;
  return MakeFullPath(current, path);
}

bool GetRealPath(CZelStr path, CZelStr& real) {
  std::string osPath;
  if (!ToOsPath(path.c_str(), osPath)) return false;
  // Given a null buffer, realpath allocates the result with malloc, so it must be released with
  // free.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(osPath.c_str(), nullptr), &std::free);
  return resolved && FromOsPath(resolved.get(), real);
}

bool IsInFolderTree(CZelStr path, CZelStr folder) {
  // The added separator keeps "/data2/x" from counting as below "/data". The path must also be
  // longer than this prefix, so the folder itself is not inside, and the comparison stays within
  // both texts.
  const CZelStr inside = AddDirSep(folder);
  return folder.Length() > 0 && path.Length() > inside.Length() &&
         std::memcmp(path.c_str(), inside.c_str(), static_cast<std::size_t>(inside.Length())) == 0;
}

// Without a separator, -1 + 1 gives length 0 and so an empty text.
CZelStr ExtractFilePath(CZelStr path) { return Left(path, LastPos(path, DirSep()) + 1); }

CZelStr ExtractFileName(CZelStr path) {
  const int sep = LastPos(path, DirSep());
  return sep < 0 ? path : After(path, sep);
}

CZelStr ExtractFileExt(CZelStr path) {
  // Taking the name first keeps a dot in a folder from counting: "a.b/c" has no extension, while
  // "x/a.tar.gz" has "gz".
  const CZelStr name = ExtractFileName(path);
  const int dot = LastPos(name, ExtSep());
  return dot < 0 ? CZelStr() : After(name, dot);
}

CZelStr ExtractFileNameNoExt(CZelStr path) {
  const CZelStr name = ExtractFileName(path);
  const int dot = LastPos(name, ExtSep());
  return dot < 0 ? name : Left(name, dot);
}

CZelStr ChangeFileExt(CZelStr path, CZelStr ext) {
  // A name without an extension gains one; an empty ext leaves the dot, so "a.txt" becomes "a.".
  return ExtractFilePath(path) + ExtractFileNameNoExt(path) + ExtSep() + ext;
}

CZelStr AddDirSep(CZelStr path) {
  if (path.Length() == 0 || EndsWithSep(path)) return path;
  return path + DirSep();
}

bool IsWindowsAbsolutePath(const char* p) {
  // p must not be null. Empty text is fine: the letter test fails before p[1] is read. "C:x"
  // counts as well, as no slash is asked for after the colon.
  const bool drive = ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':';
  return drive || p[0] == '\\';
}

CZelStr MakeFullPath(CZelStr base, CZelStr relative) {
  relative.ReplaceAll("\\", DirSep());
  CZelStr root, rest;
  if (SplitPathRoot(relative, root, rest)) return relative;
  // Read after the backslashes were replaced, so a trailing one counts too.
  const bool trailingSep = EndsWithSep(relative);

  if (!SplitPathRoot(base, root, rest)) {
    // A base without a root is kept whole; what follows gets its separator.
    root = AddDirSep(base);
    rest = CZelStr();
  }
  std::deque<CZelStr> components = Components(rest);
  // Base "/a/b" with "../c/./d" drops b, adds c, skips the dot and adds d, giving "/a/c/d". Only
  // the relative path's dots are interpreted; the base's components go in as they are.
  for (const CZelStr& component : Components(relative)) {
    if (component == "..") {
      if (!components.empty()) components.pop_back();
    } else if (component != ".") {
      components.push_back(component);
    }
  }
  CZelStr result = Join(root, components);
  if (!trailingSep && result != DirSep() && EndsWithSep(result)) result = DropLastByte(result);
  return result;
}

CZelStr MakeRelPath(CZelStr base, CZelStr target) {
  const bool trailingSep = EndsWithSep(target);
  CZelStr baseRoot, baseRest, targetRoot, targetRest;
  SplitPathRoot(base, baseRoot, baseRest);
  SplitPathRoot(target, targetRoot, targetRest);
  if (baseRoot != targetRoot) return target;

  std::deque<CZelStr> from = Components(baseRest);
  std::deque<CZelStr> to = Components(targetRest);
  // The shared leading folders cancel out. From "/a/b/c" to "/a/d/e.txt" only a is shared; the two
  // left in from become "../../" and the result is "../../d/e.txt".
  while (!from.empty() && !to.empty() && from.front() == to.front()) {
    from.pop_front();
    to.pop_front();
  }
  CZelStr result;
  for (std::size_t i = 0; i < from.size(); ++i) result += CZelStr("..") + DirSep();
  result = Join(result, to);
  // Nothing left on either side means the same folder; the extension separator doubles as the "."
  // to return.
  if (result.Length() == 0) return ExtSep();
  if (!trailingSep && EndsWithSep(result)) result = DropLastByte(result);
  return result;
}

}  // namespace zel
