/*
 * Asks the converter for a buffer size, converts into a buffer of that size and trims it to the
 * bytes written. out is emptied first and filled only on success, so a failure leaves it empty.
 */
#include "base/string/CodeConv.h"

namespace zelstr {

bool ConvertCode(const void* src, std::size_t srcBytes, zcc::eCodeType srcType,
                 zcc::eCodeType dstType, std::string& out) {
  out.clear();
  if (srcBytes == 0) return true;
  std::size_t size = 0;
  if (!GetBufSizeByByte(&size, srcBytes, srcType, dstType)) return false;
  std::string buffer(size, '\0');
  std::size_t written = size;
  if (!ConvertTo(src, srcBytes, srcType, &buffer[0], &written, dstType) || written > size) return false;
  buffer.resize(written);
  out.swap(buffer);
  return true;
}

}  // namespace zelstr
