#include "platform/cclib/IcuCodec.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <cstdint>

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

}  // namespace

bool Convert(const CodeTypeInfo& from, const CodeTypeInfo& to, const char* src, std::size_t srcBytes, char* dst,
             std::size_t dstCapacity, std::size_t& written) {
  written = 0;
  if (srcBytes == 0) return true;
  icu::LocalUConverterPointer decoder = OpenConverter(from);
  icu::LocalUConverterPointer encoder = OpenConverter(to);
  if (decoder.isNull() || encoder.isNull()) return false;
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
    UErrorCode err = U_ZERO_ERROR;
    ucnv_toUnicode(decoder.getAlias(), &decoded, block + sizeof block / sizeof block[0], &source, sourceEnd,
                   nullptr, true, &err);
    const bool more = err == U_BUFFER_OVERFLOW_ERROR;
    if (more) err = U_ZERO_ERROR;
    if (U_FAILURE(err)) return false;
    const UChar* piece = block;
    if (first && decoded != block) {
      // A byte-order mark says how to read the bytes; it is no part of the text.
      if (block[0] == 0xFEFF) ++piece;
      first = false;
    }
    for (UChar* c = block; c != decoded; ++c) {
      if (from.windows932) *c = FromIbmControl(*c);
      if (to.windows932) *c = ToIbmControl(*c);
    }
    ucnv_fromUnicode(encoder.getAlias(), &target, targetEnd, &piece, decoded, nullptr, !more, &err);
    if (U_FAILURE(err)) return false;
    if (!more) break;
  }
  written = static_cast<std::size_t>(target - dst);
  return true;
}

}  // namespace zcc
