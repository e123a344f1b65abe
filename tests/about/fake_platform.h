/*
 * Lets a test script what the code under test finds on its platform and then read back what that
 * code did. The test fills values and files, and may set programsStart or throwIn, before passing
 * the object on as a sysinfo::Platform. A key exists here just as the path of a stored value;
 * openKey turns that path into a handle, which queryValue and closeKey look up in keyPaths_.
 * Afterwards the test checks the records and keysLeftOpen().
 */
#pragma once
// A registry, file system and program start held in memory, with every call on record.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "about/sys_info.h"

class FakePlatform : public sysinfo::Platform {
public:
    struct Value {
        std::uint32_t type;
        std::vector<unsigned char> data;
    };

    void setValue(const std::string& key, const std::string& name, std::uint32_t type,
                  std::vector<unsigned char> data) {
        values[{key, name}] = {type, std::move(data)};
    }
    // The NUL is stored as part of the data: "C:\Tools" becomes 9 bytes.
    void setString(const std::string& key, const std::string& name, const std::string& text) {
        std::vector<unsigned char> data(text.begin(), text.end());
        data.push_back(0);
        setValue(key, name, sysinfo::kRegSz, std::move(data));
    }

    sysinfo::Status openKey(sysinfo::RootKey root, const std::string& path, std::uint32_t access,
                            sysinfo::KeyHandle& key) override {
        // Recorded ahead of the throw and the checks, so a refused or missing key still shows as
        // tried.
        openedKeys.push_back(path);
        throwIf("open");
        // Like HKEY_LOCAL_MACHINE for an ordinary user: reading is allowed, nothing more.
        if (root != sysinfo::RootKey::LocalMachine || (access & ~sysinfo::kKeyQueryValue) != 0) {
            return kErrorAccessDenied;
        }
        for (const auto& [where, value] : values) {
            if (where.first == path) {
                // Each open gets a handle of its own, even for the same path, so a key opened
                // twice must be closed twice.
                key = nextHandle_++;
                keyPaths_[key] = path;
                return sysinfo::kSuccess;
            }
        }
        return sysinfo::kErrorFileNotFound;
    }
    sysinfo::Status queryValue(sysinfo::KeyHandle key, const std::string& valueName,
                               std::uint32_t& type, std::span<unsigned char> data,
                               std::uint32_t& length) override {
        throwIf("query");
        // at() throws std::out_of_range for a handle that is closed or was never given out.
        const auto found = values.find({keyPaths_.at(key), valueName});
        if (found == values.end()) {
            return sysinfo::kErrorFileNotFound;
        }
        const Value& value = found->second;
        type = value.type;
        // Both the stated length and the real span must hold the data; otherwise length returns
        // the size needed and no byte is copied.
        if (value.data.size() > length || value.data.size() > data.size()) {
            length = value.data.size();
            return sysinfo::kErrorMoreData;
        }
        std::copy(value.data.begin(), value.data.end(), data.begin());
        length = value.data.size();
        return sysinfo::kSuccess;
    }
    void closeKey(sysinfo::KeyHandle key) override {
        // A second close of the same handle erases nothing and counts as bad, as does an unknown
        // handle.
        if (keyPaths_.erase(key) != 1) {
            ++badCloses;
        }
    }
    bool fileExists(const std::string& path) override {
        throwIf("fileExists");
        return files.count(path) == 1;
    }
    bool startProgram(const std::string& path) override {
        // Recorded first, so an attempt that throws or fails counts too.
        started.push_back(path);
        throwIf("start");
        return programsStart && files.count(path) == 1;
    }
    // What the launcher tells the user, kept in `messages`.
    sysinfo::TellUser tellUser() {
        // The callback keeps a pointer to this platform, which must outlive it.
        return [this](const std::string& caption, const std::string& text) {
            messages.emplace_back(caption, text);
        };
    }

    std::size_t keysLeftOpen() const { return keyPaths_.size(); }

    static constexpr sysinfo::Status kErrorAccessDenied = 5;

    std::map<std::pair<std::string, std::string>, Value> values;
    std::set<std::string> files;  // the ordinary files; only these can start
    bool programsStart = true;
    std::string throwIn;  // "open", "query", "fileExists" or "start": that call throws

    std::vector<std::string> openedKeys;
    std::vector<std::string> started;
    std::vector<std::pair<std::string, std::string>> messages;
    int badCloses = 0;

private:
    void throwIf(const char* call) const {
        if (throwIn == call) {
            throw std::runtime_error(call);
        }
    }

    sysinfo::KeyHandle nextHandle_ = 100;
    std::map<sysinfo::KeyHandle, std::string> keyPaths_;
};
