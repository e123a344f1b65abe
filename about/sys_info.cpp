#include "about/sys_info.h"

#include <algorithm>
#include <array>

namespace sysinfo {

namespace {

// Closes the key when the read ends, also when a platform call throws on the way.
class OpenKey {
public:
    OpenKey(Platform& platform, KeyHandle key) : platform_(platform), key_(key) {}
    ~OpenKey() {
        try {
            platform_.closeKey(key_);
        } catch (...) {
            // The value has been read or not; a key that fails to close changes neither.
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    Platform& platform_;
    KeyHandle key_;
};

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

bool readValue(Platform& platform, RootKey root, const std::string& keyName,
               const std::string& valueName, std::string& text) {
    KeyHandle key{};
    // Reading needs no more than the right to query; asking for write rights under
    // HKEY_LOCAL_MACHINE is refused to ordinary users.
    if (platform.openKey(root, keyName, kKeyQueryValue, key) != kSuccess) {
        return false;
    }
    const OpenKey closeOnReturn(platform, key);

    std::array<unsigned char, kValueBufferSize> data{};
    std::uint32_t type = 0;
    std::uint32_t length = data.size();
    if (platform.queryValue(key, valueName, type, data, length) != kSuccess) {
        return false;
    }
    length = std::min<std::uint32_t>(length, data.size());

    if (type == kRegSz) {
        if (length > 0 && data[length - 1] == 0) {
            --length;
        }
        text.assign(reinterpret_cast<const char*>(data.data()), length);
    } else if (type == kRegDword) {
        text = std::to_string(littleEndian32(data.data()));
    }
    return true;
}

}  // namespace

bool GetKeyValue(Platform& platform, RootKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    if (readValue(platform, KeyRoot, KeyName, SubKeyRef, KeyVal)) {
        return true;
    }
    KeyVal.clear();
    return false;
}

void StartSysInfo(Platform& platform, const TellUser& tellUser) {
    try {
        std::string program;
        if (GetKeyValue(platform, RootKey::LocalMachine, kLookup1Key, kLookup1Value, program)) {
            // Found counts even if it cannot start: the second entry is then not tried.
            if (platform.startProgram(program)) {
                return;
            }
        } else {
            std::string folder;
            if (GetKeyValue(platform, RootKey::LocalMachine, kLookup2Key, kLookup2Value, folder)) {
                program = folder + kProgramFile;
                if (platform.fileExists(program) && platform.startProgram(program)) {
                    return;
                }
            }
        }
    } catch (...) {
        // Whatever went wrong, the user is told the same thing below.
    }
    tellUser(kProgramTitle, kUnavailableText);
}

}  // namespace sysinfo
