/*
 * Decides in two steps whether the file named by a system literal may be read. ResolveExternalPath
 * only forms a path, so its epReadable is provisional; OpenExternalFile then opens that path and
 * compares where the opened file really lies with the document's real folder.
 */
#include "xml/parser/ExternalPath.h"

#include <cerrno>

#include "base/file/ZelFile.h"
#include "base/file/ZelPath.h"
#include "xml/grammar/ParseMatch.h"

namespace zx {

eExternalPath ResolveExternalPath(const zelstr::CZelStrW& literal, const zelstr::CZelStr& documentPath,
                                  zelstr::CZelStr& path) {
  if (MatchAt(literal, 0, L"http://")) return epHttp;
  if (documentPath.Length() == 0) return epFromMemory;
  const zelstr::CZelStrW name = MatchAt(literal, 0, L"file://") ? SubText(literal, 7, literal.Length()) : literal;
  path = zel::MakeFullPath(zel::ExtractFilePath(documentPath), zelstr::CZelStr(name));
  return epReadable;
}

eExternalPath OpenExternalFile(zelstr::CZelStr& path, const zelstr::CZelStr& documentPath, zelfile::CZelFile& file) {
  // errno must be read directly after the failed open, before another call can change it.
  if (!file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared))
    return errno == EISDIR || errno == ENODEV ? epNotRegular : epMissing;
  const zelstr::CZelStr folder = zel::ExtractFilePath(documentPath);
  zelstr::CZelStr realFolder, opened;
  // A document path without a folder part stands for the current folder.
  if (!zel::GetRealPath(folder.Length() > 0 ? folder : zelstr::CZelStr("."), realFolder) ||
      !file.GetOpenedPath(opened)) {
    file.Close();
    return epMissing;
  }
  if (!zel::IsInFolderTree(opened, realFolder)) {
    file.Close();
    return epOutside;
  }
  path = opened;
  return epReadable;
}

}  // namespace zx
