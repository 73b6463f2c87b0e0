#pragma once
#include <functional>

#include "base/string/ZelStr.h"
#include "base/string/ZelStringBuffer.h"

namespace zx {

// Hands out what the buffer holds once that is enough to be worth writing.
typedef std::function<void()> TXmlFlush;

// Converts the text that produce appends to buf into the encoding that
// encodingName selects and writes it to path. The name selects by prefix,
// without regard to case: "Shift_jis", "EUC-JP", "ISO-2022-JP",
// "ISO-10646-UCS-2" (UTF-16LE), "ISO-10646-UCS-4" (UCS-4LE); no byte-order
// mark. produce may call flush between pieces: where the encoding allows, a
// long text then goes out a piece at a time instead of being held whole, with
// the same bytes. The bytes go to a new file beside the target that then
// replaces it, so the target is never left half written. False when the name
// selects nothing, the conversion fails or the file cannot be written; the
// target is then as it was. What produce throws reaches the caller, the
// target unchanged.
bool WriteXmlFile(const zelstr::CZelStr& path, const zelstr::CZelStrW& encodingName,
                  const std::function<void(CZelStringBuffer<zelstr::CZelStrW>& buf, const TXmlFlush& flush)>& produce);

}  // namespace zx
