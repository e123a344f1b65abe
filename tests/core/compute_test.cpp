/*
 * Feeds core::compute snapshots of form input and checks which of three alternatives comes back: a
 * Result, a Failure or NoResult. The tag text selects the formula, the check flags choose a
 * variant within some modes, and the numbered texts supply the operands. The table-driven tests
 * keep the outcome in a local, narrow it to the expected alternative and only then look inside.
 * Successful cases compare displayed text, and one test also pins the raw double. The rest cover
 * the order in which faults surface and the inputs that select no formula.
 */
#include "core/compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using core::Failure;
using core::Snapshot;

// One successful calculation: the input, and the strings expected from it. The value is compared
// as text, so rounding to 15 significant digits and the switch to exponent form, as in
// 7.85375E-07, are under test together with the arithmetic.
struct ResultCase {
    std::string name;
    Snapshot snapshot;
    std::string text;
    std::string unit;
    // Holds a string only in the cases with mode 1; elsewhere nullopt states that no such line is
    // produced. The form keeps at most two decimals and drops trailing zeros but not the point, so
    // 49.99508 gives "50." and zero gives a bare ".".
    std::optional<std::string> printedLine;
};

// Gives null when the outcome holds a Failure or NoResult, so callers assert on the pointer before
// reading through it. The pointer refers into the argument: the outcome must be a named variable
// that outlives it, because a pointer taken from a temporary would dangle once the statement ends.
const core::Result* resultOf(const core::Outcome& outcome) {
    return std::get_if<core::Result>(&outcome);
}

