/*
 * Checks the lines core::formulaText writes against texts written by hand and against a separate
 * evaluation by formula_reader. branches() is the table the tests share: an entry selects a
 * calculation, ties Snapshot fields to symbols and holds the formula, and filled() puts field
 * texts into a copy of its selection. For a line with a result, cut() separates expression from
 * result, the expression is worked out again, and the value must equal that of core::compute to
 * the last bit, for fixed examples and for random fields. Failing calculations and selections that
 * have no formula are tested from tables of their own.
 */
#include "core/formula_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "formula_reader.h"

namespace {

using core::Snapshot;

// One branch: how to select it, the fields its formula names with their symbols, and the
// formula as the calculation's description writes it.
struct BranchCase {
    std::string name;
    Snapshot selection;
    // Pointers to members let one table fill whichever text fields a branch uses. Their order is
    // the order in which the example tables list their texts, so changing one means changing the
    // other.
    std::vector<std::pair<std::string Snapshot::*, std::string>> fields;
    std::string formula;
};

using S = Snapshot;
// ExampleCase and FailureCase name an entry by its position, from 0 for the hollow cylinder to 9
// for the plain cylinder. An entry inserted in the middle would shift these numbers, so a new one
// belongs at the end. The list is built at the first call and the reference stays valid for the
// rest of the run.
const std::vector<BranchCase>& branches() {
    static const std::vector<BranchCase> cases{
        {"hollow cylinder",
         {.tag = "1", .check2 = true},
         {{&S::text1, "D"}, {&S::text2, "d"}, {&S::text3, "L"}, {&S::text4, "ρ"}},
         "W = 3.14 × ((D ÷ 10)² − (d ÷ 10)²) ÷ 4 × L ÷ 10 × ρ ÷ 1000"},
        {"cuboid",
         {.tag = "2"},
         {{&S::text1, "a"}, {&S::text2, "b"}, {&S::text3, "h"}, {&S::text4, "ρ"}},
         "W = a × b × h × ρ ÷ 1000000"},
        {"lug supports",
         {.tag = "3"},
         {{&S::text1, "Dn"},
          {&S::text2, "δn"},
          {&S::text3, "δ3"},
          {&S::text6, "b2"},
          {&S::text7, "δ2"},
          {&S::text8, "l2"},
          {&S::text9, "S1"}},
         "M = √((Dn + 2 × δn + 2 × δ3)² − (b2 − 2 × δ2)²) + 2 × (l2 − S1)"},
        {"nozzle on ellipsoidal head",
         {.tag = "4", .check1 = true},
         {{&S::text1, "Dn"}, {&S::text2, "δn"}, {&S::text3, "dn"}, {&S::text7, "x"}},
         "H = √((4 × (Dn ÷ 4 + δn)² − x²) ÷ 4) − √((4 × (Dn ÷ 4)² − (x + dn ÷ 2)²) ÷ 4)"},
        {"nozzle on cylindrical shell",
         {.tag = "4", .check2 = true},
         {{&S::text1, "Dn"}, {&S::text2, "δn"}, {&S::text3, "dn"}, {&S::text7, "x"}},
         "H = √((Dn ÷ 2 + δn)² − x²) − √((Dn ÷ 2)² − (x + dn ÷ 2)²)"},
        {"jacket",
         {.tag = "5"},
         {{&S::text1, "Dn"}, {&S::text2, "δ"}, {&S::text3, "L"}, {&S::text6, "S"}},
         "A = 3.14 × (Dn + 2 × δ) × L ÷ 1000000 + S"},
        {"coil",
         {.tag = "6"},
         {{&S::text1, "di"}, {&S::text2, "d"}, {&S::text3, "N"}},
         "A = 3.14 × di × d × 3.14 × N ÷ 1000000"},
        {"tube bundle",
         {.tag = "7"},
         {{&S::text1, "d"}, {&S::text2, "L"}, {&S::text3, "n"}},
         "A = 3.14 × d × L × n ÷ 1000000"},
        {"ellipsoidal vessel",
         {.tag = "8", .check1 = true},
         {{&S::text1, "Dn"}, {&S::text2, "H"}},
         "V = (2 ÷ 3 × 3.14 × (Dn ÷ 2)³ ÷ 2 + 3.14 × (Dn ÷ 2)² × H) ÷ 10⁹"},
        {"plain cylinder",
         {.tag = "8", .check2 = true},
         {{&S::text1, "Dn"}, {&S::text2, "H"}},
         "V = 3.1415 × (Dn ÷ 2)² × H ÷ 10⁹"},
    };
    return cases;
}

// Pairs texts with the branch's fields by position. at() throws if a case lists too few texts,
// while surplus ones are ignored.
Snapshot filled(const BranchCase& branch, const std::vector<std::string>& texts) {
    Snapshot snapshot = branch.selection;
    for (std::size_t i = 0; i < branch.fields.size(); ++i)
        snapshot.*branch.fields[i].first = texts.at(i);
    return snapshot;
}

// "W = <expression> = 49.3701415 kg" cut into the expression and what follows its last " = ".
struct Line {
    std::string expression;
    std::string result;
};
Line cut(const std::string& numbers) {
    const std::size_t first = numbers.find(" = ");
    const std::size_t last = numbers.rfind(" = ");
    // One separator alone means a line without a result, as failures have. The empty expression
    // returned then is rejected by the reader, so such a line cannot pass for a worked one.
    if (first == std::string::npos || last == first)
        return {};
    // The 3 is the length of " = ". In "W = 7 = 7 kg" the separators are at 1 and 5, so the
    // expression is the 5 − 1 − 3 = 1 character from position 4, and the result is "7 kg" from
    // position 8.
    return {numbers.substr(first + 3, last - first - 3), numbers.substr(last + 3)};
}

// The same double; a zero's sign shows nowhere, neither in a text nor in what is made of it.
bool sameValue(double a, double b) {
    // Comparing bits allows no tolerance, and two NaNs with the same bits count as equal, which ==
    // would deny. Zeros need the second test because 0 and -0 differ in the sign bit.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (a == 0 && b == 0);
}

std::string hex(double value) {
    // The longest finite value, such as "-1.fffffffffffffp-1022", takes 22 characters. to_chars
    // writes no terminating zero, so the string is built up to the returned end.
    char text[32];
    return std::string(text,
                       std::to_chars(text, text + sizeof text, value, std::chars_format::hex).ptr);
}

TEST(FormulaText, SymbolsAreTheFormulaAsDescribed) {
    for (const BranchCase& branch : branches()) {
        SCOPED_TRACE(branch.name);
        // The selection is passed with no field texts filled in, so the symbolic formula must not
        // depend on what the fields hold.
        const auto text = core::formulaText(branch.selection);
        // ASSERT leaves the test here, because the next line dereferences text.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->symbols, branch.formula);
    }
}

struct ExampleCase {
    std::size_t branch;
    std::vector<std::string> fields;
    std::string numbers;
};

// The calculations' worked examples with their numbers put in by hand, and a few that show how
// a number is written where its plain text would misread or not read back exactly.
TEST(FormulaText, NumbersOfTheWorkedExamples) {
    // The first line by hand: 21.9² − 20² = 79.61, × 3.14 ÷ 4 = 62.49385, × 1000 ÷ 10 × 7.9 ÷ 1000
    // = 49.3701415. With D and d exchanged only the sign changes, since no root is involved. In
    // the 1E+20 case the square of 1E-07 is far below the last digit of 2.5E+39, so both roots are
    // the same double and the difference is exactly 0.
    const std::vector<ExampleCase> cases{
        {0,
         {"219", "200", "1000", "7.9"},
         "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = 49.3701415 kg"},
        {0,
         {"219", "200", "1000", "8"},
         "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 8 ÷ 1000 = 49.99508 kg"},
        {0,
         {"200", "219", "1000", "7.9"},
         "W = 3.14 × ((200 ÷ 10)² − (219 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = -49.3701415 kg"},
        {1, {"1000", "500", "10", "7.9"}, "W = 1000 × 500 × 10 × 7.9 ÷ 1000000 = 39.5 kg"},
        {2,
         {"1000", "10", "8", "200", "12", "140", "35"},
         "M = √((1000 + 2 × 10 + 2 × 8)² − (200 − 2 × 12)²) + 2 × (140 − 35) = 1230.94074264866 "
         "mm"},
        {3,
         {"1000", "10", "108", "300"},
         "H = √((4 × (1000 ÷ 4 + 10)² − 300²) ÷ 4) − √((4 × (1000 ÷ 4)² − (300 + 108 ÷ 2)²) ÷ 4) "
         "= 35.8144976586623 mm"},
        {4,
         {"1000", "10", "108", "300"},
         "H = √((1000 ÷ 2 + 10)² − 300²) − √((1000 ÷ 2)² − (300 + 108 ÷ 2)²) = 59.3255962314441 "
         "mm"},
        {5,
         {"1000", "10", "1500", "1.2"},
         "A = 3.14 × (1000 + 2 × 10) × 1500 ÷ 1000000 + 1.2 = 6.0042 M2"},
        {5,
         {"1000", "10", "1500", ""},
         "A = 3.14 × (1000 + 2 × 10) × 1500 ÷ 1000000 + 0 = 4.8042 M2"},
        {6, {"800", "38", "10"}, "A = 3.14 × 800 × 38 × 3.14 × 10 ÷ 1000000 = 2.9973184 M2"},
        {7, {"25", "3000", "100"}, "A = 3.14 × 25 × 3000 × 100 ÷ 1000000 = 23.55 M2"},
        {8,
         {"1000", "2000"},
         "V = (2 ÷ 3 × 3.14 × (1000 ÷ 2)³ ÷ 2 + 3.14 × (1000 ÷ 2)² × 2000) ÷ 10⁹ = "
         "1.70083333333333 M3"},
        {9, {"1000", "2000"}, "V = 3.1415 × (1000 ÷ 2)² × 2000 ÷ 10⁹ = 1.57075 M3"},
        {9, {"10", "10"}, "V = 3.1415 × (10 ÷ 2)² × 10 ÷ 10⁹ = 7.85375E-07 M3"},
        // Each number as read, by the number-to-text rule.
        {0,
         {"219mm", " 2 0 0", "1e3", "&H8"},
         "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 8 ÷ 1000 = 49.99508 kg"},
        // Negative numbers in brackets; a number in exponent form too where it is squared.
        {4,
         {"-1000", "&HFFFF", "1e-5", "-300"},
         "H = √(((-1000) ÷ 2 + (-1))² − (-300)²) − √(((-1000) ÷ 2)² − ((-300) + 1E-05 ÷ 2)²) = "
         "1.24929531480836 mm"},
        {4,
         {"1e20", "0", "0", "1e-7"},
         "H = √((1E+20 ÷ 2 + 0)² − (1E-07)²) − √((1E+20 ÷ 2)² − (1E-07 + 0 ÷ 2)²) = 0 mm"},
        // More digits than 15 where only they read back as the number the formula took.
        {7,
         {"1.2345678901234567", "0.1", "1"},
         "A = 3.14 × 1.2345678901234567 × 0.1 × 1 ÷ 1000000 = 3.87654317498765E-07 M2"},
    };
    for (const ExampleCase& c : cases) {
        const BranchCase& branch = branches().at(c.branch);
        SCOPED_TRACE(branch.name + ": " + c.numbers);
        const Snapshot snapshot = filled(branch, c.fields);
        const auto text = core::formulaText(snapshot);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->numbers, c.numbers);
        const core::Outcome outcome = core::compute(snapshot);
        // std::get below throws on the wrong alternative, so the kind of outcome is settled first.
        ASSERT_TRUE(std::holds_alternative<core::Result>(outcome));
        // The expected text is evaluated, not the one produced, so a slip in a hand-written
        // example shows up here as well.
        const auto value = formula_reader::evaluate(cut(c.numbers).expression);
        ASSERT_TRUE(value.has_value());
        // Compares the full doubles, because the result printed in the line is rounded and could
        // hide a difference in the last bits.
        EXPECT_PRED2(sameValue, *value, std::get<core::Result>(outcome).value);
    }
}

