#pragma once
#include "base/string/ZelStr.h"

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
// from memory). path is the file's narrow path once the literal names one,
// and its canonical path (links resolved) when it is readable.
eExternalPath ResolveExternalPath(const zelstr::CZelStrW& literal, const zelstr::CZelStr& documentPath,
                                  zelstr::CZelStr& path);

}  // namespace zx
