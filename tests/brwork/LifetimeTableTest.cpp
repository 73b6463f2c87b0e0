// The lifetime table's one test for this program; its cases are
// instantiated beside the windows they build.
#include "tests/support/LifetimeTable.h"

namespace testsupport {

TEST_P(Lifetime, EndsAsTheVclDoes) { RunLifetimeCase(GetParam()); }

}  // namespace testsupport
