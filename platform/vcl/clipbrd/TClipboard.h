#pragma once
#include <memory>

#include "classes/TPersistent.h"
#include "clipbrd/GlobalBlock.h"
#include "system/AnsiString.h"

namespace Clipbrd {

// The standard text format: Shift-JIS text in Windows, any plain text here.
constexpr unsigned int CF_TEXT = 1;

// A private format by its name: the same number for the same name, for the
// life of the program. On the clipboard it is the MIME type "application/x-"
// followed by the name, so every running instance agrees on it.
unsigned int RegisterClipboardFormat(const AnsiString& name);

// The system clipboard.
class TClipboard : public Classes::TPersistent {
 public:
  TClipboard();
  ~TClipboard() override;
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;

  // Whether the clipboard holds data in the format; it reads no data.
  // Unknown formats are never there.
  bool HasFormat(unsigned int format) const;
  // A bitmap replaces the contents with a copy of its picture, offered as
  // an image (PNG and the platform's bitmap formats); a metafile with its
  // bytes as "image/emf"; anything else as the base does.
  void Assign(Classes::TPersistent* Source) override;

  // Opens are counted. The first format set while open replaces what the
  // clipboard held; all formats set until the last Close go out together
  // at that Close.
  void Open();
  void Close();
  // Empties the clipboard (at the last Close when it is open).
  void Clear();
  // Puts the block on the clipboard under the format, which takes it; as
  // the only format unless the clipboard is open. A format never
  // registered, or a null block, throws std::invalid_argument with nothing
  // changed.
  void SetAsHandle(unsigned int format, HGLOBAL block);
  // A copy of the bytes the clipboard holds under the format; null when it
  // holds none.
  HGLOBAL GetAsHandle(unsigned int format) const;

 private:
  struct TPending;
  int m_OpenCount = 0;
  std::unique_ptr<TPending> m_Pending;
};

// The one clipboard object of the program.
TClipboard* Clipboard();

}  // namespace Clipbrd

using Clipbrd::Clipboard;
using Clipbrd::RegisterClipboardFormat;
using Clipbrd::TClipboard;
