/*
 * Checks that one Calculation carries all that the window shows and copies: rows, outcome,
 * formula, shown text and notes. The tests fill a CalculationInput, pass it to calculate() and
 * compare the parts with fixed texts, or with what compute(), formulaText() and
 * implausibilityNote() return for the same snapshot. The totalWeight() tests take a list of cell
 * texts instead and check the sum, the row numbers and the notes. Captions, units and notes are
 * compared as exact strings, so a change of wording in the core fails here too.
 */
#include "core/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/plausibility.h"

namespace {

using core::Calculation;
using core::CalculationInput;
using core::Snapshot;

// Mode 1 as the main window shows it: three rows with captions and units, the density unshown.
CalculationInput hollowCylinder(std::string D, std::string d, std::string L,
                                std::string rho = "7.9") {
    // A field holds a pointer to a Snapshot member and no text of its own, so a test that swaps
    // the snapshot afterwards keeps these three captions and units.
    return {.title = "圆桶重量",
            .snapshot = {.tag = "1",
                         .check2 = true,
                         .text1 = std::move(D),
                         .text2 = std::move(d),
                         .text3 = std::move(L),
                         .text4 = std::move(rho)},
            .fields = {{"圆柱体外径（D）", "mm", &Snapshot::text1},
                       {"圆柱体内径（d）", "mm", &Snapshot::text2},
                       {"圆柱体长度（L）", "mm", &Snapshot::text3}},
            .choice = "碳钢",
            .resultCaption = "计算结果"};
}

// The copy-out as the README shows it for 219, 200 and 1000 in 碳钢.
TEST(Calculation, CopiesOutAsTheReadmeShowsIt) {
    // By hand: 21.9² − 20² = 79.61, × 3.14 ÷ 4 = 62.49385, × 100 × 7.9 ÷ 1000 = 49.3701415. The
    // printed line below rounds this to two decimals, 49.37.
    const Calculation calculation = core::calculate(hollowCylinder("219", "200", "1000"));
    EXPECT_EQ(core::tableText(calculation.table()),
              "圆桶重量\n"
              "圆柱体外径（D）\t219\tmm\n"
              "圆柱体内径（d）\t200\tmm\n"
              "圆柱体长度（L）\t1000\tmm\n"
              "碳钢\n"
              "计算结果\t49.3701415\tkg\n"
              "公式\tW = 3.14 × ((D ÷ 10)² − (d ÷ 10)²) ÷ 4 × L ÷ 10 × ρ ÷ 1000\n"
              "计算式\tW = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = "
              "49.3701415 kg\n");
    ASSERT_NE(calculation.result(), nullptr);
    EXPECT_EQ(calculation.result()->printedLine, "49.37");
    EXPECT_EQ(calculation.shownText, "49.3701415");
    EXPECT_TRUE(calculation.notes.empty());
}

TEST(Calculation, RowsKeepTheTextShownTheNumberReadAndTheFormulasSymbol) {
    // The comma ends the number, so "219,5" keeps its text but reads as 219. "1e999" exceeds a
    // double, so its row has no number at all, yet still keeps its unit.
    const Calculation calculation = core::calculate(hollowCylinder("219,5", "200", "1e999"));
    ASSERT_EQ(calculation.rows.size(), 3u);
    EXPECT_EQ(calculation.rows[0].text, "219,5");
    EXPECT_EQ(calculation.rows[0].read, 219);
    EXPECT_EQ(calculation.rows[0].symbol, "D");
    EXPECT_EQ(calculation.rows[1].symbol, "d");
    EXPECT_EQ(calculation.rows[2].read, std::nullopt);
    EXPECT_EQ(calculation.rows[2].unit, "mm");
}

// Each case's outcome, formula and notes against what compute(), formulaText() and
// implausibilityNote() give for the same snapshot, and the notes in their order.
TEST(Calculation, IsWhatComputeAndItsTextsGive) {
    struct Case {
        std::string name;
        CalculationInput input;
        std::vector<std::string> notes;
    };
    CalculationInput lug = hollowCylinder("1000", "10", "12");
    // This assigns a whole new Snapshot: members not named here, such as check2 and the density
    // text4, return to their defaults. The fields stay those of the cylinder, which does no harm
    // because the loop below compares no rows.
    lug.snapshot = {.tag = "3",
                    .text1 = "1000",
                    .text2 = "10",
                    .text3 = "12",
                    .text6 = "2000",
                    .text7 = "10",
                    .text8 = "100",
                    .text9 = "20"};
    lug.choice.clear();
    CalculationInput noMode = hollowCylinder("219", "200", "1000");
    noMode.snapshot.tag.clear();
    // In the second case the inner diameter reads as 219 against an outer 200, so one input earns
    // both notes. The vectors are compared whole, which fixes the order: first what was misread,
    // then what is implausible.
    const std::vector<Case> cases{
        {"plain", hollowCylinder("219", "200", "1000"), {}},
        {"read otherwise, then implausible",
         hollowCylinder("200", "219,5", "1000"),
         {"圆柱体内径（d）读作 219", "外径 D 小于内径 d：重量为负，请检查尺寸"}},
        {"beyond range", hollowCylinder("219", "200", "1e999"), {"无法计算：数值超出范围"}},
        {"negative root, no result shown", lug, {"无法计算：根号下为负数，请检查尺寸"}},
        {"no mode", noMode, {"无法计算：请先选择计算类型"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation calculation = core::calculate(c.input);
        // index() compares only which kind of outcome it is; the result's text is compared
        // separately below.
        EXPECT_EQ(calculation.outcome.index(), core::compute(c.input.snapshot).index());
        if (const core::Result* result = calculation.result()) {
            EXPECT_EQ(result->text, std::get<core::Result>(core::compute(c.input.snapshot)).text);
            EXPECT_EQ(calculation.shownText, result->text);
        } else {
            EXPECT_EQ(calculation.shownText, "");
        }
        const auto formula = core::formulaText(c.input.snapshot);
        // Must be an ASSERT: the block below dereferences calculation.formula after testing only
        // the local formula.
        ASSERT_EQ(calculation.formula.has_value(), formula.has_value());
        if (formula) {
            EXPECT_EQ(calculation.formula->symbols, formula->symbols);
            EXPECT_EQ(calculation.formula->numbers, formula->numbers);
        }
        EXPECT_EQ(calculation.notes, c.notes);
        const auto implausible = core::implausibilityNote(c.input.snapshot);
        // Without an implausibility the search is for an empty string, which no case lists, so
        // both sides are false. With one, its exact text must be among the expected notes.
        EXPECT_EQ(implausible.has_value(), std::find(c.notes.begin(), c.notes.end(),
                                                     implausible.value_or("")) != c.notes.end());
    }
}

TEST(Calculation, ShowsItsNotesOneALine) {
    EXPECT_EQ(core::calculate(hollowCylinder("200", "219,5", "1000")).noteText(),
              "圆柱体内径（d）读作 219\n外径 D 小于内径 d：重量为负，请检查尺寸");
    EXPECT_EQ(core::calculate(hollowCylinder("219", "200", "1000")).noteText(), "");
}

TEST(TotalWeight, SumsTheFilledCellsAndNamesThoseReadOtherwise) {
    // Rows carry the cell's position counted from 1, so indexes 0, 2 and 6 appear as 1, 3 and 7
    // and the blank cell leaves a gap. The sum is 12.5 + 1 + 219 = 232.5. "1,200" earns a note
    // because digits after the comma are lost; "219kg" loses none and earns nothing.
    std::vector<std::string> cells(100);
    cells[0] = "12.5";
    cells[1] = "\u3000 ";  // white space alone is an empty cell
    cells[2] = "1,200";
    cells[6] = "219kg";
    const Calculation calculation = core::totalWeight(cells, "总重", "公斤");
    EXPECT_EQ(core::tableText(calculation.table()),
              "总重\n1\t12.5\t公斤\n3\t1\t公斤\n7\t219\t公斤\n合计\t232.5\t公斤\n");
    EXPECT_EQ(calculation.notes, std::vector<std::string>{"第 3 格读作 1"});
    EXPECT_EQ(calculation.shownText, "232.5");
}

TEST(TotalWeight, CountsTheCellsReadOtherwiseBeyondTheFifth) {
    // Eight cells each read as 1 and so add up to 8. Five are named one by one and the sixth note
    // counts the remaining three.
    std::vector<std::string> cells(100);
    for (int i = 0; i < 8; ++i)
        cells[i] = "1二";
    const Calculation calculation = core::totalWeight(cells, "总重", "公斤");
    ASSERT_EQ(calculation.notes.size(), 6u);
    EXPECT_EQ(calculation.notes[4], "第 5 格读作 1");
    EXPECT_EQ(calculation.notes[5], "另有 3 格也少读了数字");
    EXPECT_EQ(calculation.shownText, "8");
}

TEST(TotalWeight, BeyondRangeShowsNoNumberButKeepsItsUnit) {
    // Two ways out of range: a cell that cannot be read as a double, and two readable cells whose
    // sum, 2e308, passes the largest double of about 1.8e308.
    for (const std::vector<std::string>& beyond :
         {std::vector<std::string>{"1e999"}, std::vector<std::string>{"1e308", "1e308"}}) {
        const Calculation calculation = core::totalWeight(beyond, "总重", "公斤");
        EXPECT_EQ(calculation.shownText, "超出范围");
        // No result here although shownText is not empty, so the text alone does not tell whether
        // there is a number.
        EXPECT_EQ(calculation.result(), nullptr);
        EXPECT_EQ(calculation.table().back().value, "超出范围");
        EXPECT_EQ(calculation.table().back().unit, "公斤");
    }
}

}  // namespace
