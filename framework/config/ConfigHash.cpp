/*
 * Gives the hash constant its value from a build-time macro.
 */
#include "framework/config/ConfigHash.h"

#include "framework/config/ConfigHashValue.h"

namespace framework {

const std::string ConfigHash::HashValue = AIRTIME_CONFIG_HASH;

}  // namespace framework