// A field's text as a designer might type or paste it, with the number it stands for.
struct TypedField {
    std::string text;
    // Found without core's own field reading, so a field that core misreads shows as a mismatch in
    // the random test.
    double value;
};

// Draws a kind from 0 to 99, and each bound below closes one kind's share: whole millimetres get 0
// to 24, a quarter of the fields, hexadecimal gets 84 to 87, and the number beyond range gets 98
// and 99.
TypedField randomField(std::mt19937_64& random) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto whole = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    char text[64];
    // Without a format, to_chars writes the shortest text that reads back as the same double, so
    // text and value agree exactly. With a precision it rounds, and value is then no longer what
    // the text says.
    const auto written = [&](double value, auto... format) {
        const std::string t(text, std::to_chars(text, text + sizeof text, value, format...).ptr);
        return TypedField{t, value};
    };
    // from_chars stops at the first character that cannot belong to the number, so "219mm" gives
    // 219, and an empty text leaves value at 0.
    const auto readBack = [](std::string t) {
        double value = 0;
        std::from_chars(t.data(), t.data() + t.size(), value);
        return TypedField{t, value};
    };
    const int kind = whole(0, 99);
    if (kind < 25)  // millimetres as on a drawing
        return readBack(std::to_string(whole(0, 3000)));
    // to_string writes six decimals. Seven characters still hold the largest value, "5000.00",
    // with both its decimals, and shorter ones keep some zeros at the end, as in "123.450".
    if (kind < 40)  // with decimals
        return readBack(std::to_string(whole(0, 500000) / 100.0).substr(0, 7));
    if (kind < 50)  // negative
        return readBack("-" + std::to_string(whole(1, 3000)));
    if (kind < 62) {  // in exponent form, from tiny to large
        const double value = uniform(1, 10) * std::pow(10, whole(-12, 20));
        // Only the rounded text is kept and read again: 12345.678 with two decimals is written
        // "1.23e+04", and the field's number must then be 12300.
        return readBack(written(value, std::chars_format::scientific, whole(0, 5)).text);
    }
    if (kind < 74)  // more digits than 15: most such doubles need 16 or 17
        return written(uniform(0, 3000));
    if (kind < 84) {  // anywhere in the range, either sign: squares and products overflow
        // The exponent is drawn evenly, so magnitudes spread from the subnormals to the largest
        // doubles instead of crowding near the top. Only a factor of exactly 1 or -1 with exponent
        // 1024 becomes infinite, and the next line replaces that draw by "0".
        const double value = std::ldexp(uniform(-1, 1), whole(-1074, 1024));
        return std::isfinite(value) ? written(value) : readBack("0");
    }
    if (kind < 88) {  // hexadecimal, read as a signed 16-bit number
        const int bits = whole(0, 0xFFFF);
        std::snprintf(text, sizeof text, "&H%X", static_cast<unsigned>(bits));
        // Two's complement in 16 bits: FFFF is 65535 − 65536 = -1 and 8000 is -32768, while 7FFF
        // stays 32767.
        return {text, static_cast<double>(bits >= 0x8000 ? bits - 0x10000 : bits)};
    }
    if (kind < 92)  // typed with its unit
        return readBack(std::to_string(whole(1, 3000)) + "mm");
    if (kind < 96)
        return readBack("");
    // from_chars keeps the sign and gives -0.0, one source of the signed zeros that sameValue lets
    // pass.
    if (kind < 98)
        return readBack("-0");
    // readBack would not do here, as from_chars reports such a number as out of range without
    // storing it. Infinity carries the overflow into the described formula.
    return {"1e400", INFINITY};
}

