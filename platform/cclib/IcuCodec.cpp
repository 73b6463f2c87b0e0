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

bool DecodeToUtf16(const CodeTypeInfo& code, const char* src, std::size_t srcBytes,
                   std::u16string& text) {
  text.clear();
  if (srcBytes == 0) return true;
  icu::LocalUConverterPointer converter = OpenConverter(code);
  if (converter.isNull()) return false;
  text.resize(MaxUtf16Units(code, srcBytes));
  UChar* target = text.data();
  UErrorCode err = U_ZERO_ERROR;
  ucnv_toUnicode(converter.getAlias(), &target, target + text.size(), &src, src + srcBytes,
                 nullptr, true, &err);
  if (U_FAILURE(err)) return false;
  text.resize(target - text.data());
  // A byte-order mark says how to read the bytes; it is no part of the text.
  if (!text.empty() && text.front() == 0xFEFF) text.erase(0, 1);
  if (code.windows932) std::transform(text.begin(), text.end(), text.begin(), FromIbmControl);
  return true;
}

bool EncodeFromUtf16(const CodeTypeInfo& code, std::u16string text, char* dst,
                     std::size_t dstCapacity, std::size_t& written) {
  icu::LocalUConverterPointer converter = OpenConverter(code);
  if (converter.isNull()) return false;
  if (code.windows932) std::transform(text.begin(), text.end(), text.begin(), ToIbmControl);
  // ICU refuses a target longer than 2 GiB; no conversion needs one.
  const std::size_t capacity = std::min<std::size_t>(dstCapacity, INT32_MAX);
  char* target = dst;
  const UChar* source = text.data();
  UErrorCode err = U_ZERO_ERROR;
  ucnv_fromUnicode(converter.getAlias(), &target, dst + capacity, &source,
                   source + text.size(), nullptr, true, &err);
  if (U_FAILURE(err)) return false;
  written = static_cast<std::size_t>(target - dst);
  return true;
}

}  // namespace zcc
