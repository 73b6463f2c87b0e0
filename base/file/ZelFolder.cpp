/*
 * Creates and deletes whole folder trees by recursion on paths. Creation tries the deepest folder
 * first and climbs to a parent only when the system says one is missing; deletion empties a folder
 * from the inside before removing it. The small helpers each convert the path and make one system
 * call, and creation relies on the errno they leave.
 */
#include "base/file/ZelFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/file/DirInfo.h"
#include "base/file/FileAttributes.h"
#include "base/log/LogEntry.h"
#include "base/string/OsPath.h"
#include "base/string/ZelStr.h"

namespace zelfile {
namespace {

bool MakeFolder(const char* path) {
  std::string osPath;
  return zel::ToOsPath(path, osPath) && ::mkdir(osPath.c_str(), 0777) == 0;
}

bool IsLink(const char* path) {
  std::string osPath;
  struct stat st;
  return zel::ToOsPath(path, osPath) && ::lstat(osPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool Unlink(const char* path) {
  std::string osPath;
  return zel::ToOsPath(path, osPath) && ::unlink(osPath.c_str()) == 0;
}

bool RemoveFolder(const char* path) {
  std::string osPath;
  return zel::ToOsPath(path, osPath) && ::rmdir(osPath.c_str()) == 0;
}

}  // namespace

bool CreateAllDirectory(const char* path) {
  if (!path) return false;
  if (MakeFolder(path)) return true;
  // Only a missing parent is worth climbing for; any other error, EEXIST included, is final.
  if (errno != ENOENT) return false;
  const zelstr::CZelStr folder(path);
  int slash = -1;
  for (int found = folder.Pos("/", 0); found >= 0; found = folder.Pos("/", found + 1)) slash = found;
  if (slash < 0) {
    errno = ENOENT;
    return false;
  }
  // For "/x" the end would be -1, which the substring constructor reads as the whole text, and the
  // recursion would call itself with the same path.
  const zelstr::CZelStr parent = slash == 0 ? zelstr::CZelStr() : zelstr::CZelStr(folder, 0, slash - 1);
  if (!CreateAllDirectory(parent.c_str())) return false;
  // EEXIST counts as success here. With "a/b/" and no "a", the parent is cut to "a/b", so the
  // recursion has already made the folder when this retry runs.
  return MakeFolder(path) || errno == EEXIST;
}

bool RemoveDirectoryForce(const char* path) {
  if (!path) return false;
  // A link given as the folder goes as a link: what it points to stays.
  if (IsLink(path)) return Unlink(path);
  CDirInfo info;
  if (info.GetDirInfo((zelstr::CZelStr(path) + "/*.*").c_str()) != 0) return false;
  for (const WIN32_FIND_DATAA* entry : info.m_List) {
    // Following these would re-enter this folder or climb into its parent.
    if (std::strcmp(entry->cFileName, ".") == 0 || std::strcmp(entry->cFileName, "..") == 0) continue;
    const zelstr::CZelStr full = zelstr::CZelStr(path) + "/" + zelstr::CZelStr(entry->cFileName);
    // Only a real folder is entered; a link to one is not a folder here.
    if (entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // Each level logs on the way out: if x/y/z cannot be deleted, the file is logged first and
      // then the folder x/y.
      if (!RemoveDirectoryForce(full.c_str())) {
        zel::PutLogEntry(__FILE__, __LINE__, "RemoveDirectoryForce", "delete error : folder is %s", full.c_str());
        return false;
      }
    } else if (!Unlink(full.c_str())) {
      zel::PutLogEntry(__FILE__, __LINE__, "RemoveDirectoryForce", "delete error : file is %s", full.c_str());
      return false;
    }
  }
  // rmdir accepts only an empty folder, so this has to follow the loop.
  if (!RemoveFolder(path)) {
    zel::PutLogEntry(__FILE__, __LINE__, "RemoveDirectoryForce", "delete error : folder is %s", path);
    return false;
  }
  return true;
}

}  // namespace zelfile
