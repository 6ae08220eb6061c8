/*
 * Keeps one shared journal and one live count in function-local statics for the tests.
 */
#include "tests/framework/core/TestServices.h"

namespace framework::core_test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

int& LiveServices() {
    static int live = 0;
    return live;
}

}  // namespace framework::core_test
