/*
 * Exposes the ICU conversion as C functions that take code types as plain integers and look each
 * one up in a table entry. A caller first asks for a buffer size, then converts into a buffer of
 * that size.
 */
#include "platform/cclib/ZelmoCCLIB.h"

#include "platform/cclib/CodeTypeInfo.h"
#include "platform/cclib/IcuCodec.h"

using zcc::CodeTypeInfo;
using zcc::FindCodeType;

bool GetBufSizeByByte(std::size_t* outBytes, std::size_t srcBytes, int32_t srcType,
                      int32_t dstType) {
  const CodeTypeInfo* from = FindCodeType(srcType);
  const CodeTypeInfo* to = FindCodeType(dstType);
  // The source limit is tested before the size arithmetic uses srcBytes.
  if (outBytes == nullptr || from == nullptr || to == nullptr || srcBytes > zcc::kMaxSourceBytes)
    return false;
  *outBytes = zcc::MaxUtf16Units(*from, srcBytes) * to->maxBytesPerUnit + to->closingBytes +
              static_cast<std::size_t>(to->unitBytes);
  return true;
}

bool ConvertTo(const void* src, std::size_t srcBytes, int32_t srcType, void* dst,
               std::size_t* dstBytes, int32_t dstType) {
  const CodeTypeInfo* from = FindCodeType(srcType);
  const CodeTypeInfo* to = FindCodeType(dstType);
  if (from == nullptr || to == nullptr || dst == nullptr || dstBytes == nullptr ||
      (src == nullptr && srcBytes != 0) || srcBytes > zcc::kMaxSourceBytes)
    return false;
  // Callers are C code: nothing may leave as an exception.
  try {
    std::size_t written = 0;
    // The capacity goes in by value and the count comes back in a separate variable, so a failed
    // conversion leaves the caller's *dstBytes as it was.
    if (!zcc::Convert(*from, *to, static_cast<const char*>(src), srcBytes, static_cast<char*>(dst), *dstBytes,
                      written))
      return false;
    *dstBytes = written;
    return true;
  } catch (...) {
    return false;
  }
}

int32_t GetTermCharSize(int32_t type) {
  const CodeTypeInfo* code = FindCodeType(type);
  return code != nullptr ? code->unitBytes : 0;
}
