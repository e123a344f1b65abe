#include "core/numeric_text.h"

#include <gtest/gtest.h>

#include "core/decimal_form.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    std::string text;
    std::optional<double> number;
};

void expectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE("text <" + c.text + ">");
        EXPECT_EQ(core::readField(c.text), c.number);
    }
}

TEST(ReadField, DocumentedExamples) {
    expectReads({
        {"", 0},        {"12", 12},     {" 1 2.5", 12.5}, {"- 7", -7},    {"-7", -7},
        {"+7", 7},      {"3.5mm", 3.5}, {"1e3", 1000},    {"1.5D2", 150}, {"&H10", 16},
        {"&HFFFF", -1}, {"&O17", 15},   {",5", 0},        {"1,5", 1},     {".5", 0.5},
        {"1.2.3", 1.2}, {"abc", 0},     {"0000.00", 0},   {"7.9", 7.9},
    });
}

TEST(ReadField, NumberShapes) {
    expectReads({
        {"   ", 0},
        {"\t\n", 0},
        {"mm", 0},
        {"1,000", 1},
        {"5.", 5},
        {"-.5", -0.5},
        {".", 0},
        {"-", 0},
        {"+.e5", 0},
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        {"2E-3", 0.002},
        {"2d+2", 200},
        {"1 e 3", 1000},
        {"1\t2\n3", 123},
        {"1.5e2.5", 150},
        {"--1", 0},
        {"1e3e4", 1000},
        {"007", 7},
        {"1e0000000000000000000000003", 1000},
        // Every step of a field's reading is rounded once: the nearest double, not a sum.
        {"0.1", 0.1},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
    });
}

TEST(ReadField, HexadecimalAndOctal) {
    expectReads({
        {"&H8000", -32768},
        {"&H7FFF", 32767},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H80000000", -2147483648.0},
        {"&H7FFFFFFF", 2147483647},
        {"&hff", 255},
        {"&o777", 511},
        {"&O177777", -1},
        {"&O200000", 65536},
        {"&O37777777777", -1},
        {"&H", 0},
        {"&HG1", 0},
        {"&O8", 0},
        {"&H1F.5", 31},
        {"& H 1 0", 16},
        {"&H00000000FF", 255},
        {"-&H10", 0},
        {"&X10", 0},
        {"&", 0},
        {"&H100000000", std::nullopt},
        {"&O40000000000", std::nullopt},
        {"&HFFFFFFFFFFFFFFFFFFFF", std::nullopt},
    });
}

TEST(ReadField, BeyondDoubleRange) {
    expectReads({
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1.8e308", std::nullopt},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e-400", 0},
        {"-1e-400", 0},
        {"2e-324", 0},
        {"1e99999999999999999999", std::nullopt},
        {"1e-99999999999999999999", 0},
        {"0e999999", 0},
        {"1D400", std::nullopt},
    });
}

// What a Chinese input method types in full-width mode reads like the plain characters;
// white space and invisible marks that come with pasted text are dropped.
TEST(ReadField, FullWidthWhiteSpaceAndInvisibleMarks) {
    expectReads({
        {"１２３．５", 123.5},
        {"－７", -7},
        {"＋７", 7},
        {"1\u30002", 12},
        {"\u3000 219", 219},
        {"1\r\n", 1},
        {"2\u00A05", 25},
        {"1\u20092\u202F3", 123},
        {"\v\f8", 8},
        {"１ｅ３", 1},
        {"２１９ｍｍ", 219},
        {"７．９", 7.9},
        {"&H１０", 16},
        {"1\u200B2", 12},
        {"\uFEFF42", 42},
        {"4\u20602", 42},
    });
}

// A Chinese input method types U+3002 for the "." key after anything but a digit key, and
// documents and web pages write U+2212 for minus.
TEST(ReadField, IdeographicFullStopAndMinusSign) {
    expectReads({
        {"219\u30025", 219.5},
        {"\u30025", 0.5},
        {"\uFF12\uFF11\uFF19\u3002\uFF15", 219.5},
        {"2\u3002", 2},
        {"1\u30022\u30023", 1.2},
        {"\u22125", -5},
        {"\u2212 7.5", -7.5},
        {"1e\u22122", 0.01},
        {"\u2212\u22125", 0},
        {"5\u2212", 5},
        // Look-alikes that stand for nothing still end the number.
        {"1\uFF612", 1},
        {"\u20135", 0},
    });
}

