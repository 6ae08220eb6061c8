/*
 * Creates the shared generator on first use, seeded once from std::random_device.
 */
#include "framework/utility/ExtensionMethods.h"

namespace framework::ExtensionMethods {

std::mt19937& DefaultRandom() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

}  // namespace framework::ExtensionMethods
