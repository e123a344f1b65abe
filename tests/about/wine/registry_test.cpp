// Runs the launcher's steps against Wine's registry. run_registry_test.sh writes the values with
// `wine reg add` and lays out the programs; this program checks what the steps make of them.
//
//   registry_test values                       reads the values under HKLM\SOFTWARE\PvcalcTest
//   registry_test launch message [lookup1-only] StartSysInfo must end in the message
//   registry_test launch start PATH [lookup1-only]  StartSysInfo must start PATH, and nothing else
//   registry_test unquoted COMMANDLINE         starts COMMANDLINE the old way, for the control
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "about/sys_info.h"
#include "about/system_platforms.h"

namespace {

// Counts failed checks over the whole run; the modes that check turn it into exit status 0 or 1.
int failures = 0;

// Reports and carries on, so one run can show several failures. Callers must still guard an access
// that depends on an earlier check.
void check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

// The real platform, with what the steps asked of it and told the user on record.
class RecordingPlatform final : public sysinfo::Platform {
public:
    sysinfo::Status openKey(sysinfo::RootKey root, const std::string& path, std::uint32_t access,
                            sysinfo::KeyHandle& key) override {
        // Path and mask are recorded before the call, so opens that fail are judged too.
        openedPaths.push_back(path);
        accessMasks.push_back(access);
        const sysinfo::Status status = real_.openKey(root, path, access, key);
        if (status == sysinfo::kSuccess) {
            openKeys.insert(key);
        }
        return status;
    }
    sysinfo::Status queryValue(sysinfo::KeyHandle key, const std::string& valueName,
                               std::uint32_t& type, std::span<unsigned char> data,
                               std::uint32_t& length) override {
        return real_.queryValue(key, valueName, type, data, length);
    }
    void closeKey(sysinfo::KeyHandle key) override {
        // The handle leaves openKeys before the real close, since the system may give the same
        // value to a later open.
        check(openKeys.erase(key) == 1, "closes only keys it opened, each once");
        real_.closeKey(key);
    }
    bool fileExists(const std::string& path) override { return real_.fileExists(path); }
    bool startProgram(const std::string& path) override {
        const bool started = real_.startProgram(path);
        startCalls.emplace_back(path, started);
        return started;
    }
    // What the launcher tells the user, kept in `messages` instead of a message box.
    sysinfo::TellUser tellUser() {
        return [this](const std::string& caption, const std::string& text) {
            messages.emplace_back(caption, text);
        };
    }

    // Judges the records gathered so far, so call it after the steps have run. The mask must equal
    // kKeyQueryValue exactly; a further bit fails the check even if the system granted it.
    void checkKeysHandled(const std::string& what) const {
        check(openKeys.empty(), what + ": every opened key is closed again");
        for (const std::uint32_t mask : accessMasks) {
            check(mask == sysinfo::kKeyQueryValue, what + ": keys are opened to query only");
        }
    }

    std::vector<std::string> openedPaths;
    std::vector<std::uint32_t> accessMasks;
    std::set<sysinfo::KeyHandle> openKeys;
    std::vector<std::pair<std::string, bool>> startCalls;
    std::vector<std::pair<std::string, std::string>> messages;

private:
    sysinfo::WindowsPlatform real_;
};

int checkValues() {
    const std::string key = "SOFTWARE\\PvcalcTest\\Values";
    struct Case {
        const char* what;
        std::string key;
        const char* value;
        std::string passed;  // KeyVal on the way in
        bool found;
        std::string text;
    };
    // The text passed in tells the outcomes apart: "stale" must be replaced on success and emptied
    // on failure, while an expandable string leaves the text alone. Numbers are read low byte
    // first: 01 02 00 00 is 1 + 2 * 256 = 513. The two long strings sit on either side of a
    // 1024-byte buffer: 1023 characters and the NUL fill it, 1024 and the NUL need 1025.
    const Case cases[] = {
        {"string with blanks", key, "Path", "", true,
         "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe"},
        {"empty string, its NUL only", key, "EmptyString", "stale", true, ""},
        {"string with no data bytes", key, "NoData", "stale", true, ""},
        {"DWORD bytes 2C 01 00 00", key, "Dword300", "", true, "300"},
        {"DWORD bytes 01 02 00 00", key, "Dword513", "", true, "513"},
        {"DWORD with the top bit set reads unsigned", key, "DwordTop", "", true, "4294967295"},
        {"expandable string: found, text left as passed", key, "Expand", "as passed", true,
         "as passed"},
        {"1023 characters and their NUL fill the buffer", key, "Fits", "", true,
         std::string(1023, 'x')},
        {"1024 characters and their NUL do not fit", key, "TooLong", "stale", false, ""},
        {"missing value", key, "Absent", "stale", false, ""},
        {"missing key", "SOFTWARE\\PvcalcTest\\Absent", "Path", "stale", false, ""},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so a key left open by one is not charged to the next.
        RecordingPlatform platform;
        std::string text = c.passed;
        const bool found =
            sysinfo::GetKeyValue(platform, sysinfo::RootKey::LocalMachine, c.key, c.value, text);
        check(found == c.found, std::string(c.what) + ": found is " + (found ? "true" : "false"));
        // The whole text is compared; the output is cut to 80 characters to keep the long strings
        // from flooding it.
        check(text == c.text, std::string(c.what) + ": text is \"" + text.substr(0, 80) + "\"");
        platform.checkKeysHandled(c.what);
    }
    return failures == 0 ? 0 : 1;
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, which then fails the comparison in
    // checkLaunch.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The started program writes its marker on its own time.
bool waitForFile(const std::string& path) {
    // 150 waits of 100 ms give the program about 15 seconds. The marker gets its final name by a
    // rename after it is written, so once it exists it is complete.
    for (int tenths = 0; tenths < 150; ++tenths) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return true;
        }
        Sleep(100);
    }
    return false;
}

