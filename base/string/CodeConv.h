#pragma once
#include <climits>
#include <cstddef>
#include <string>
#include <type_traits>

#include "base/string/ZelStrBase.h"
#include "platform/cclib/ZelmoCCLIB.h"

namespace zelstr {

// Converts srcBytes bytes of code srcType into code dstType (zcc::eCodeType)
// through the code-conversion library; false when it cannot.
bool ConvertCode(const void* src, std::size_t srcBytes, zcc::eCodeType srcType,
                 zcc::eCodeType dstType, std::string& out);

// Code page 932 and Unicode agree on every unit below 0x80, each a character
// alone: a text of only those (most names and values are) is copied unit by
// unit into out, without the converter. False, out untouched, for any other
// text; out must be empty.
template <class TFrom, class TTo>
bool CopyIfAscii(const TFrom* text, std::size_t length, CZelStrBase<TTo>& out) {
  if (length > static_cast<std::size_t>(INT_MAX)) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (static_cast<std::make_unsigned_t<TFrom>>(text[i]) >= 0x80) return false;
  if (length == 0) return true;
  out.SetLength(static_cast<int>(length));
  TTo* units = out.GetBuffer();
  for (std::size_t i = 0; i < length; ++i) units[i] = static_cast<TTo>(text[i]);
  return true;
}

}  // namespace zelstr
