#pragma once
#include <cstdint>

// File attributes and times in the form the rest of the system reads them.
namespace zelfile {

// Attribute bits, by their Windows values. On this platform: READONLY is a
// file without write permission for its owner; HIDDEN a name starting with a
// dot; DIRECTORY a real folder; REPARSE_POINT a symbolic link (never a
// folder, even when it points to one); NORMAL anything without other bits.
constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x0001;
constexpr std::uint32_t FILE_ATTRIBUTE_HIDDEN = 0x0002;
constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x0010;
constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x0080;
constexpr std::uint32_t FILE_ATTRIBUTE_REPARSE_POINT = 0x0400;
constexpr std::uint32_t INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// A point in time: 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

}  // namespace zelfile
