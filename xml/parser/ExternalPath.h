#pragma once
#include "base/string/ZelStr.h"

namespace zelfile {
class CZelFile;
}

namespace zx {

// Where the file of an external subset or entity may be read from. A system
// literal names a local file: "http://" is refused, a leading "file://" is
// dropped (so "file:///abs/dtd" stays absolute), and the rest is resolved
// against the folder of the document. Only a document parsed from a file
// reads external files, and only regular files inside its folder tree:
// clipboard data, imports and hostile documents must not make the reader
// open anything else (another folder, a FIFO, a device).
enum eExternalPath : signed char {
  epReadable = 0,
  epHttp = 1,        // the literal begins with "http://"
  epFromMemory = 2,  // the document was not read from a file
  epMissing = 3,     // no such file (or its folder cannot be resolved)
  epOutside = 4,     // the file lies outside the document's folder tree
  epNotRegular = 5,  // a folder, FIFO, device or socket
};

// Resolves the literal for the document at documentPath (empty for a text
// from memory): epHttp, epFromMemory, or epReadable with the file's narrow
// path, which OpenExternalFile then checks.
eExternalPath ResolveExternalPath(const zelstr::CZelStrW& literal, const zelstr::CZelStr& documentPath,
                                  zelstr::CZelStr& path);

// Opens the file at path and checks the file that was opened, not the name:
// a link swapped between a check by name and the open cannot lead the read
// elsewhere. epReadable leaves file open for the read, with path set to the
// opened file's canonical path; otherwise file is closed again.
eExternalPath OpenExternalFile(zelstr::CZelStr& path, const zelstr::CZelStr& documentPath, zelfile::CZelFile& file);

}  // namespace zx
