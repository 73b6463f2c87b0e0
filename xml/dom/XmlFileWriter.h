#pragma once
#include "base/string/ZelStr.h"

namespace zx {

// Converts text to the encoding that encodingName selects and writes it to
// path. The name selects by prefix, without regard to case: "Shift_jis",
// "EUC-JP", "ISO-2022-JP", "ISO-10646-UCS-2" (UTF-16LE), "ISO-10646-UCS-4"
// (UCS-4LE); no byte-order mark. The bytes go to a new file beside the
// target that then replaces it, so the target is never left half written.
// False when the name selects nothing, the conversion fails or the file
// cannot be written; the target is then as it was.
bool WriteXmlFile(const zelstr::CZelStr& path, const zelstr::CZelStrW& text,
                  const zelstr::CZelStrW& encodingName);

}  // namespace zx
