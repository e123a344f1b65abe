/*
 * Carries out the launcher's registry, file and process steps through the ANSI Win32 calls, so
 * that paths read from the registry go back to the system as the same bytes. A key opened here
 * travels through the launcher as a plain integer and is cast back to an HKEY to query or close
 * it. Registry status codes pass through unchanged, while the file and start calls reduce their
 * outcome to true or false.
 */
#ifndef NOMINMAX
#define NOMINMAX  // keeps std::min usable
#endif
#include <windows.h>

#include <algorithm>
#include <string>

#include "about/system_platforms.h"

namespace sysinfo {

namespace {

HKEY rootHandle(RootKey root) {
    switch (root) {
        case RootKey::LocalMachine:
            return HKEY_LOCAL_MACHINE;
    }
    return nullptr;
}

}  // namespace

Status WindowsPlatform::openKey(RootKey root, const std::string& path, std::uint32_t access,
                                KeyHandle& key) {
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(rootHandle(root), path.c_str(), 0, access, &opened);
    // On failure `key` keeps its old value, so only a successful open may be followed by a close.
    if (result == ERROR_SUCCESS) {
        key = reinterpret_cast<KeyHandle>(opened);
    }
    return result;
}

Status WindowsPlatform::queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                                   std::span<unsigned char> data, std::uint32_t& length) {
    DWORD valueType = 0;
    // The smaller size limits the write: a `length` of 4096 with a 1024-byte span asks for 1024.
    DWORD dataLength = static_cast<DWORD>(std::min<std::size_t>(length, data.size()));
    const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr,
                                         &valueType, data.data(), &dataLength);
    type = valueType;
    // After ERROR_MORE_DATA this is the size the value needs, which is more than the buffer holds.
    length = dataLength;
    return result;
}

void WindowsPlatform::closeKey(KeyHandle key) {
    RegCloseKey(reinterpret_cast<HKEY>(key));
}

bool WindowsPlatform::fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WindowsPlatform::startProgram(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::string commandLine = '"' + path + '"';  // CreateProcessA may write into it
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without this flag Windows ignores wShowWindow.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    // The tool runs on its own; keeping its handles would only leak them.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace sysinfo
