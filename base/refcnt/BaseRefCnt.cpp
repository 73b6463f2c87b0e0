/*
 * Defines the destructor out of line; noexcept(false) lets derived destructors throw.
 */
#include "base/refcnt/BaseRefCnt.h"

CBaseRefCnt::~CBaseRefCnt() noexcept(false) = default;
