// The lifetime test that the tables of this program's windows instantiate.
#include "tests/support/LifetimeTable.h"

namespace testsupport {
ZEL_LIFETIME_TEST
}  // namespace testsupport
