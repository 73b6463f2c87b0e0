#pragma once
#include <memory>
#include <vector>

namespace Clipbrd {

// Windows' movable global memory as the clipboard takes it: bytes that
// their maker fills and then hands over. Once set, the clipboard owns them;
// what a reader gets is a copy of its own.
using TGlobalBlock = std::vector<unsigned char>;
using HGLOBAL = std::unique_ptr<TGlobalBlock>;

}  // namespace Clipbrd
