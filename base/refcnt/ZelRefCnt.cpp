#include "base/refcnt/ZelRefCnt.h"

#include "base/string/ZelStr.h"

// The base library's own instance, shared by the other libraries.
template class zel::CZelRefCnt<zelstr::CZelStr*>;
