#include "core/modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using core::Snapshot;

// The window's rows as the snapshot names their fields; the density Text4 is none of them.
std::optional<std::size_t> rowOfField(core::Field field) {
    const core::Field rows[] = {&Snapshot::text1, &Snapshot::text2, &Snapshot::text3,
                                &Snapshot::text6, &Snapshot::text7, &Snapshot::text8,
                                &Snapshot::text9};
    const auto* found = std::find(std::begin(rows), std::end(rows), field);
    if (found == std::end(rows)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - std::begin(rows));
}

TEST(ModeTable, EachModeOnceWithBranchesThatAgreeOnTheUnit) {
    std::set<int> numbers;
    for (const core::Mode& mode : core::kModes) {
        SCOPED_TRACE(std::string(mode.title));
        EXPECT_TRUE(numbers.insert(mode.number).second);
        EXPECT_EQ(core::modeNumbered(mode.number), &mode);
        int branches = 0;
        for (const core::Branch& branch : core::kBranches) {
            if (branch.mode == mode.number) {
                ++branches;
                EXPECT_EQ(branch.unit, core::resultUnit(mode));
            }
        }
        EXPECT_GE(branches, 1);
    }
    EXPECT_EQ(core::modeNumbered(0), nullptr);
    EXPECT_EQ(core::modeNumbered(*numbers.rbegin() + 1), nullptr);
}

// A formula may read only fields its mode shows, under the symbols the mode's rows give them, and
// the density only where the pair chooses a steel; a box it asks for must be shown.
TEST(ModeTable, BranchesReadTheRowsTheirModeShowsBySymbol) {
    for (const core::Branch& branch : core::kBranches) {
        const core::Mode* mode = core::modeNumbered(static_cast<int>(branch.mode));
        ASSERT_NE(mode, nullptr) << "branch of mode " << branch.mode;
        SCOPED_TRACE(std::string(mode->title));
        if (branch.choice != core::Choice::Any) {
            EXPECT_NE(mode->choice, core::ChoicePair::None);
        }
        for (std::size_t i = 0; i < branch.fieldCount; ++i) {
            const std::optional<std::size_t> row = rowOfField(branch.fields[i]);
            if (!row) {
                EXPECT_EQ(branch.fields[i], &Snapshot::text4);
                EXPECT_EQ(mode->choice, core::ChoicePair::Steel);
                continue;
            }
            ASSERT_LT(*row, mode->rows.size()) << branch.symbols[i];
            EXPECT_EQ(mode->rows[*row].symbol, branch.symbols[i]);
        }
    }
}

TEST(ModeTable, RowCaptionsAreTheRowsThenTheChoicePairs) {
    struct Case {
        int mode;
        std::size_t row;
        std::string_view caption;
    };
    const Case cases[] = {
        {1, 0, "圆柱体外径（D）"},
        {1, 3, ""},
        {1, 5, " 不锈钢"},
        {1, 6, " 碳钢"},
        {4, 4, "  x"},
        {4, 5, "       椭圆"},
        {8, 2, ""},
        {8, 6, "       圆桶"},
        {3, 5, "  l2"},
        {3, 6, "  S1"},
        {5, 3, " 内封头表面积S"},
        {5, 5, ""},
        {5, 7, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::rowCaption(*core::modeNumbered(c.mode), c.row), c.caption)
            << "mode " << c.mode << ", row " << c.row;
    }
    // The pair's captions stand in the last two rows, which a mode with a pair leaves free.
    for (const core::Mode& mode : core::kModes) {
        if (mode.choice != core::ChoicePair::None) {
            EXPECT_LE(mode.rows.size(), core::kRowCount - 2) << mode.title;
        }
    }
}

TEST(ModeTable, UnitsAsSaid) {
    EXPECT_EQ(core::spokenUnit("M2"), "平方米");
    EXPECT_EQ(core::spokenUnit("M3"), "立方米");
    EXPECT_EQ(core::spokenUnit("kg"), "kg");
    EXPECT_EQ(core::spokenUnit(""), "");
}

}  // namespace
