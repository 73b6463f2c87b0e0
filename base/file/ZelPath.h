#pragma once
#include "base/string/ZelStr.h"

// Paths as narrow (Shift-JIS) text. The separator is "/" and the only root
// is "/". Separators and dots are found multibyte-aware, so the trail byte of
// a double-byte character is never taken for one. Only GetAppPath,
// GetAbsolutePath and GetRealPath touch the file system.
namespace zel {

// Full path of the running program (/proc/self/exe); throws
// std::runtime_error "GetAppPath()" when it cannot be read.
zelstr::CZelStr GetAppPath();

// A relative path resolved against the current folder, so that ".." in
// paths made from it climbs from the folder it names; an absolute path, or
// one when the current folder cannot be read, comes back as it is.
zelstr::CZelStr GetAbsolutePath(zelstr::CZelStr path);

// The canonical path of an existing file or folder (links, "." and ".."
// resolved); false when it cannot be resolved.
bool GetRealPath(zelstr::CZelStr path, zelstr::CZelStr& real);
// Whether path names something below folder; both canonical, compared as
// text, so that a check of an opened file's path resolves nothing again.
bool IsInFolderTree(zelstr::CZelStr path, zelstr::CZelStr folder);

// The path up to and including its last "/"; empty when it has none.
zelstr::CZelStr ExtractFilePath(zelstr::CZelStr path);
// The part after the last "/"; the whole path when it has none.
zelstr::CZelStr ExtractFileName(zelstr::CZelStr path);
// The file name's part after its last "." (no dot); empty when it has none.
zelstr::CZelStr ExtractFileExt(zelstr::CZelStr path);
// The file name up to, not including, its last "."; the whole name when it
// has no dot.
zelstr::CZelStr ExtractFileNameNoExt(zelstr::CZelStr path);
// Folder, name without extension, ".", extension (given without its dot).
zelstr::CZelStr ChangeFileExt(zelstr::CZelStr path, zelstr::CZelStr ext);
// The path followed by "/" unless it ends with one or is empty.
zelstr::CZelStr AddDirSep(zelstr::CZelStr path);

// The relative path resolved against the base folder. "\\" in the relative
// path (as stored by the Windows build) counts as "/". An absolute relative
// path comes back as it is; ".." never climbs above "/" (nor into a base
// without a root); "." is skipped. A trailing "/" is kept only when the
// relative path has one, but "/" itself stays "/".
zelstr::CZelStr MakeFullPath(zelstr::CZelStr base, zelstr::CZelStr relative);
// A drive letter or a leading backslash: a Windows path that names no file
// here and is never glued onto a folder.
bool IsWindowsAbsolutePath(const char* path);

// The target as seen from the base folder ("../x", "sub/a.KWD", "." for the
// folder itself); components compare case-sensitively. A target that is
// absolute while the base is not, or the reverse, comes back as it is.
zelstr::CZelStr MakeRelPath(zelstr::CZelStr base, zelstr::CZelStr target);

}  // namespace zel
