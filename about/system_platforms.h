#pragma once
// The operating system's side of the launcher. The message box comes from the caller, so the
// program shows it with its window toolkit and a console test can record it instead.

#include <functional>
#include <string>

#include "about/sys_info.h"

namespace sysinfo {

using MessageBoxFunction = std::function<void(const std::string& caption, const std::string& text)>;

#ifdef _WIN32
// The registry of advapi32, the file system and CreateProcess.
class WindowsPlatform final : public Platform {
public:
    explicit WindowsPlatform(MessageBoxFunction showMessage);

    Status openKey(RootKey root, const std::string& path, std::uint32_t access,
                   KeyHandle& key) override;
    Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                      std::span<unsigned char> data, std::uint32_t& length) override;
    void closeKey(KeyHandle key) override;
    bool fileExists(const std::string& path) override;
    // Runs exactly the file at `path`: it is passed as the program to run, never split at
    // blanks or searched for, and the command line holds only the path in quotes.
    bool startProgram(const std::string& path) override;
    void showMessage(const std::string& caption, const std::string& text) override;

private:
    MessageBoxFunction showMessage_;
};
#endif

// For systems without a registry: every key is missing, so the launcher ends in its message.
class NoRegistryPlatform final : public Platform {
public:
    explicit NoRegistryPlatform(MessageBoxFunction showMessage);

    Status openKey(RootKey root, const std::string& path, std::uint32_t access,
                   KeyHandle& key) override;
    Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                      std::span<unsigned char> data, std::uint32_t& length) override;
    void closeKey(KeyHandle key) override;
    bool fileExists(const std::string& path) override;
    bool startProgram(const std::string& path) override;
    void showMessage(const std::string& caption, const std::string& text) override;

private:
    MessageBoxFunction showMessage_;
};

}  // namespace sysinfo
