/*
 * Defines the virtual destructor, so items can be deleted as CSerializeIF.
 */
#include "base/refcnt/SerializeIF.h"

zel::CSerializeIF::~CSerializeIF() = default;