// What another program puts around or inside a number it copies and no one sees: Windows'
// calculator wraps its results in LRO ... PDF, web pages add direction marks, word processors
// soft hyphens. All of them are dropped, as are the byte-order mark and the zero-width joiners.
TEST(ReadField, InvisibleFormatCharactersAreDropped) {
    expectReads({
        {"\u202D219\u202C", 219},
        {"\u202E219", 219},
        {"\u200E219\u200F", 219},
        {"2\u00AD19", 219},
        {"2\u034F1\u180E9", 219},
        {"\u2066-\u20697.5", -7.5},
        {"1\u20642\u061C3", 123},
        {"\uFFF94\uFFFB", 4},
        {"1\U000E00012\U000E007F3", 123},
        {"5\U0001D1735", 55},
        {"\u202A\u202B\u202E\u202C", 0},
        // Next to the ranges: visible or combining characters, which end the number.
        {"1\u034E2", 1},
        {"1\u20652", 1},
        {"1\u00AC2", 1},
        {"1\U0001D1722", 1},
        // The same characters written as the surrogates or overlong forms of broken UTF-8.
        {"1\xED\xA0\x80"
         "2",
         1},
        {"1\xE0\x82\xAD"
         "2",
         1},
    });
}

// Texts whose reading differs from what they show, which the windows name in a note.
TEST(ReadsOtherwiseThanShown, DigitsNumeralsSignsAndLostDigits) {
    const std::vector<std::pair<std::string, bool>> cases{
        // Digits after the number read.
        {"219,5", true},
        {"1.200,5", true},
        {"1,2,3", true},
        {"1.2.3", true},
        {"1\u00A0200,5", true},
        {"kg12", true},
        {"&H1F.5", true},
        {"1.5e2.5", true},
        {"219\uFF0C\uFF15", true},
        {"12 kg 3", true},
        // Chinese numerals, as pasted or as pinyin turns "1e3" into "1二", and the digits of
        // other kinds and scripts.
        {"二百一十九", true},
        {"1二", true},
        {"1.2万", true},
        {"3千", true},
        {"壹仟贰佰", true},
        {"〇", true},
        {"\u0662\u0661\u0669", true},
        {"1\u00BD", true},
        {"\u2460219", true},
        {"H\u2082", true},
        // Signs that change the number, right after it.
        {"50%", true},
        {"50 %", true},
        {"50\uFF05", true},
        {"5\u2030", true},
        {"10\u00B3", true},
        {"10\u207B\u00B3", true},
        // A number too small for a double: read as 0, or with digits lost.
        {"1e-400", true},
        {"-1e-400", true},
        {"1e-99999999999999999999", true},
        {"5e-324", true},
        {"1e-310", true},
        // None of these.
        {"", false},
        {"219", false},
        {"12.5 kg", false},
        {"219*", false},
        {"1e", false},
        {"1e-", false},
        {"1 2 3", false},
        {"\uFF12\uFF11\uFF19\u3002\uFF15", false},
        {"\u202D219\u202C", false},
        {"-", false},
        {"abc", false},
        {"%", false},
        {"12 mm\u00B2", false},
        {"2.5m\u00B3", false},
        {"12.5千克", false},
        {"1.6兆帕", false},
        {"219毫米", false},
        {"0e999", false},
        {"0.000", false},
        {"2.2250738585072014e-308", false},
        {"1e-300", false},
    };
    for (const auto& [text, otherwise] : cases) {
        SCOPED_TRACE("text <" + text + ">");
        EXPECT_EQ(core::readsOtherwiseThanShown(text), otherwise);
    }
}

TEST(ReadField, InvalidUtf8EndsTheNumber) {
    expectReads({
        {"1\xFF"
         "2",
         1},
        {"\xFF", 0},
        {"\xEF\xBC", 0},
        {"1\xEF\xBC", 1},
        {"1\xEF\xBC\x91", 11},
        {"\xC0\xB1", 0},
        {"\x80"
         "5",
         0},
        {"1\xE3\x80", 1},
        {"1\xE3\x80\x80"
         "2",
         12},
        {std::string("1\0"
                     "2",
                     3),
         1},
        {"9\xF4\x90\x80\x80", 9},
    });
}

