#pragma once
#include <cstdint>
#include <vector>

#include "system/AnsiString.h"

namespace Sysutils {

// One argument of Format.
class TVarRec {
 public:
  enum TKind { vtInteger, vtInt64, vtExtended, vtString, vtPointer, vtChar };
  TVarRec(int value) : m_Kind(vtInteger), m_Int(value) {}
  TVarRec(unsigned value) : m_Kind(vtInt64), m_Int(value) {}
  TVarRec(long value) : m_Kind(vtInt64), m_Int(value) {}
  TVarRec(long long value) : m_Kind(vtInt64), m_Int(value) {}
  TVarRec(unsigned long value) : m_Kind(vtInt64), m_Int(static_cast<std::int64_t>(value)) {}
  TVarRec(double value) : m_Kind(vtExtended), m_Double(value) {}
  TVarRec(char value) : m_Kind(vtChar), m_String(&value, 1) {}
  TVarRec(const char* value) : m_Kind(vtString), m_String(value) {}
  TVarRec(const AnsiString& value) : m_Kind(vtString), m_String(value) {}
  TVarRec(const void* value) : m_Kind(vtPointer), m_Pointer(value) {}

  TKind Kind() const { return m_Kind; }
  std::int64_t Int() const { return m_Int; }
  double Double() const { return m_Double; }
  const AnsiString& String() const { return m_String; }
  const void* Pointer() const { return m_Pointer; }

 private:
  TKind m_Kind;
  std::int64_t m_Int = 0;
  double m_Double = 0.0;
  AnsiString m_String;
  const void* m_Pointer = nullptr;
};

// The VCL's Format: "%" [index ":"] ["-"] [width] ["." precision] type, with
// the types d, u, x, e, f, g, n, p and s, "*" taking a width or precision
// from the arguments and "%%" for "%". A directive that does not suit its
// argument, or lacks one, throws EConvertError.
AnsiString FormatArgs(const AnsiString& format, const std::vector<TVarRec>& args);
template <class... Args>
AnsiString Format(const AnsiString& format, const Args&... args) {
  return FormatArgs(format, std::vector<TVarRec>{TVarRec(args)...});
}

}  // namespace Sysutils

using Sysutils::Format;
using Sysutils::TVarRec;
