/*
 * Checks the record of calculations made: the line that lists an entry, the table it is copied as,
 * and which entries the record keeps. Helpers build a calculation and wrap it in an entry with a
 * kind and a time. The tests then show that an entry's identity lies in its kind and in the
 * numbers as read, not in the time or the typed spelling, and that enter, remove, clear and find
 * follow that same identity.
 */
#include "core/record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::Calculation;
using core::EntryKind;
using core::RecordEntry;
using core::Snapshot;

Calculation hollowCylinder(std::string D, bool stainless = false) {
    return core::calculate({.title = "圆桶重量",
                            .snapshot = {.tag = "1",
                                         .check1 = stainless,
                                         .check2 = !stainless,
                                         .text1 = std::move(D),
                                         .text2 = "200",
                                         .text3 = "1000",
                                         .text4 = stainless ? "8" : "7.9"},
                            .fields = {{"圆柱体外径（D）", "mm", &Snapshot::text1},
                                       {"圆柱体内径（d）", "mm", &Snapshot::text2},
                                       {"圆柱体长度（L）", "mm", &Snapshot::text3}},
                            .choice = stainless ? "不锈钢" : "碳钢",
                            .resultCaption = "计算结果"});
}

Calculation sheet(const std::vector<std::string>& cells) {
    return core::totalWeight(cells, "总重", "公斤");
}

RecordEntry entry(Calculation calculation, EntryKind kind = EntryKind::Mode,
                  std::string time = "10:31") {
    return {std::move(calculation), kind, std::move(time), "2027-01-04 " + time + ":05"};
}

struct LineCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold just letters,
    // digits or underscores.
    const char* name;
    RecordEntry entry;
    std::string line;
};

class RecordLine : public testing::TestWithParam<LineCase> {};

