/*
 * Copies between objects by letting the source do the work: Assign calls the source's AssignTo,
 * whose base version throws EConvertError naming both classes. A null source fails the same way,
 * shown as nil.
 */
#include "classes/TPersistent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "sysutils/SysUtilsNumbers.h"

namespace Classes {
namespace {

// The class name without its namespace, as the VCL's messages show it.
std::string NameOf(const TPersistent* object) {
  if (!object) return "nil";
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(*object).name();
  // The demangled name was allocated with malloc, so it is freed once copied; freeing null is
  // harmless.
  std::free(demangled);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

[[noreturn]] void AssignError(const TPersistent* source, const TPersistent* dest) {
  const std::string text = "Cannot assign a " + NameOf(source) + " to a " + NameOf(dest);
  throw Sysutils::EConvertError(AnsiString(text.c_str()));
}

}  // namespace

void TPersistent::Assign(TPersistent* Source) {
  if (Source)
    Source->AssignTo(this);
  else
    AssignError(nullptr, this);
}

void TPersistent::AssignTo(TPersistent* Dest) { AssignError(this, Dest); }

}  // namespace Classes
