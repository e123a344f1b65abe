#pragma once
// Finds the system-information tool through two registry entries and starts it, or tells the
// user it is unavailable. The steps are written once against Platform, so the same code runs on
// Windows against the real registry and elsewhere against a stand-in that has none.
//
// Texts read from the registry stay bytes in the system's ANSI code page from the query to the
// program start; only the message text and caption are UTF-8.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace sysinfo {

using KeyHandle = std::uintptr_t;  // an opened key, numbered by the platform
using Status = long;               // 0 is success, anything else a Win32 error code

enum class RootKey : std::uint32_t { LocalMachine = 0x80000002 };

inline constexpr Status kSuccess = 0;
inline constexpr Status kErrorFileNotFound = 2;
inline constexpr Status kErrorMoreData = 234;
inline constexpr std::uint32_t kKeyQueryValue = 0x0001;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::size_t kValueBufferSize = 1024;

inline constexpr char kLookup1Key[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kLookup1Value[] = "PATH";
inline constexpr char kLookup2Key[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kLookup2Value[] = "MSINFO";
inline constexpr char kProgramFile[] = "\\MSINFO32.EXE";

inline constexpr char kProgramTitle[] = "计算程序";
inline constexpr char kUnavailableText[] = "此时系统信息不可用";

// What the launcher needs from the operating system. The registry calls answer as their
// advapi32 namesakes do; any of the calls may also throw, which the launcher treats as a failure.
// Telling the user is not the system's part: the caller passes it to StartSysInfo.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Status openKey(RootKey root, const std::string& path, std::uint32_t access,
                           KeyHandle& key) = 0;
    // On entry `length` is the size of `data`; on success it holds the length of the value's
    // data, and `type` its registry type. Data that do not fit give kErrorMoreData.
    virtual Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                              std::span<unsigned char> data, std::uint32_t& length) = 0;
    virtual void closeKey(KeyHandle key) = 0;

    // True for an existing ordinary file, false for a folder or nothing.
    virtual bool fileExists(const std::string& path) = 0;
    // Starts the program stored at `path` without waiting for it; false if it cannot start.
    virtual bool startProgram(const std::string& path) = 0;
};

// Shows the user a message, in the program a modal box with a single OK button; returns once it
// has been read.
using TellUser = std::function<void(const std::string& caption, const std::string& text)>;

// Reads one value as text into KeyVal: a string without its terminating NUL, a 32-bit number in
// unsigned decimal, any other type leaves KeyVal as passed. False, with KeyVal empty, when the
// key cannot be opened or the value cannot be read whole into 1024 bytes. Closes what it opened.
bool GetKeyValue(Platform& platform, RootKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Starts the program named by lookup 1, else MSINFO32.EXE in the folder named by lookup 2;
// tells the user kUnavailableText when neither can start or anything on the way fails.
void StartSysInfo(Platform& platform, const TellUser& tellUser);

}  // namespace sysinfo
