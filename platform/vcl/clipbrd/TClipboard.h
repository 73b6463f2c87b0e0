#pragma once
#include "classes/TPersistent.h"
#include "system/AnsiString.h"

namespace Clipbrd {

// The standard text format: Shift-JIS text in Windows, any plain text here.
constexpr unsigned int CF_TEXT = 1;

// A private format by its name: the same number for the same name, for the
// life of the program. On the clipboard it is the MIME type "application/x-"
// followed by the name.
unsigned int RegisterClipboardFormat(const AnsiString& name);

// The system clipboard.
class TClipboard : public Classes::TPersistent {
 public:
  // Whether the clipboard holds data in the format; it reads no data.
  // Unknown formats are never there.
  bool HasFormat(unsigned int format) const;
  // A bitmap replaces the contents with a copy of its picture, offered as
  // an image (PNG and the platform's bitmap formats); a metafile with its
  // bytes as "image/emf"; anything else as the base does.
  void Assign(Classes::TPersistent* Source) override;
};

// The one clipboard object of the program.
TClipboard* Clipboard();

}  // namespace Clipbrd

using Clipbrd::Clipboard;
using Clipbrd::RegisterClipboardFormat;
using Clipbrd::TClipboard;
