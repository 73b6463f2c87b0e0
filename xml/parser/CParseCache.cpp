#include "xml/parser/CParseCache.h"

namespace zx {

// Function-local statics: made on first call, destroyed when the library
// is unloaded.

CParseCache<zelstr::CZelStrW>& ElementNameCache() {
  static CParseCache<zelstr::CZelStrW> cache(200, 1024);
  return cache;
}

CParseCache<zelstr::CZelStrW>& AttributeNameCache() {
  static CParseCache<zelstr::CZelStrW> cache(250, 1024);
  return cache;
}

CParseCache<zelstr::CZelStrW>& NameCache() {
  static CParseCache<zelstr::CZelStrW> cache(200);
  return cache;
}

CParseCache<zelstr::CZelStrW>& AttributeValueCache() {
  static CParseCache<zelstr::CZelStrW> cache(350);
  return cache;
}

}  // namespace zx
