// The launcher's steps where a real registry cannot easily be made to misbehave: refused rights,
// calls that throw, programs that fail to start. Wine runs the ordinary cases on a real registry.
#include <gtest/gtest.h>

#include <ostream>

#include "about/system_platforms.h"
#include "fake_platform.h"

namespace {

using sysinfo::kLookup1Key;
using sysinfo::kLookup1Value;
using sysinfo::kLookup2Key;
using sysinfo::kLookup2Value;

const std::string kTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

bool read(FakePlatform& platform, const std::string& key, const std::string& name,
          std::string& text) {
    return sysinfo::GetKeyValue(platform, sysinfo::RootKey::LocalMachine, key, name, text);
}

void expectUnavailableMessage(const FakePlatform& platform) {
    // A failed ASSERT leaves this function before messages[0] could be read out of range, but the
    // calling test goes on.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].first, "计算程序");
    EXPECT_EQ(platform.messages[0].second, "此时系统信息不可用");
}

TEST(GetKeyValue, ReadsAKeyThatRefusesWriteRights) {
    FakePlatform platform;  // grants nothing beyond KEY_QUERY_VALUE, as HKLM does to users
    platform.setString(kLookup1Key, kLookup1Value, kTool);
    std::string text;
    // An access bit beyond kKeyQueryValue would make openKey return an error, so success here
    // shows that none was asked for.
    EXPECT_TRUE(read(platform, kLookup1Key, kLookup1Value, text));
    EXPECT_EQ(text, kTool);
    EXPECT_EQ(platform.keysLeftOpen(), 0u);
}

TEST(GetKeyValue, ClosesTheKeyWhenTheQueryThrows) {
    FakePlatform platform;
    platform.setString(kLookup1Key, kLookup1Value, kTool);
    platform.throwIn = "query";
    std::string text;
    // The exception has to reach the caller, and the key has to be closed on the way out, once and
    // not twice.
    EXPECT_THROW(read(platform, kLookup1Key, kLookup1Value, text), std::runtime_error);
    EXPECT_EQ(platform.keysLeftOpen(), 0u);
    EXPECT_EQ(platform.badCloses, 0);
}

TEST(GetKeyValue, ReadsOnlyTheFirstFourBytesOfANumber) {
    FakePlatform platform;
    // The low byte comes first: 0x2C + 0x01 * 256 = 44 + 256 = 300. The fifth byte, 0xFF, must
    // change nothing.
    platform.setValue("k", "v", sysinfo::kRegDword, {0x2C, 0x01, 0x00, 0x00, 0xFF});
    std::string text;
    EXPECT_TRUE(read(platform, "k", "v", text));
    EXPECT_EQ(text, "300");
}

TEST(GetKeyValue, KeepsBytesAfterAnInnerNulAndDropsOnlyTheLast) {
    FakePlatform platform;
    platform.setValue("k", "v", sysinfo::kRegSz, {'a', 0, 'b', 0});
    std::string text;
    EXPECT_TRUE(read(platform, "k", "v", text));
    // The length is given because a plain literal would end at the inner NUL and leave just "a".
    // The four stored bytes lose their final NUL and give three characters.
    EXPECT_EQ(text, std::string("a\0b", 3));
}

TEST(StartSysInfo, StartsLookup1AsItStandsWithoutTryingLookup2) {
    FakePlatform platform;
    platform.setString(kLookup1Key, kLookup1Value, kTool);
    platform.setString(kLookup2Key, kLookup2Value, "C:\\Windows");
    // Both programs exist, so lookup 2 would succeed if it were tried; the single opened key shows
    // that it was not.
    platform.files = {kTool, "C:\\Windows\\MSINFO32.EXE"};
    sysinfo::StartSysInfo(platform, platform.tellUser());
    EXPECT_EQ(platform.started, std::vector<std::string>{kTool});
    EXPECT_EQ(platform.openedKeys, std::vector<std::string>{kLookup1Key});
    EXPECT_TRUE(platform.messages.empty());
}

TEST(StartSysInfo, StartsMsinfo32InTheFolderOfLookup2) {
    FakePlatform platform;
    platform.setString(kLookup2Key, kLookup2Value, "C:\\Tools");
    // With nothing stored for lookup 1, its key is missing and the launcher goes on to lookup 2,
    // where it adds the file name to the folder. The fake compares paths exactly, so the capitals
    // matter.
    platform.files = {"C:\\Tools\\MSINFO32.EXE"};
    sysinfo::StartSysInfo(platform, platform.tellUser());
    EXPECT_EQ(platform.started, std::vector<std::string>{"C:\\Tools\\MSINFO32.EXE"});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.keysLeftOpen(), 0u);
}