TEST(Compute, WorkedExamples) {
    // The expected figures depend on the rounded pi in each formula, so a full-precision pi would
    // break them. Mode 1 works with 3.14: (219² - 200²) * 0.785 * 1000 * 7.9 / 1e6 = 49.3701415.
    // The plain cylinder of mode 8 works with 3.1415: 0.785375 * 1000² * 2000 / 1e9 = 1.57075,
    // while the ellipsoidal variant fits 3.14: 1.57 + 3.14 / 24 = 1.70083333333333. Members left
    // out of a snapshot keep their defaults; an empty text counts as zero, which is why an empty
    // density gives "0" and not a failure.
    const std::vector<ResultCase> cases{
        {"hollow cylinder, carbon steel",
         {.tag = "1",
          .check2 = true,
          .text1 = "219",
          .text2 = "200",
          .text3 = "1000",
          .text4 = "7.9"},
         "49.3701415",
         "kg",
         "49.37"},
        {"hollow cylinder, stainless steel",
         {.tag = "1",
          .check1 = true,
          .text1 = "219",
          .text2 = "200",
          .text3 = "1000",
          .text4 = "8"},
         "49.99508",
         "kg",
         "50."},
        {"cuboid",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "10", .text4 = "7.9"},
         "39.5",
         "kg",
         std::nullopt},
        {"lug supports",
         {.tag = "3",
          .text1 = "1000",
          .text2 = "10",
          .text3 = "8",
          .text6 = "200",
          .text7 = "12",
          .text8 = "140",
          .text9 = "35"},
         "1230.94074264866",
         "mm",
         std::nullopt},
        {"nozzle on ellipsoidal head",
         {.tag = "4",
          .check1 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "300"},
         "35.8144976586623",
         "mm",
         std::nullopt},
        {"nozzle on cylindrical shell",
         {.tag = "4",
          .check2 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "300"},
         "59.3255962314441",
         "mm",
         std::nullopt},
        {"jacket",
         {.tag = "5", .text1 = "1000", .text2 = "10", .text3 = "1500", .text6 = "1.2"},
         "6.0042",
         "M2",
         std::nullopt},
        {"coil",
         {.tag = "6", .text1 = "800", .text2 = "38", .text3 = "10"},
         "2.9973184",
         "M2",
         std::nullopt},
        {"tube bundle",
         {.tag = "7", .text1 = "25", .text2 = "3000", .text3 = "100"},
         "23.55",
         "M2",
         std::nullopt},
        {"ellipsoidal vessel",
         {.tag = "8", .check1 = true, .text1 = "1000", .text2 = "2000"},
         "1.70083333333333",
         "M3",
         std::nullopt},
        {"plain cylinder",
         {.tag = "8", .check2 = true, .text1 = "1000", .text2 = "2000"},
         "1.57075",
         "M3",
         std::nullopt},

        {"inner diameter larger than outer",
         {.tag = "1",
          .check2 = true,
          .text1 = "200",
          .text2 = "219",
          .text3 = "1000",
          .text4 = "7.9"},
         "-49.3701415",
         "kg",
         "-49.37"},
        {"fields typed with units",
         {.tag = "1",
          .check2 = true,
          .text1 = "219mm",
          .text2 = "200 mm",
          .text3 = "1000mm",
          .text4 = "7.9"},
         "49.3701415",
         "kg",
         "49.37"},
        {"all fields empty", {.tag = "1", .check2 = true}, "0", "kg", "."},
        {"empty density",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "10"},
         "0",
         "kg",
         std::nullopt},
        {"ellipsoidal nozzle at the axis",
         {.tag = "4", .check1 = true, .text1 = "1000", .text2 = "10", .text3 = "0", .text7 = "0"},
         "10",
         "mm",
         std::nullopt},
        {"cylindrical nozzle at the axis",
         {.tag = "4", .check2 = true, .text1 = "1000", .text2 = "10", .text3 = "0", .text7 = "0"},
         "10",
         "mm",
         std::nullopt},
        {"small plain cylinder",
         {.tag = "8", .check2 = true, .text1 = "10", .text2 = "10"},
         "7.85375E-07",
         "M3",
         std::nullopt},
        {"small ellipsoidal vessel",
         {.tag = "8", .check1 = true, .text1 = "10", .text2 = "10"},
         "9.15833333333333E-07",
         "M3",
         std::nullopt},
        {"one tube of one millimetre",
         {.tag = "7", .text1 = "1", .text2 = "1", .text3 = "1"},
         "3.14E-06",
         "M2",
         std::nullopt},
        {"large cuboid",
         {.tag = "2", .text1 = "100000", .text2 = "100000", .text3 = "100000", .text4 = "7.9"},
         "7900000000",
         "kg",
         std::nullopt},
        {"fractional turns",
         {.tag = "6", .text1 = "800", .text2 = "38", .text3 = "10.5"},
         "3.14718432",
         "M2",
         std::nullopt},
        {"jacket without head area",
         {.tag = "5", .text1 = "1000", .text2 = "10", .text3 = "1500"},
         "4.8042",
         "M2",
         std::nullopt},
        {"both boxes ticked: the first decides",
         {.tag = "8", .check1 = true, .check2 = true, .text1 = "1000", .text2 = "2000"},
         "1.70083333333333",
         "M3",
         std::nullopt},
        {"mode text with blanks",
         {.tag = " 7 ", .text1 = "25", .text2 = "3000", .text3 = "100"},
         "23.55",
         "M2",
         std::nullopt},
        {"full-width digits",
         {.tag = "1",
          .check2 = true,
          .text1 = "２１９",
          .text2 = "２００",
          .text3 = "１０００",
          .text4 = "7.9"},
         "49.3701415",
         "kg",
         "49.37"},
        // A field the formula does not name is not read, whatever it holds.
        {"unread fields beyond range",
         {.tag = "7",
          .text1 = "25",
          .text2 = "3000",
          .text3 = "100",
          .text4 = "1e400",
          .text6 = "1e400",
          .text7 = "1e400",
          .text8 = "1e400",
          .text9 = "1e400"},
         "23.55",
         "M2",
         std::nullopt},
        {"text6 does not enter the nozzle height",
         {.tag = "4",
          .check1 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text6 = "1e400",
          .text7 = "300"},
         "35.8144976586623",
         "mm",
         std::nullopt},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const core::Outcome outcome = core::compute(c.snapshot);
        const core::Result* result = resultOf(outcome);
        // A fatal assertion, since the lines below dereference the pointer. It leaves the whole
        // test, so cases after the first one without a result are not run.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->text, c.text);
        EXPECT_EQ(result->unit, c.unit);
        // Compares optionals, so a mode expected to have no printed line fails here if it starts
        // to produce one, even an empty one.
        EXPECT_EQ(result->printedLine, c.printedLine);
    }
}