TEST(ReadField, LongDigitStringsRoundCorrectly) {
    // 2^53 + 1 lies halfway between two doubles: the digit that breaks the tie comes far
    // after the point.
    const std::string halfway = "9007199254740993";
    EXPECT_EQ(core::readField(halfway), 9007199254740992.0);
    EXPECT_EQ(core::readField(halfway + "." + std::string(1000, '0') + "1"), 9007199254740994.0);
    EXPECT_EQ(core::readField(halfway + "." + std::string(1000, '0')), 9007199254740992.0);

    const std::string fourHundredDigits = "1" + std::string(399, '0');
    EXPECT_EQ(core::readField(fourHundredDigits), std::nullopt);
    EXPECT_EQ(core::readField("0." + fourHundredDigits), 0.1);
    EXPECT_EQ(core::readField(std::string(300, '3') + "e-299"), 3.3333333333333335);
    EXPECT_EQ(core::readField("0." + std::string(330, '0') + "1e330"), 0.1);
    EXPECT_EQ(core::readField("1" + std::string(330, '0') + "e-330"), 1);
}

// The exact decimal expansion of mantissa × 2^-power: mantissa × 5^power, with the point
// `power` places from the right.
std::string exactBinaryFraction(std::uint64_t mantissa, int power) {
    std::string digits = std::to_string(mantissa);  // most significant first
    for (int i = 0; i < power; ++i) {
        int carry = 0;
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            const int product = (*d - '0') * 5 + carry;
            *d = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry > 0)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    return "0." + std::string(static_cast<std::size_t>(power) - digits.size(), '0') + digits;
}

// The midpoint between the two largest subnormals below the smallest normal double has 768
// significant digits, the most any midpoint has; as it stands it is a tie, and a 1 after it
// decides. A reader that kept fewer digits, or let the text's first 64 characters decide, would
// round these to the even neighbour below.
TEST(ReadField, LongestMidpointRoundsByItsLastDigits) {
    const double evenBelow = std::ldexp(double((1ull << 52) - 2), -1074);
    const double oddAbove = std::ldexp(double((1ull << 52) - 1), -1074);
    const std::string midpoint = exactBinaryFraction((1ull << 53) - 3, 1075);
    const std::string significant = midpoint.substr(midpoint.find_first_not_of("0."));
    ASSERT_EQ(significant.size(), 768u);
    ASSERT_EQ(std::nextafter(evenBelow, 1.0), oddAbove);

    const std::vector<ReadCase> cases{
        {midpoint, evenBelow},  // a tie goes to the even neighbour
        {midpoint + "1", oddAbove},
        // The 1 as the 780th significant digit, then as the 781st and far beyond.
        {midpoint + std::string(11, '0') + "1", oddAbove},
        {midpoint + std::string(12, '0') + "1", oddAbove},
        {midpoint + std::string(2000, '0') + "1", oddAbove},
        {midpoint + std::string(2000, '0'), evenBelow},
        {"-" + midpoint + std::string(100, '0') + "1", -oddAbove},
        // Zeros, blanks and full-width digits among them count as they read.
        {midpoint + "　００1", oddAbove},
    };
    expectReads(cases);
}

// Short enough to look plain, long enough that the deciding digit comes after the plain
// reader's first 64 characters: 2^53 + 1 lies halfway between two doubles.
TEST(ReadField, DigitPastTheSixtyFourthCharacterDecides) {
    const std::string halfway = "9007199254740993.";
    const std::size_t zerosTo64 = 64 - halfway.size();
    expectReads({
        {halfway + std::string(zerosTo64 - 1, '0') + "1", 9007199254740994.0},  // the 64th
        {halfway + std::string(zerosTo64, '0') + "1", 9007199254740994.0},      // the 65th
        {halfway + std::string(zerosTo64 + 1, '0') + "1", 9007199254740994.0},
        {halfway + std::string(zerosTo64, '0'), 9007199254740992.0},
        {halfway + std::string(zerosTo64, '0') + "1e0", 9007199254740994.0},
    });
}

// A carriage return inside a field is white space like a tab or a line feed: the number reads
// on across it. Enter is a key, never part of the text (the entry field's tests).
TEST(ReadField, CarriageReturnIsWhiteSpace) {
    expectReads({
        {"1\r2", 12},
        {"\r5", 5},
        {"5\r", 5},
        {"\r", 0},
        {"\r\n-7\r\n", -7},
        {"2.5\r\ne3", 2500},
        {"&H\r1F", 31},
        {"1\r\n2\r\n3", 123},
    });
}