// Each formula line, worked out again by a reader that knows nothing of the core, gives the
// result Compute gave to the last bit; and the formula as described, with the fields' numbers
// bound to its symbols, gives it too. Where Compute fails, the line says the same failure.
TEST(FormulaText, NumbersWorkOutToTheResultExactly) {
    // The fixed seed repeats the same fields from run to run. Another standard library may draw
    // others, since the distributions' algorithms are left to it.
    std::mt19937_64 random(20261226);
    constexpr int kPerBranch = 10000;
    for (const BranchCase& branch : branches()) {
        SCOPED_TRACE(branch.name);
        const std::string described = branch.formula.substr(branch.formula.find(" = ") + 3);
        int results = 0, exponentForms = 0, negatives = 0, failures = 0;
        // Ten failures end a branch early, so that one fault does not flood the output. The counts
        // checked after the loop may then fall short too.
        for (int i = 0; i < kPerBranch && failures < 10; ++i) {
            std::vector<std::string> texts;
            formula_reader::Symbols symbols;
            // Texts are collected in the order of branch.fields, which filled() relies on, and the
            // same number is bound to the symbol for the described formula.
            for (const auto& [field, symbol] : branch.fields) {
                const TypedField typed = randomField(random);
                texts.push_back(typed.text);
                symbols[symbol] = typed.value;
            }
            const Snapshot snapshot = filled(branch, texts);
            const core::Outcome outcome = core::compute(snapshot);
            const auto text = core::formulaText(snapshot);
            const auto fromDescription = formula_reader::evaluate(described, symbols);
            if (!text || !fromDescription) {
                ++failures;
                ADD_FAILURE() << "no formula text or no reading of <" << described << ">";
                continue;
            }
            const std::string& numbers = text->numbers;
            bool ok = true;
            if (const auto* result = std::get_if<core::Result>(&outcome)) {
                const Line line = cut(numbers);
                const auto worked = formula_reader::evaluate(line.expression);
                // Three things must agree with Compute: the value of the line's expression, the
                // value of the described formula, and the text and unit after the last " = ".
                ok = worked && sameValue(*worked, result->value) &&
                     sameValue(*fromDescription, result->value) &&
                     line.result == result->text + " " + result->unit;
                ++results;
                exponentForms += line.expression.find('E') != std::string::npos;
                // Subtraction is written with U+2212, so a hyphen after a bracket can only be the
                // sign of a negative number.
                negatives += line.expression.find("(-") != std::string::npos;
            } else {
                const core::Failure failure = std::get<core::Failure>(outcome);
                const std::string why =
                    failure == core::Failure::NegativeRoot ? "，不能开方" : "超出数值范围";
                // The reader knows no failures: a negative root gives NaN, an overflow infinity or
                // NaN. No formula in the table divides by a field, so neither can turn finite
                // again further on.
                ok = numbers.find("：") != std::string::npos && numbers.ends_with(why) &&
                     !std::isfinite(*fromDescription);
            }
            if (!ok) {
                ++failures;
                std::string fields;
                for (const std::string& t : texts)
                    fields += " <" + t + ">";
                // The angle brackets make empty texts visible, and the hexadecimal value shows
                // differences in the last bit.
                ADD_FAILURE() << "fields" << fields << "\n"
                              << numbers << "\ndescription gives " << hex(*fromDescription);
            }
        }
        // Not a count of tests: a guard that the random fields reach every kind of line.
        EXPECT_GT(results, kPerBranch / 5);
        EXPECT_GT(exponentForms, 0);
        EXPECT_GT(negatives, 0);
    }
}