// Mode 1 subtracts two close squares: the operations in their written order give exactly
// this double, whose 15-digit form rounds up to ...415.
TEST(Compute, HollowCylinderValueIsBitExact) {
    const Snapshot carbon{.tag = "1",
                          .check2 = true,
                          .text1 = "219",
                          .text2 = "200",
                          .text3 = "1000",
                          .text4 = "7.9"};
    // Only the density differs between the two snapshots, so both values go through the same
    // subtraction of squares, 47961 - 40000 = 7961.
    Snapshot stainless = carbon;
    stainless.text4 = "8";
    const core::Outcome carbonOutcome = core::compute(carbon);
    const core::Outcome stainlessOutcome = core::compute(stainless);
    ASSERT_NE(resultOf(carbonOutcome), nullptr);
    ASSERT_NE(resultOf(stainlessOutcome), nullptr);
    // Exact equality is intended. Regrouping the factors can shift the last bits while the
    // 15-digit text stays the same, and a comparison with a tolerance would let that pass.
    EXPECT_EQ(resultOf(carbonOutcome)->value, 49.370141499999974);
    EXPECT_EQ(resultOf(stainlessOutcome)->value, 49.99507999999997);
}

// One input that must end in a failure, with the kind expected. The kind matters as much as the
// failing, because some inputs contain two faults and only one can be reported.
struct FailureCase {
    std::string name;
    Snapshot snapshot;
    Failure failure;
};

TEST(Compute, Failures) {
    // The negative roots come from geometry: with text1 = 1000, text3 = 108 and text7 = 480, the
    // far edge lies at 480 + 54 = 534, beyond the inner radius of 500, so 500² - 534² is below
    // zero. Range is judged on intermediate values too: 1e300 * 1e300 overflows, and multiplying
    // by zero afterwards must not hide it, though infinity times zero is NaN and no longer
    // infinite. &H100000000 is 2^32, small for a double but still out of range. Mode text is read
    // more strictly than the fields: "1mm" and "" fail here, while "219mm" and an empty field are
    // accepted.
    const std::vector<FailureCase> cases{
        {"cylindrical nozzle beyond the shell",
         {.tag = "4",
          .check2 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "480"},
         Failure::NegativeRoot},
        {"ellipsoidal nozzle beyond the head",
         {.tag = "4",
          .check1 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "480"},
         Failure::NegativeRoot},
        {"ellipsoidal nozzle outside the outer surface",
         {.tag = "4",
          .check1 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "0",
          .text7 = "1100"},
         Failure::NegativeRoot},
        {"chord longer than the circle",
         {.tag = "3", .text1 = "100", .text2 = "0", .text3 = "0", .text6 = "500", .text7 = "0"},
         Failure::NegativeRoot},
        {"field beyond range",
         {.tag = "1",
          .check2 = true,
          .text1 = "1e400",
          .text2 = "200",
          .text3 = "1000",
          .text4 = "7.9"},
         Failure::OutOfRange},
        {"density beyond range",
         {.tag = "2", .text1 = "1", .text2 = "1", .text3 = "1", .text4 = "-1e309"},
         Failure::OutOfRange},
        {"hexadecimal beyond 32 bits",
         {.tag = "8", .check2 = true, .text1 = "&H100000000"},
         Failure::OutOfRange},
        {"square beyond range",
         {.tag = "1",
          .check2 = true,
          .text1 = "1e200",
          .text2 = "1e200",
          .text3 = "1",
          .text4 = "7.9"},
         Failure::OutOfRange},
        {"product beyond range",
         {.tag = "2", .text1 = "1e300", .text2 = "1e300", .text3 = "1", .text4 = "7.9"},
         Failure::OutOfRange},
        {"product beyond range times zero",
         {.tag = "2", .text1 = "1e300", .text2 = "1e300", .text3 = "0", .text4 = "7.9"},
         Failure::OutOfRange},
        {"cube beyond range",
         {.tag = "8", .check1 = true, .text1 = "1e110", .text2 = "0"},
         Failure::OutOfRange},
        {"square under a root beyond range",
         {.tag = "3", .text1 = "1e200", .text6 = "1", .text8 = "1"},
         Failure::OutOfRange},
        {"sum beyond range",
         {.tag = "5",
          .text1 = "5e307",
          .text2 = "0",
          .text3 = "1",
          .text6 = "1.7976931348623157e308"},
         Failure::OutOfRange},
        {"coil beyond range",
         {.tag = "6", .text1 = "1e200", .text2 = "1e200", .text3 = "1"},
         Failure::OutOfRange},
        // The first fault in the order of the formula is the one reported.
        {"outer root beyond range before inner root negative",
         {.tag = "4",
          .check2 = true,
          .text1 = "1000",
          .text2 = "1e200",
          .text3 = "108",
          .text7 = "480"},
         Failure::OutOfRange},
        {"outer root negative before inner root beyond range",
         {.tag = "4",
          .check2 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "1e200",
          .text7 = "600"},
         Failure::NegativeRoot},
        {"mode text not a number", {.tag = "abc"}, Failure::NotANumber},
        {"empty mode text", {.tag = ""}, Failure::NotANumber},
        {"mode text with a unit", {.tag = "1mm", .text1 = "1"}, Failure::NotANumber},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const core::Outcome outcome = core::compute(c.snapshot);
        // Must come before std::get, which throws when another alternative is held. NoResult fails
        // here as well, so "nothing to compute" cannot pass for a failure.
        ASSERT_TRUE(std::holds_alternative<Failure>(outcome));
        EXPECT_EQ(std::get<Failure>(outcome), c.failure);
    }
}

