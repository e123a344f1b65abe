/*
 * Checks core::implausibilityNote() against a table of snapshots, each paired with the exact note
 * expected for it or with none. The test walks the table and compares the whole optional, so a
 * missing note, a superfluous one and a changed wording all fail. Rows with a weight, an area or a
 * volume probe its sign; they are followed by quantities for which zero and negative values are
 * acceptable, and by snapshots that give no result. The rows share no state, so they can be added
 * or reordered freely.
 */
#include "core/plausibility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using core::Snapshot;

// One row of the table. It is filled by position, so the label, the input and the expectation must
// stay in this order.
struct NoteCase {
    // Serves only to identify the row in a failure message; it never reaches the function under
    // test.
    std::string name;
    Snapshot snapshot;
    // std::nullopt demands that no note is given. An empty string would be a different
    // expectation, since an optional holding "" does not equal an empty optional.
    std::optional<std::string> note;
};

// The default length and density are positive, so a row that gives only D and d tests the
// diameters alone. A row that changes the density must spell out the length too, as "no density"
// does with "1000" and "".
Snapshot hollowCylinder(std::string D, std::string d, std::string L = "1000",
                        std::string rho = "7.9") {
    // Designated initializers must follow the order in which Snapshot declares its members; those
    // left out, check1 and the later texts among them, keep their defaults.
    return {.tag = "1", .check2 = true, .text1 = D, .text2 = d, .text3 = L, .text4 = rho};
}

// Each branch with a weight, an area or a volume at the boundary 0 and on both sides of it;
// the hollow cylinder also at D = d and on both sides, whatever the weight's sign.
TEST(ImplausibilityNote, OnlyWhereNoRealPartHasTheDimensions) {
    // The ending shared by all notes in the table. It is a std::string because two string literals
    // cannot be joined with +.
    const std::string check = "，请检查尺寸";
    // The hollow cylinder's weight goes with (D² − d²) · L. For D = 200 and d = 219 the first
    // factor is 40000 − 47961 = −7961, so L = −1000 makes the weight positive, and the note
    // expected there names only the diameters. With D = 219 and d = −300 the order of the
    // diameters is right but 47961 − 90000 is negative, so only the weight is named. The length
    // 1e-300 must stay without a note: a tiny positive weight does not count as 0.
    const std::vector<NoteCase> cases{
        {"outer above inner", hollowCylinder("219", "200"), std::nullopt},
        {"outer just above inner", hollowCylinder("219.000000001", "219"), std::nullopt},
        {"outer equal to inner", hollowCylinder("219", "219"),
         "外径 D 等于内径 d：重量为 0" + check},
        {"outer below inner", hollowCylinder("200", "219"), "外径 D 小于内径 d：重量为负" + check},
        {"outer just below inner", hollowCylinder("218.999999999", "219"),
         "外径 D 小于内径 d：重量为负" + check},
        {"outer below inner, negative length", hollowCylinder("200", "219", "-1000"),
         "外径 D 小于内径 d" + check},
        {"negative outer of larger size than inner", hollowCylinder("-300", "200"),
         "外径 D 小于内径 d" + check},
        {"negative inner of larger size than outer", hollowCylinder("219", "-300"),
         "重量为负" + check},
        {"zero length", hollowCylinder("219", "200", "0"), "重量为 0" + check},
        {"negative length", hollowCylinder("219", "200", "-1"), "重量为负" + check},
        {"no density", hollowCylinder("219", "200", "1000", ""), "重量为 0" + check},
        {"tiny length", hollowCylinder("219", "200", "1e-300"), std::nullopt},

        {"cuboid",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "10", .text4 = "7.9"},
         std::nullopt},
        {"cuboid without height",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "0", .text4 = "7.9"},
         "重量为 0" + check},
        {"cuboid of negative height",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "-10", .text4 = "7.9"},
         "重量为负" + check},
        {"cuboid of negative zero height",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "-0", .text4 = "7.9"},
         "重量为 0" + check},

        {"jacket", {.tag = "5", .text1 = "1000", .text2 = "10", .text3 = "1500"}, std::nullopt},
        {"jacket of no length, small head",
         {.tag = "5", .text1 = "1000", .text3 = "0", .text6 = "1e-9"},
         std::nullopt},
        {"jacket of no length, no head",
         {.tag = "5", .text1 = "1000", .text3 = "0", .text6 = "0"},
         "面积为 0" + check},
        {"jacket of no length, negative head",
         {.tag = "5", .text1 = "1000", .text3 = "0", .text6 = "-1"},
         "面积为负" + check},
        {"coil", {.tag = "6", .text1 = "800", .text2 = "38", .text3 = "10"}, std::nullopt},
        {"coil of no turns",
         {.tag = "6", .text1 = "800", .text2 = "38", .text3 = "0"},
         "面积为 0" + check},
        {"coil of negative turns",
         {.tag = "6", .text1 = "800", .text2 = "38", .text3 = "-1"},
         "面积为负" + check},
        {"one tube", {.tag = "7", .text1 = "1", .text2 = "1", .text3 = "1"}, std::nullopt},
        {"no tubes",
         {.tag = "7", .text1 = "25", .text2 = "3000", .text3 = "0"},
         "面积为 0" + check},
        {"negative tubes",
         {.tag = "7", .text1 = "25", .text2 = "3000", .text3 = "-1"},
         "面积为负" + check},

        {"heads alone", {.tag = "8", .check1 = true, .text1 = "1000", .text2 = "0"}, std::nullopt},
        {"no diameter, ellipsoidal",
         {.tag = "8", .check1 = true, .text1 = "0", .text2 = "2000"},
         "容积为 0" + check},
        {"negative length, ellipsoidal",
         {.tag = "8", .check1 = true, .text1 = "1000", .text2 = "-2000"},
         "容积为负" + check},
        {"negative diameter, ellipsoidal, above 0",
         {.tag = "8", .check1 = true, .text1 = "-1000", .text2 = "2000"},
         std::nullopt},
        {"plain cylinder",
         {.tag = "8", .check2 = true, .text1 = "10", .text2 = "10"},
         std::nullopt},
        {"plain cylinder of no length",
         {.tag = "8", .check2 = true, .text1 = "1000", .text2 = "0"},
         "容积为 0" + check},
        {"plain cylinder of negative length",
         {.tag = "8", .check2 = true, .text1 = "1000", .text2 = "-1"},
         "容积为负" + check},

        // A mounting size and a nozzle height can be 0 or negative on a real part.
        {"lug supports, negative",
         {.tag = "3", .text1 = "100", .text6 = "0", .text8 = "0", .text9 = "100"},
         std::nullopt},
        {"lug supports, zero", {.tag = "3"}, std::nullopt},
        {"nozzle at the axis, negative",
         {.tag = "4", .check2 = true, .text1 = "1000", .text2 = "-10"},
         std::nullopt},
        {"nozzle, zero", {.tag = "4", .check1 = true, .text1 = "1000"}, std::nullopt},

        // No result, no note.
        {"failure",
         {.tag = "4",
          .check2 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "480"},
         std::nullopt},
        {"field beyond range", hollowCylinder("200", "219", "1e400"), std::nullopt},
        {"no branch", {.tag = "8", .text1 = "0", .text2 = "0"}, std::nullopt},
        {"mode text not a number", {.tag = "x"}, std::nullopt},
    };
    // EXPECT_EQ does not end the test, so one run reports every failing row.
    for (const NoteCase& c : cases) {
        // The trace lasts until the end of this iteration, so a failure carries the name of its
        // own row alone.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::implausibilityNote(c.snapshot), c.note);
    }
}

}  // namespace