TEST_P(RecordLine, ListsTheNumbersAsReadTheChoiceAndTheResult) {
    EXPECT_EQ(core::recordLine(GetParam().entry), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RecordLine,
    testing::Values(
        LineCase{"carbonSteel", entry(hollowCylinder("219")),
                 "10:31  圆桶重量  D 219  d 200  L 1000  碳钢  = 49.3701415 kg"},
        LineCase{"stainless", entry(hollowCylinder("219", true), EntryKind::Mode, "09:05"),
                 "09:05  圆桶重量  D 219  d 200  L 1000  不锈钢  = 49.99508 kg"},
        // The line gives the number the formula read, as the copy does.
        LineCase{"readOtherwise", entry(hollowCylinder("219,5")),
                 "10:31  圆桶重量  D 219  d 200  L 1000  碳钢  = 49.3701415 kg"},
        LineCase{"sheet", entry(sheet({"12.5", "", "30", "  "}), EntryKind::Sheet),
                 "10:31  总重  12.5 + 30  = 42.5 公斤"},
        LineCase{"unsummedSheet", entry(sheet({"12.5", "30"}), EntryKind::UnsummedSheet),
                 "10:31  总重  12.5 + 30（未求和）"},
        LineCase{"sheetBeyondRange", entry(sheet({"1e999", "2"}), EntryKind::Sheet),
                 "10:31  总重  1e999 + 2  = 超出范围"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Rows keep the number of their cell in the sheet: with the second cell empty they are numbered 1
// and 3, not 1 and 2.
TEST(EntryTable, AnUnsummedSheetHasNoTotalAndASummedOneEndsInIt) {
    const Calculation cells = sheet({"12.5", "", "30"});
    EXPECT_EQ(core::tableText(core::entryTable(entry(cells, EntryKind::Sheet))),
              "总重\n1\t12.5\t公斤\n3\t30\t公斤\n合计\t42.5\t公斤\n");
    EXPECT_EQ(core::tableText(core::entryTable(entry(cells, EntryKind::UnsummedSheet))),
              "总重\n1\t12.5\t公斤\n3\t30\t公斤\n");
    EXPECT_EQ(core::tableText(core::entryTable(entry(hollowCylinder("219")))),
              core::tableText(hollowCylinder("219").table()));
}

TEST(Record, KeepsEachCalculationOnceInTheOrderMade) {
    core::Record record;
    EXPECT_TRUE(record.enter(entry(hollowCylinder("219"), EntryKind::Mode, "10:31")));
    EXPECT_TRUE(record.enter(entry(hollowCylinder("273"), EntryKind::Mode, "10:32")));
    // The same calculation later, and the same numbers as typed otherwise, add nothing.
    EXPECT_FALSE(record.enter(entry(hollowCylinder("219"), EntryKind::Mode, "10:40")));
    // 219.0 and 219 read as the same number, so the entry is refused although its text differs.
    EXPECT_FALSE(record.enter(entry(hollowCylinder("219.0"), EntryKind::Mode, "10:41")));
    // Another steel is another calculation.
    EXPECT_TRUE(record.enter(entry(hollowCylinder("219", true), EntryKind::Mode, "10:42")));
    ASSERT_EQ(record.size(), 3u);
    // The refused entry of 10:40 has not moved the time of the first.
    EXPECT_EQ(record[0].time, "10:31");
    EXPECT_EQ(record[0].calculation.snapshot.text1, "219");
    EXPECT_EQ(record[1].calculation.snapshot.text1, "273");
    EXPECT_EQ(record[2].calculation.choice, "不锈钢");
}

TEST(Record, TheSameCellsSummedAndUnsummedAreTwoEntries) {
    core::Record record;
    EXPECT_TRUE(record.enter(entry(sheet({"1", "2"}), EntryKind::UnsummedSheet)));
    EXPECT_TRUE(record.enter(entry(sheet({"1", "2"}), EntryKind::Sheet)));
    EXPECT_FALSE(record.enter(entry(sheet({"1", "2"}), EntryKind::Sheet)));
    // The same numbers in other cells are another sheet.
    EXPECT_TRUE(record.enter(entry(sheet({"1", "", "2"}), EntryKind::Sheet)));
    EXPECT_EQ(record.size(), 3u);
}

TEST(Record, ACalculationRemovedOrClearedIsKeptAgain) {
    core::Record record;
    record.enter(entry(hollowCylinder("219")));
    record.enter(entry(hollowCylinder("273")));
    record.enter(entry(hollowCylinder("325")));
    record.remove(1);
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1].calculation.snapshot.text1, "325");
    EXPECT_TRUE(record.enter(entry(hollowCylinder("273"))));
    EXPECT_EQ(record[2].calculation.snapshot.text1, "273");
    // Removing index 1 moved 325 from index 2 to 1; it must still be known as kept, or it would be
    // entered twice.
    EXPECT_FALSE(record.enter(entry(hollowCylinder("325"))));

    record.clear();
    EXPECT_TRUE(record.empty());
    EXPECT_TRUE(record.enter(entry(hollowCylinder("219"))));
    EXPECT_EQ(record.size(), 1u);
    // One entry is left, at index 0, so 1 is already past the end.
    EXPECT_THROW(record.remove(1), std::out_of_range);
}

// The entry kept for a calculation, with the time it was made, whatever time `like` carries;
// none once removed, and none for another kind.
TEST(Record, FindsTheEntryKeptForACalculation) {
    core::Record record;
    record.enter(entry(hollowCylinder("219"), EntryKind::Mode, "09:05"));
    record.enter(entry(hollowCylinder("273"), EntryKind::Mode, "09:10"));
    const RecordEntry* found = record.find(entry(hollowCylinder("273"), EntryKind::Mode, "11:00"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->time, "09:10");
    EXPECT_EQ(found->calculation.snapshot.text1, "273");
    EXPECT_EQ(record.find(entry(hollowCylinder("325"))), nullptr);
    EXPECT_EQ(record.find(entry(sheet({"1"}), EntryKind::Sheet)), nullptr);
    record.remove(0);
    EXPECT_EQ(record.find(entry(hollowCylinder("219"))), nullptr);
    // Looked up anew, since found was taken before the removal.
    EXPECT_EQ(record.find(entry(hollowCylinder("273")))->time, "09:10");
}

TEST(Record, AModeEntryNamesItsModeAndASheetNone) {
    EXPECT_EQ(core::modeOf(entry(hollowCylinder("219"))), core::modeNumbered(1));
    EXPECT_EQ(core::modeOf(entry(sheet({"1"}), EntryKind::Sheet)), nullptr);
}

}  // namespace
