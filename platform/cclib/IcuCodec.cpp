#include "platform/cclib/IcuCodec.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/cclib/CodeTypeInfo.h"

namespace zcc {

namespace {

// ICU's own substitution gives U+001A for some single bad bytes, a control
// code that no XML text may hold; U+FFFD keeps the damage visible and legal.
void SubstituteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*,
                                    int32_t, UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone
  static const UChar kReplacement = 0xFFFD;
  *err = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

// The JIS form of a character whose code page 932 form is another code
// point: Windows writes the one as the other, and Japanese input methods on
// Linux type the JIS forms (a wave dash, a minus sign).
UChar WindowsForm(UChar32 c) {
  switch (c) {
    case 0x301C: return 0xFF5E;  // wave dash
    case 0x2016: return 0x2225;  // double vertical line
    case 0x2212: return 0xFF0D;  // minus sign
    case 0x00A2: return 0xFFE0;  // cent sign
    case 0x00A3: return 0xFFE1;  // pound sign
    case 0x00AC: return 0xFFE2;  // not sign
    case 0x2014: return 0x2015;  // em dash
    case 0x00A5: return 0x005C;  // yen sign
    case 0x203E: return 0x007E;  // overline
    default: return 0;
  }
}

// A character without a form in the code fails the conversion rather than
// turning silently into a substitute, unless it has a Windows form or is an
// invisible default-ignorable character.
void TryWindowsForm(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                    UChar32 codePoint, UConverterCallbackReason reason, UErrorCode* err) {
  if (reason != UCNV_UNASSIGNED) return;  // a lone surrogate keeps its error
  if (const UChar form = WindowsForm(codePoint)) {
    // The Windows forms are never keys of WindowsForm, so this cannot recurse.
    const UChar* source = &form;
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteUChars(args, &source, source + 1, 0, err);
  } else if (u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
    *err = U_ZERO_ERROR;
  }
}

// ICU's code page 932 table comes from IBM's, which exchanges the control
// codes 1A, 1C and 7F; Windows keeps them as they are.
UChar FromIbmControl(UChar c) {
  switch (c) {
    case 0x1C: return 0x1A;
    case 0x7F: return 0x1C;
    case 0x1A: return 0x7F;
    default: return c;
  }
}

UChar ToIbmControl(UChar c) {
  switch (c) {
    case 0x1A: return 0x1C;
    case 0x1C: return 0x7F;
    case 0x7F: return 0x1A;
    default: return c;
  }
}

icu::LocalUConverterPointer OpenConverter(const CodeTypeInfo& code) {
  UErrorCode err = U_ZERO_ERROR;
  icu::LocalUConverterPointer converter(ucnv_open(code.icuName, &err));
  if (U_FAILURE(err)) return icu::LocalUConverterPointer();
  ucnv_setToUCallBack(converter.getAlias(), SubstituteReplacementCharacter, nullptr, nullptr,
                      nullptr, &err);
  ucnv_setFromUCallBack(converter.getAlias(), TryWindowsForm, nullptr, nullptr, nullptr, &err);
  if (U_FAILURE(err)) return icu::LocalUConverterPointer();
  return converter;
}

// Opening a converter costs more than converting a short text, and strings
// are converted a few names at a time: each thread keeps one converter per
// code and direction, reset before every use.
UConverter* CachedConverter(const CodeTypeInfo& code, bool decoding) {
  struct CEntry {
    const char* icuName;
    icu::LocalUConverterPointer converter;
  };
  thread_local std::vector<CEntry> entries[2];
  std::vector<CEntry>& list = entries[decoding ? 1 : 0];
  UConverter* converter = nullptr;
  for (CEntry& entry : list)
    if (entry.icuName == code.icuName) converter = entry.converter.getAlias();
  if (!converter) {
    icu::LocalUConverterPointer opened = OpenConverter(code);
    if (opened.isNull()) return nullptr;
    converter = opened.getAlias();
    list.push_back(CEntry{code.icuName, std::move(opened)});
  }
  if (decoding)
    ucnv_resetToUnicode(converter);
  else
    ucnv_resetFromUnicode(converter);
  return converter;
}

bool IsHighSurrogate(UChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(UChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// UTF-16 units to UTF-32LE, as ICU's encoder writes them but without its
// per-character dispatch: the file reader turns every text into this form.
// A lone surrogate fails, as it does there; a high surrogate at the end of a
// piece waits in pending for the next one (last: no piece follows).
bool EncodeUtf32(const UChar* piece, const UChar* end, char*& target, const char* targetEnd, UChar& pending,
                 bool last) {
  // The loop works on local copies: its stores through a char pointer would
  // otherwise make the compiler reload both for every character.
  char* out = target;
  UChar held = pending;
  bool ok = true;
  for (; piece != end; ++piece) {
    const UChar c = *piece;
    uint32_t codePoint = c;
    if (held) {
      if (!IsLowSurrogate(c)) {
        ok = false;
        break;
      }
      codePoint = 0x10000 + ((static_cast<uint32_t>(held) - 0xD800) << 10) + (c - 0xDC00);
      held = 0;
    } else if (IsHighSurrogate(c)) {
      held = c;
      continue;
    } else if (IsLowSurrogate(c)) {
      ok = false;
      break;
    }
    if (targetEnd - out < 4) {
      ok = false;
      break;
    }
    const char bytes[4] = {static_cast<char>(codePoint), static_cast<char>(codePoint >> 8),
                           static_cast<char>(codePoint >> 16), static_cast<char>(codePoint >> 24)};
    std::memcpy(out, bytes, 4);
    out += 4;
  }
  target = out;
  pending = held;
  return ok && !(last && held);
}

// UTF-32LE bytes to UTF-16 units, as ICU's decoder gives them: a unit that
// is no character (a surrogate, beyond U+10FFFF) and dangling last bytes
// each read as U+FFFD. Stops while target has room for a pair; true when
// source is left for another piece. Every text written goes this way.
bool DecodeUtf32(const char*& source, const char* sourceEnd, UChar*& target, const UChar* targetEnd) {
  while (source != sourceEnd) {
    if (targetEnd - target < 2) return true;
    if (sourceEnd - source < 4) {
      *target++ = 0xFFFD;
      source = sourceEnd;
      break;
    }
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(source);
    const uint32_t codePoint = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    source += 4;
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      *target++ = 0xFFFD;
    } else if (codePoint >= 0x10000) {
      *target++ = static_cast<UChar>(0xD800 + ((codePoint - 0x10000) >> 10));
      *target++ = static_cast<UChar>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
      *target++ = static_cast<UChar>(codePoint);
    }
  }
  return false;
}

}  // namespace

bool Convert(const CodeTypeInfo& from, const CodeTypeInfo& to, const char* src, std::size_t srcBytes, char* dst,
             std::size_t dstCapacity, std::size_t& written) {
  written = 0;
  if (srcBytes == 0) return true;
  // UCS-4 is the only code of four-byte units.
  const bool fromUtf32 = from.unitBytes == 4;
  const bool toUtf32 = to.unitBytes == 4;
  UConverter* const decoder = fromUtf32 ? nullptr : CachedConverter(from, true);
  UConverter* const encoder = toUtf32 ? nullptr : CachedConverter(to, false);
  if ((!fromUtf32 && !decoder) || (!toUtf32 && !encoder)) return false;
  UChar pending = 0;
  // ICU refuses a target longer than 2 GiB; no conversion needs one.
  char* target = dst;
  char* const targetEnd = dst + std::min<std::size_t>(dstCapacity, INT32_MAX);
  const char* source = src;
  const char* const sourceEnd = src + srcBytes;
  // The text passes through this block a piece at a time, so that no copy
  // of the whole text is made in between.
  UChar block[16384];
  bool first = true;
  for (;;) {
    UChar* decoded = block;
    UChar* const blockEnd = block + sizeof block / sizeof block[0];
    UErrorCode err = U_ZERO_ERROR;
    bool more;
    if (fromUtf32) {
      more = DecodeUtf32(source, sourceEnd, decoded, blockEnd);
    } else {
      ucnv_toUnicode(decoder, &decoded, blockEnd, &source, sourceEnd, nullptr, true, &err);
      more = err == U_BUFFER_OVERFLOW_ERROR;
      if (more) err = U_ZERO_ERROR;
      if (U_FAILURE(err)) return false;
    }
    const UChar* piece = block;
    if (first && decoded != block) {
      // A byte-order mark says how to read the bytes; it is no part of the text.
      if (block[0] == 0xFEFF) ++piece;
      first = false;
    }
    const bool fromWindows = from.windows932, toWindows = to.windows932;
    if (fromWindows || toWindows) {
      for (UChar* c = block; c != decoded; ++c) {
        if (*c >= 0x80) continue;
        if (fromWindows) *c = FromIbmControl(*c);
        if (toWindows) *c = ToIbmControl(*c);
      }
    }
    if (toUtf32) {
      if (!EncodeUtf32(piece, decoded, target, targetEnd, pending, !more)) return false;
    } else {
      ucnv_fromUnicode(encoder, &target, targetEnd, &piece, decoded, nullptr, !more, &err);
      if (U_FAILURE(err)) return false;
    }
    if (!more) break;
  }
  written = static_cast<std::size_t>(target - dst);
  return true;
}

}  // namespace zcc
