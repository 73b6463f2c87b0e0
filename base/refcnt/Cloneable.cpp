/*
 * Defines the virtual destructor, through which owners can delete a CCloneable pointer.
 */
#include "base/refcnt/Cloneable.h"

zel::CCloneable::~CCloneable() = default;