struct FailureCase {
    std::size_t branch;
    std::vector<std::string> fields;
    core::Failure failure;
    std::string numbers;
};

// A failed calculation's line goes as far as the part that fails, the first in reading order,
// and says why; a field beyond range leaves its symbol in the whole formula.
TEST(FormulaText, FailuresStopWhereTheCalculationFails) {
    using core::Failure;
    // In the first case the outer root holds 510² − 480² = 29700 and passes, while the inner one
    // holds 500² − 534² = -35156, so the line runs on to the second root. A field beyond range is
    // different: the line is written to its end with the symbol in place, even where another part
    // has overflowed or not.
    const std::vector<FailureCase> cases{
        {4,
         {"1000", "10", "108", "480"},
         Failure::NegativeRoot,
         "H = √((1000 ÷ 2 + 10)² − 480²) − √((1000 ÷ 2)² − (480 + 108 ÷ 2)²)：根号下为 "
         "-35156，不能开方"},
        {3,
         {"1000", "10", "0", "1100"},
         Failure::NegativeRoot,
         "H = √((4 × (1000 ÷ 4 + 10)² − 1100²) ÷ 4)：根号下为 -234900，不能开方"},
        {2,
         {"100", "0", "0", "500", "0", "", ""},
         Failure::NegativeRoot,
         "M = √((100 + 2 × 0 + 2 × 0)² − (500 − 2 × 0)²)：根号下为 -240000，不能开方"},
        // The outer root fails first, whatever the inner one holds.
        {4,
         {"1000", "10", "1e200", "600"},
         Failure::NegativeRoot,
         "H = √((1000 ÷ 2 + 10)² − 600²)：根号下为 -99900，不能开方"},
        {4,
         {"1000", "1e200", "108", "480"},
         Failure::OutOfRange,
         "H = √((1000 ÷ 2 + 1E+200)²：超出数值范围"},
        {0,
         {"1e200", "1e200", "1", "7.9"},
         Failure::OutOfRange,
         "W = 3.14 × ((1E+200 ÷ 10)²：超出数值范围"},
        {1,
         {"1e300", "1e300", "0", "7.9"},
         Failure::OutOfRange,
         "W = 1E+300 × 1E+300：超出数值范围"},
        {8, {"1e110", "0"}, Failure::OutOfRange, "V = (2 ÷ 3 × 3.14 × (1E+110 ÷ 2)³：超出数值范围"},
        {2,
         {"0", "0", "0", "0", "0", "1e308", "-1e308"},
         Failure::OutOfRange,
         "M = √((0 + 2 × 0 + 2 × 0)² − (0 − 2 × 0)²) + 2 × (1E+308 − (-1E+308)：超出数值范围"},
        // The largest double: its 15-digit text would read beyond range.
        {5,
         {"5e307", "0", "1", "1.7976931348623157e308"},
         Failure::OutOfRange,
         "A = 3.14 × (5E+307 + 2 × 0) × 1 ÷ 1000000 + 1.7976931348623157E+308：超出数值范围"},
        {4,
         {"1000", "10", "1e400", "600"},
         Failure::OutOfRange,
         "H = √((1000 ÷ 2 + 10)² − 600²) − √((1000 ÷ 2)² − (600 + dn ÷ 2)²)：dn 超出数值范围"},
        {0,
         {"1e400", "200", "-1E999", "7.9"},
         Failure::OutOfRange,
         "W = 3.14 × ((D ÷ 10)² − (200 ÷ 10)²) ÷ 4 × L ÷ 10 × 7.9 ÷ 1000：D、L 超出数值范围"},
    };
    for (const FailureCase& c : cases) {
        const BranchCase& branch = branches().at(c.branch);
        SCOPED_TRACE(branch.name + ": " + c.numbers);
        const Snapshot snapshot = filled(branch, c.fields);
        const core::Outcome outcome = core::compute(snapshot);
        ASSERT_TRUE(std::holds_alternative<core::Failure>(outcome));
        // The reason is compared as well as the text, so the line and Compute must blame the same
        // kind of failure.
        EXPECT_EQ(std::get<core::Failure>(outcome), c.failure);
        const auto text = core::formulaText(snapshot);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->numbers, c.numbers);
        // Only the line with numbers is cut short; the symbolic formula stays whole.
        EXPECT_EQ(text->symbols, branch.formula);
    }
}

TEST(FormulaText, NoneWithoutAResult) {
    // Tags 4 and 8 have one branch for each check, so with neither check set they select nothing
    // although their fields are filled in. The other entries have a tag that matches no branch,
    // among them 4.5, which must not be rounded to a neighbour, and an empty one.
    const std::vector<Snapshot> cases{
        {.tag = "9", .text1 = "1", .text2 = "1", .text3 = "1", .text4 = "1"},
        {.tag = "0", .text1 = "1"},
        {.tag = "4.5", .check1 = true, .text1 = "1"},
        {.tag = "4", .text1 = "1000", .text2 = "10", .text3 = "108", .text7 = "300"},
        {.tag = "8", .text1 = "1000", .text2 = "2000"},
        {.tag = "abc", .text1 = "1"},
        {.tag = ""},
    };
    for (const Snapshot& snapshot : cases) {
        SCOPED_TRACE("mode text <" + snapshot.tag + ">");
        EXPECT_EQ(core::formulaText(snapshot), std::nullopt);
    }
}

}  // namespace
