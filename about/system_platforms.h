#pragma once
// The operating system's side of the launcher.

#include <memory>
#include <string>

#include "about/sys_info.h"

namespace sysinfo {

#ifdef _WIN32
// The registry of advapi32, the file system and CreateProcess.
class WindowsPlatform final : public Platform {
public:
    Status openKey(RootKey root, const std::string& path, std::uint32_t access,
                   KeyHandle& key) override;
    Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                      std::span<unsigned char> data, std::uint32_t& length) override;
    void closeKey(KeyHandle key) override;
    bool fileExists(const std::string& path) override;
    // Runs exactly the file at `path`: it is passed as the program to run, never split at
    // blanks or searched for, and the command line holds only the path in quotes.
    bool startProgram(const std::string& path) override;
};
#endif

// For systems without a registry: every key is missing, so the launcher ends in its message.
class NoRegistryPlatform final : public Platform {
public:
    Status openKey(RootKey root, const std::string& path, std::uint32_t access,
                   KeyHandle& key) override;
    Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                      std::span<unsigned char> data, std::uint32_t& length) override;
    void closeKey(KeyHandle key) override;
    bool fileExists(const std::string& path) override;
    bool startProgram(const std::string& path) override;
};

// The platform of the system the program runs on: the registry on Windows, elsewhere none.
std::unique_ptr<Platform> makeSystemPlatform();

}  // namespace sysinfo