int checkLaunch(int argc, char** argv) {
    const std::string expectation = argc > 2 ? argv[2] : "";
    const std::string program = expectation == "start" && argc > 3 ? argv[3] : "";
    // main has already matched argv[1], so argc is at least 2 and the last argument exists.
    const std::string last = argv[argc - 1];
    const bool lookup1Only = last == "lookup1-only";

    RecordingPlatform platform;
    sysinfo::StartSysInfo(platform, platform.tellUser());
    platform.checkKeysHandled("launch");

    check(!platform.openedPaths.empty() && platform.openedPaths.front() == sysinfo::kLookup1Key,
          "lookup 1 comes first");
    bool lookup2Tried = false;
    for (const std::string& path : platform.openedPaths) {
        lookup2Tried = lookup2Tried || path == sysinfo::kLookup2Key;
    }
    // Without the flag nothing is asserted about lookup 2, whether it was tried or not.
    if (lookup1Only) {
        check(!lookup2Tried, "lookup 2 is not tried once lookup 1 is found");
    }

    if (expectation == "message") {
        check(platform.messages.size() == 1, "the message is shown once");
        for (const auto& [caption, text] : platform.messages) {
            check(caption == sysinfo::kProgramTitle, "the message has the program's title");
            check(text == sysinfo::kUnavailableText, "the message says the tool is unavailable");
        }
        // Attempts to start are allowed here, as long as they failed.
        for (const auto& [path, started] : platform.startCalls) {
            check(!started, "nothing starts, yet \"" + path + "\" did");
        }
    } else if (expectation == "start" && !program.empty()) {
        check(platform.messages.empty(), "no message when the program starts");
        // The size is tested first, so front() has an element to return.
        check(platform.startCalls.size() == 1 && platform.startCalls.front().first == program &&
                  platform.startCalls.front().second,
              "\"" + program + "\" is started, once");
        // The recorded result alone does not show what ran. marker.cpp adds the same ".ran" to its
        // own path and writes its command line there, so the two suffixes must change together.
        const std::string marker = program + ".ran";
        if (waitForFile(marker)) {
            const std::string commandLine = readFile(marker);
            // For a program at C:\My Tools\a.exe the marker must hold that path between double
            // quotes and nothing more.
            check(commandLine == '"' + program + '"',
                  "the program's command line is its quoted path, not " + commandLine);
        } else {
            check(false, "\"" + program + "\" wrote no marker: it never ran");
        }
    } else {
        // Reached when the expectation is unknown or "start" has no path; StartSysInfo has already
        // run by then.
        check(false, "launch needs \"message\" or \"start PATH\"");
    }
    return failures == 0 ? 0 : 1;
}

// Starts a command line as the launcher once did, and waits for the program to end.
int startUnquoted(const char* commandLine) {
    // CreateProcessA takes the command line as a non-const pointer, so the text and its NUL are
    // copied into a writable buffer.
    std::vector<char> buffer(commandLine, commandLine + std::strlen(commandLine) + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // With no application name, Windows takes the program from the command line. An unquoted path
    // with blanks is tried piece by piece: for C:\Program Files\a.exe, C:\Program.exe comes first.
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("FAIL: nothing started for %s\n", commandLine);
        return 1;
    }
    // Waits 15 seconds at most. Status 0 means that something started, not that it ended or
    // succeeded.
    WaitForSingleObject(process.hProcess, 15000);
    // Both handles belong to the caller; closing them does not end the process.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "values") {
        return checkValues();
    }
    if (mode == "launch") {
        return checkLaunch(argc, argv);
    }
    if (mode == "unquoted" && argc > 2) {
        return startUnquoted(argv[2]);
    }
    // Also reached by "unquoted" without a command line. Status 2 keeps wrong usage apart from a
    // failed check, which gives 1.
    std::printf(
        "usage: registry_test values | launch message|start PATH [lookup1-only] | "
        "unquoted COMMANDLINE\n");
    return 2;
}