// A field can hold anything pasted into it; its length must not make reading it slow
// (the suite's time-out catches a reading that is not linear).
TEST(ReadField, MillionCharacterTexts) {
    const std::size_t n = 1'000'000;
    EXPECT_EQ(core::readField(std::string(n, ' ') + "42"), 42);
    EXPECT_EQ(core::readField(std::string(n, '1')), std::nullopt);
    EXPECT_EQ(core::readField("0." + std::string(n, '0') + "1"), 0);
    EXPECT_EQ(core::readField("1" + std::string(n, '0') + "e-1000000"), 1);
    EXPECT_EQ(core::readField("0." + std::string(n, '5')), 0.5555555555555556);
    std::string spaced;
    for (std::size_t i = 0; i < n / 2; ++i)
        spaced += "1 ";
    EXPECT_EQ(core::readField(spaced), std::nullopt);
    std::string ideographic;
    for (std::size_t i = 0; i < n / 3; ++i)
        ideographic += "\u3000";
    EXPECT_EQ(core::readField(ideographic + "７"), 7);
    EXPECT_EQ(core::readField("&H" + std::string(n, '0') + "1"), 1);
    EXPECT_EQ(core::readField("7" + std::string(n, 'x')), 7);
}

TEST(ReadModeNumber, WholeTextIsOneNumber) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases{
        {"1", 1},
        {"8", 8},
        {" 4 ", 4},
        {"4.5", 4.5},
        {"+3", 3},
        {"-1", -1},
        {"0", 0},
        {"1e0", 1},
        {"2.", 2},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1 2", std::nullopt},
        {"1mm", std::nullopt},
        {"abc", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"&H1", std::nullopt},
        {"1e400", std::nullopt},
        {"1,5", std::nullopt},
        {"１", std::nullopt},
        {"\t1", std::nullopt},
        {"\r1", std::nullopt},
        {"1\r", std::nullopt},
        {"1\xFF", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE("text <" + text + ">");
        EXPECT_EQ(core::readModeNumber(text), number);
    }
}

struct WriteCase {
    double value;
    std::string text;
};

TEST(NumberToText, DocumentedExamplesAndEdges) {
    const std::vector<WriteCase> cases{
        {0, "0"},
        {8, "8"},
        {7.9, "7.9"},
        {-2.5, "-2.5"},
        {49.370141499999974, "49.3701415"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {7.85375e-7, "7.85375E-07"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {7900000000, "7900000000"},
        {-0.0, "0"},
        {40, "40"},
        {0.1 + 0.2, "0.3"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.6, "1E+15"},
        {0.000099999999999999991, "0.0001"},
        {-1e-300, "-1E-300"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
        {1234567.0, "1234567"},
        {-0.000123, "-0.000123"},
        {100000000000000, "100000000000000"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::numberToText(c.value), c.text);
    }
}

TEST(PatternText, DocumentedExamplesAndEdges) {
    const std::vector<WriteCase> cases{
        {49.370141499999974, "49.37"},
        {49.99507999999997, "50."},
        {1234, "1234."},
        {1234.567, "1234.57"},
        {0, "."},
        {0.5, ".5"},
        {0.004, "."},
        {0.005, ".01"},
        {1.0 / 3, ".33"},
        {1.005, "1.01"},
        {0.125, ".13"},
        {-12.345, "-12.35"},
        {-49.370141499999974, "-49.37"},
        {123456789012.345, "123456789012.35"},
        {1.23456789012346e17, "123456789012346000."},
        {0.00001, "."},
        // A negative value that shows as zero carries no sign.
        {-0.001, "."},
        {-0.0, "."},
        {-0.005, "-.01"},
        {9.995, "10."},
        {99999999.995, "100000000."},
        {0.1, ".1"},
        {2.675, "2.68"},
        {1e20, "100000000000000000000."},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::patternText(c.value), c.text);
    }
}

// decimalForm() takes finite values only: the text rules and Compute answer for the others
// before it is reached (Compute's own table has its out-of-range cases).
TEST(NonFiniteValues, TextRulesAnswerForThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* text;
    } cases[] = {{inf, "Inf"}, {-inf, "-Inf"}, {nan, "NaN"}, {-nan, "NaN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::numberToText(c.value), c.text);
        EXPECT_EQ(core::patternText(c.value), ".");
    }
}

// A caller that lets one through stops a debug build; a release build answers with the texts
// above, never with a number.
TEST(DecimalFormDeathTest, NonFiniteValueIsCaughtOrAnsweredAsNoNumber) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        core::DecimalForm form;
        EXPECT_DEBUG_DEATH(form = core::decimalForm(value), "finite values");
#ifdef NDEBUG
        EXPECT_EQ(core::displayText(form), core::numberToText(value));
        EXPECT_EQ(core::patternText(form), ".");
#endif
    }
}

}  // namespace
