#include "platform/cclib/CodeTypeInfo.h"

#include "platform/cclib/ZelmoCCLIB.h"

namespace zcc {

namespace {
// ICU's "windows-31j" is its code page 932 table (the same one that
// "shift_jis" names, without the ambiguous-alias warning).
// ISO-2022-JP: an escape sequence of at most four bytes may come before each
// double-byte character, and the text ends with ESC ( B.
const CodeTypeInfo kCodeTypes[] = {
    /* ctShiftJIS  */ {"windows-31j", 1, true, 2, 0},
    /* ctEucJp     */ {"euc-jp", 1, false, 3, 0},
    /* ctIso2022Jp */ {"ISO-2022-JP", 1, false, 6, 3},
    /* ctWide      */ {"UTF-16LE", 2, false, 2, 0},
    /* ctUcs4      */ {"UTF-32LE", 4, false, 4, 0},
    /* ctUtf8      */ {"UTF-8", 1, false, 3, 0},
    /* ctMS932     */ {"windows-31j", 1, true, 2, 0},
};
}  // namespace

const CodeTypeInfo* FindCodeType(int32_t type) {
  if (type < ctShiftJIS || type > ctMS932) return nullptr;
  return &kCodeTypes[type];
}

std::size_t MaxUtf16Units(const CodeTypeInfo& code, std::size_t srcBytes) {
  // No byte code decodes to more units than it has bytes; a supplementary
  // character in UCS-4 takes a surrogate pair; dangling bytes of an incomplete
  // last unit become one U+FFFD.
  const std::size_t units = static_cast<std::size_t>(code.unitBytes);
  const std::size_t perUnit = units == 4 ? 2 : 1;
  return srcBytes / units * perUnit + (srcBytes % units != 0 ? 1 : 0);
}

}  // namespace zcc
