/*
 * Picks the platform when the program is compiled, so the choice costs nothing at run time.
 */
#include "about/system_platforms.h"

namespace sysinfo {

std::unique_ptr<Platform> makeSystemPlatform() {
#ifdef _WIN32
    return std::make_unique<WindowsPlatform>();
#else
    return std::make_unique<NoRegistryPlatform>();
#endif
}

}  // namespace sysinfo