// Every way the launcher can fail ends in the one message, with no key left open.
struct FailureCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    bool lookup1;
    bool lookup2;
    bool toolFiles;
    bool programsStart;
    const char* throwIn;
    // Calls to startProgram, failed and throwing ones included.
    std::size_t startAttempts;
};

// GoogleTest would print the case as its bytes, pointers included, which differ from run to run.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class LauncherFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(LauncherFailure, EndsInTheMessage) {
    const FailureCase& c = GetParam();
    FakePlatform platform;
    if (c.lookup1) {
        platform.setString(kLookup1Key, kLookup1Value, kTool);
    }
    if (c.lookup2) {
        platform.setString(kLookup2Key, kLookup2Value, "C:\\Tools");
    }
    if (c.toolFiles) {
        platform.files = {kTool, "C:\\Tools\\MSINFO32.EXE"};
    }
    platform.programsStart = c.programsStart;
    platform.throwIn = c.throwIn;
    // An exception that escaped StartSysInfo would fail the test here, so the throwing cases also
    // show that it handles them itself.
    sysinfo::StartSysInfo(platform, platform.tellUser());
    expectUnavailableMessage(platform);
    EXPECT_EQ(platform.started.size(), c.startAttempts);
    EXPECT_EQ(platform.keysLeftOpen(), 0u);
}

// A missing file does not keep lookup 1's program from being tried, hence one attempt in
// Lookup1NamesNoProgram. Lookup 2's program is looked for first, hence none when its folder lacks
// it. FileTestThrows leaves lookup 1 out so that the launcher reaches that file test.
INSTANTIATE_TEST_SUITE_P(
    Launcher, LauncherFailure,
    testing::Values(FailureCase{"NoEntries", false, false, false, true, "", 0},
                    FailureCase{"Lookup1NamesNoProgram", true, true, false, true, "", 1},
                    FailureCase{"Lookup1ProgramFailsToStart", true, true, true, false, "", 1},
                    FailureCase{"Lookup2FolderWithoutTheProgram", false, true, false, true, "", 0},
                    FailureCase{"Lookup2ProgramFailsToStart", false, true, true, false, "", 1},
                    FailureCase{"OpeningThrows", true, true, true, true, "open", 0},
                    FailureCase{"QueryThrows", true, true, true, true, "query", 0},
                    FailureCase{"FileTestThrows", false, true, true, true, "fileExists", 0},
                    FailureCase{"StartThrows", true, true, true, true, "start", 1}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(StartSysInfo, ExpandableLookup1CountsAsFoundAndEmpty) {
    FakePlatform platform;
    const std::string expandable = "%ProgramFiles%\\msinfo32.exe";
    const auto* bytes = reinterpret_cast<const unsigned char*>(expandable.c_str());
    // Type 2 is REG_EXPAND_SZ. The + 1 takes in the NUL that c_str() guarantees, so the data ends
    // as a stored string does.
    platform.setValue(kLookup1Key, kLookup1Value, 2,
                      std::vector<unsigned char>(bytes, bytes + expandable.size() + 1));
    platform.setString(kLookup2Key, kLookup2Value, "C:\\Tools");
    platform.files = {"C:\\Tools\\MSINFO32.EXE"};
    sysinfo::StartSysInfo(platform, platform.tellUser());
    // The value is found but gives no text, so lookup 2 is not consulted although its program
    // exists. The fake has no file of that empty name, so the start fails and the message follows.
    EXPECT_EQ(platform.started, std::vector<std::string>{""});
    EXPECT_EQ(platform.openedKeys, std::vector<std::string>{kLookup1Key});
    expectUnavailableMessage(platform);
}

TEST(NoRegistryPlatform, EndsInTheMessage) {
    std::vector<std::pair<std::string, std::string>> shown;
    // Needs no setup: with no registry to read, StartSysInfo must still return and tell the user
    // once.
    sysinfo::NoRegistryPlatform platform;
    sysinfo::StartSysInfo(platform, [&shown](const std::string& caption, const std::string& text) {
        shown.emplace_back(caption, text);
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, "此时系统信息不可用");
}

}  // namespace
