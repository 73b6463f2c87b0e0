#pragma once
#include <cstddef>
#include <string>

#include "platform/cclib/ZelmoCCLIB.h"

namespace zelstr {

// Converts srcBytes bytes of code srcType into code dstType (zcc::eCodeType)
// through the code-conversion library; false when it cannot.
bool ConvertCode(const void* src, std::size_t srcBytes, zcc::eCodeType srcType,
                 zcc::eCodeType dstType, std::string& out);

}  // namespace zelstr
