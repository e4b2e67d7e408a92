#include "tests/support/TestServices.h"

namespace testsupport {

void installTestServices(const std::string&, const std::string&) {}
void uninstallTestServices() {}

}  // namespace testsupport
