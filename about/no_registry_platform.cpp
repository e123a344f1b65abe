#include <filesystem>

#include "about/system_platforms.h"

namespace sysinfo {

Status NoRegistryPlatform::openKey(RootKey, const std::string&, std::uint32_t, KeyHandle&) {
    return kErrorFileNotFound;
}

Status NoRegistryPlatform::queryValue(KeyHandle, const std::string&, std::uint32_t&,
                                      std::span<unsigned char>, std::uint32_t&) {
    return kErrorFileNotFound;
}

void NoRegistryPlatform::closeKey(KeyHandle) {}

bool NoRegistryPlatform::fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// No key is ever found, so nothing names a program to start.
bool NoRegistryPlatform::startProgram(const std::string&) {
    return false;
}

}  // namespace sysinfo