TEST(Compute, NoBranchMatches) {
    // These tags are readable numbers, which separates them from the NotANumber cases. "4.5" shows
    // that the mode is not rounded or truncated to 4, and "1e-400", too small for a double, ends
    // in no result where 1e400 in a field that is read ends in OutOfRange. Modes 4 and 8 need a
    // ticked box to pick their variant, so complete operands alone are not enough.
    const std::vector<Snapshot> cases{
        {.tag = "9", .check1 = true, .text1 = "1", .text2 = "1", .text3 = "1", .text4 = "1"},
        {.tag = "0", .check1 = true, .text1 = "1", .text2 = "1", .text3 = "1", .text4 = "1"},
        {.tag = "4.5", .check1 = true, .text1 = "1", .text2 = "1", .text3 = "1", .text4 = "1"},
        {.tag = "-1", .text1 = "1"},
        {.tag = "1e-400", .text1 = "1"},
        {.tag = "4", .text1 = "1000", .text2 = "10", .text3 = "108", .text7 = "300"},
        {.tag = "8", .text1 = "1000", .text2 = "2000"},
        // Neither box ticked: nothing is read, so a field beyond range does not matter.
        {.tag = "8", .text1 = "1e400", .text2 = "2000"},
    };
    for (const Snapshot& snapshot : cases) {
        SCOPED_TRACE("mode text <" + snapshot.tag + ">");
        EXPECT_TRUE(std::holds_alternative<core::NoResult>(core::compute(snapshot)));
    }
}

TEST(Compute, ModeNumberIsReadAsANumber) {
    const Snapshot plain{.tag = "7", .text1 = "25", .text2 = "3000", .text3 = "100"};
    // Different spellings of seven, with a decimal point, a sign or an exponent in either case.
    // The mode is matched by value, not by its characters, so "70e-1" must come out as exactly 7
    // to reach the same formula: 25 * 3000 * 100 * 3.14 / 1e6 = 23.55.
    for (const std::string tag : {"7.0", "+7", "7e0", "0.7E1", "70e-1"}) {
        SCOPED_TRACE(tag);
        // A fresh copy for each spelling keeps the operands fixed, so a differing result can only
        // come from how the tag was read.
        Snapshot spelled = plain;
        spelled.tag = tag;
        const core::Outcome outcome = core::compute(spelled);
        const core::Result* result = resultOf(outcome);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->text, "23.55");
    }
}

}  // namespace
