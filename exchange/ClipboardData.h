#pragma once
// The "ClipboardData" tree that the three private clipboard formats carry:
// its header, how a writer turns it into a block and how a reader accepts a
// block. Any program can put these formats on the clipboard, so a block
// read is outside input.
#include <cstddef>
#include <functional>
#include <memory>

#include "clipbrd/GlobalBlock.h"

namespace zx {
class CXmlElement;
}
class TZelPropertyDataList;

namespace TUML {

class CUmlData;

// The header constants: the application type and the three data types.
extern const wchar_t kCBApplicationType[];
extern const wchar_t kCBDataTypeUmlTypeList[];
extern const wchar_t kCBDataTypeUmlObjList[];
extern const wchar_t kCBDataTypeUmlClassModelList[];
// "UmlObjList" is at version 102, the other two at 100.
inline constexpr int kCBVersionUmlObjList = 102;
inline constexpr int kCBVersionOther = 100;

// The largest block either side handles: 64 MiB, 32 Mi UTF-16 units. A
// reader refuses a larger one before it looks inside; a writer does not
// make one.
inline constexpr std::size_t kMaxClipboardDataBytes = std::size_t{64} << 20;

// The text every refusal of a payload throws as std::runtime_error.
extern const char kCBDataRefused[];

// A new root "ClipboardData" with Version, ApplicationType and DataType in
// this order and one empty child named like the data type.
std::unique_ptr<zx::CXmlElement> NewClipboardData(int version, const wchar_t* dataType);

// The root's XML text, without a declaration, as a UTF-16 block; false,
// block untouched and the reason logged under function, when it is larger
// than kMaxClipboardDataBytes or cannot be allocated.
bool MakeClipboardDataBlock(const zx::CXmlElement& root, Clipbrd::HGLOBAL& block, const char* function);
// The same text for a root as NewClipboardData made it, the children of
// its child written one by one as writeItems hands them to its sink
// instead of copied into the tree first: an item may be let go once it is
// written. False, block untouched, also when writeItems answers false.
using TClipboardItemSink = std::function<void(const zx::CXmlElement&)>;
bool MakeClipboardDataBlock(const zx::CXmlElement& root,
                            const std::function<bool(const TClipboardItemSink&)>& writeItems,
                            Clipbrd::HGLOBAL& block, const char* function);

// The block read by the acceptance rules: at most kMaxClipboardDataBytes,
// UTF-16 up to its first zero unit, parsed as an XML fragment (every parse
// error logged, the last first, also on success), line ends made "\r\n",
// the root "ClipboardData" with ApplicationType "Brantis". Every refusal is
// logged and thrown as std::runtime_error kCBDataRefused. The data type and
// version are the target's to check.
std::unique_ptr<zx::CXmlElement> ReadClipboardData(const Clipbrd::TGlobalBlock& block);

// The block that the clipboard holds under the format, read as above; null
// when it holds none.
std::unique_ptr<zx::CXmlElement> ReadClipboardFormat(unsigned int format);

// A target's header check, in this order: "DataType" (compared as narrow
// text), "Version" (read as an integer), the child named like the data
// type, which is answered. Each failure is logged under function and thrown
// as kCBDataRefused.
const zx::CXmlElement& CheckClipboardDataHeader(const zx::CXmlElement& root, const wchar_t* dataType, int version,
                                                const char* function);
zx::CXmlElement& CheckClipboardDataHeader(zx::CXmlElement& root, const wchar_t* dataType, int version,
                                          const char* function);

// Calls visit with each "GeneralPropertyData" child of the list, in
// document order, and the object data restored from a copy of it; an
// element that does not restore is logged under function and refused.
void VisitClipboardObjects(const zx::CXmlElement& list, const char* function,
                           const std::function<void(const zx::CXmlElement&, CUmlData&)>& visit);
// The same for a reader that needs only each object's list: the elements
// are taken out of the list and restored themselves instead of copies (the
// list is left without them, also when one refuses).
void TakeClipboardObjects(zx::CXmlElement& list, const char* function,
                          const std::function<void(const TZelPropertyDataList&)>& visit);

// Logs the text under function and throws kCBDataRefused.
[[noreturn]] void RefuseClipboardData(const char* file, int line, const char* function, const char* text);

}  // namespace TUML
