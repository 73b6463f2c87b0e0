#include "xml/parser/ExternalPath.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/file/ZelPath.h"
#include "base/string/OsPath.h"
#include "xml/grammar/ParseMatch.h"

namespace zx {

namespace {

// The canonical form of an existing path, links resolved; empty when it
// cannot be resolved.
std::string RealPath(const char* narrowPath) {
  std::string osPath;
  if (!zel::ToOsPath(narrowPath, osPath)) return std::string();
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(osPath.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

}  // namespace

eExternalPath ResolveExternalPath(const zelstr::CZelStrW& literal, const zelstr::CZelStr& documentPath,
                                  zelstr::CZelStr& path) {
  if (MatchAt(literal, 0, L"http://")) return epHttp;
  if (documentPath.Length() == 0) return epFromMemory;
  const zelstr::CZelStrW name = MatchAt(literal, 0, L"file://") ? SubText(literal, 7, literal.Length()) : literal;
  const zelstr::CZelStr folder = zel::ExtractFilePath(documentPath);
  path = zel::MakeFullPath(folder, zelstr::CZelStr(name));

  const std::string realFolder = RealPath(folder.Length() > 0 ? folder.c_str() : ".");
  const std::string realFile = RealPath(path.c_str());
  if (realFolder.empty() || realFile.empty()) return epMissing;
  const std::string inside = realFolder == "/" ? realFolder : realFolder + "/";
  if (realFile.compare(0, inside.size(), inside) != 0) return epOutside;
  struct stat info;
  if (::stat(realFile.c_str(), &info) != 0) return epMissing;
  if (!S_ISREG(info.st_mode)) return epNotRegular;
  // The file is then opened by the path that was checked, without links.
  return zel::FromOsPath(realFile.c_str(), path) ? epReadable : epMissing;
}

}  // namespace zx
