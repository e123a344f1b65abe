#include "core/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric_text.h"

namespace {

using Values = std::vector<std::string>;

// Clipboard texts as spreadsheets, document tables, web pages and editors put them there.
TEST(PastedValues, LinesAndCells) {
    const std::vector<std::pair<std::string, Values>> cases{
        {"219", {"219"}},
        {"219\n", {"219"}},
        {"219\r\n", {"219"}},
        {"12.5\n1200\n3.75\n80\n0.5\n", {"12.5", "1200", "3.75", "80", "0.5"}},
        {"219\r\n200\r\n", {"219", "200"}},
        {"1200.5\n219\n", {"1200.5", "219"}},
        {"12.5\t1200\t3.75\n", {"12.5", "1200", "3.75"}},
        {"12.5\nB\t1200\nC\t3.75", {"12.5", "B", "1200", "C", "3.75"}},
        {"219\r200", {"219", "200"}},
        // Empty cells among values stay, as empty values.
        {"12.5\t\t3.75\n", {"12.5", "", "3.75"}},
        {"12.5\n\n3.75\n", {"12.5", "", "3.75"}},
        {"12.5\n\t\n3.75\n", {"12.5", "", "3.75"}},
        {"\t5", {"", "5"}},
        {"219\t \t1000", {"219", " ", "1000"}},
        // A separator at a line's or the text's end adds none, nor do cells there that enter
        // empty (a web table's no-break space, a lone invisible mark).
        {"219\t", {"219"}},
        {"219\t\n", {"219"}},
        {"219\n\n", {"219"}},
        {"219\t\t\r\n\r\n", {"219"}},
        {"219\t\u00A0\n\u202C\n", {"219"}},
        {"12.5\t\n1200\t\n3.75\t\n", {"12.5", "1200", "3.75"}},
        {"219\t200\t\n1000\t\t\n", {"219", "200", "1000"}},
        {"\t", {""}},
        {"\n\n", {""}},
        {"\n", {""}},
        {"", {""}},
        // Blanks inside a cell belong to it.
        {"1 200.5\t 7 ", {"1 200.5", " 7 "}},
    };
    for (const auto& [text, values] : cases) {
        SCOPED_TRACE("text <" + text + ">");
        EXPECT_EQ(core::pastedValues(text), values);
    }
}

struct EnteredCase {
    std::string pasted;
    std::string entered;
};

TEST(EnteredValue, GroupingFormsThatCannotBeMisreadBecomePlain) {
    const std::vector<EnteredCase> cases{
        {"1,200.5", "1200.5"},
        {"12,345,678", "12345678"},
        {"-1,234,567.125", "-1234567.125"},
        {"\u22121,200.5", "\u22121200.5"},
        {"1,200.50", "1200.50"},
        {"1 200", "1200"},
        {"1 200.5", "1200.5"},
        {"1\u00A0200\u00A0000", "1200000"},
        {"12\u2009345.75", "12345.75"},
        {"999\u202F999", "999999"},
        {" 1,200.5 ", "1200.5"},
        {"\u202D1,200.5\u202C", "1200.5"},
    };
    for (const EnteredCase& c : cases) {
        SCOPED_TRACE("pasted <" + c.pasted + ">");
        EXPECT_EQ(core::enteredValue(c.pasted), c.entered);
    }
}

// Forms that a comma-decimal document writes, or that are no grouping at all, are left alone:
// the field then reads fewer digits than it shows and the window says so.
TEST(EnteredValue, AmbiguousFormsAreLeftAsTheyAre) {
    for (const std::string text :
         {"1.200,5", "1 200,5",       "1\u00A0200,5", "219,5",      "1,200",
          "1,2,3",   "1,20.5",        "1,2000.5",     "1234,567.5", "0,123.5",
          "1,200.",  "1,200.5.3",     "1, 200.5",     "1 ,200.5",   "1,200 300.5",
          "1  200",  "12,345,678 kg", "+-1,200.5",    ",200.5",     "1,,200.5"}) {
        SCOPED_TRACE("pasted <" + text + ">");
        EXPECT_EQ(core::enteredValue(text), text);
    }
    EXPECT_TRUE(core::readsOtherwiseThanShown(core::enteredValue("1,200")));
    EXPECT_TRUE(core::readsOtherwiseThanShown(core::enteredValue("1.200,5")));
}

// One paste, one convention for the comma: values that write it as grouping unmistakably make a
// single comma group grouping too; a value that writes it as the decimal mark, or no clear value
// at all, leaves every form as it reads on its own.
TEST(EnteredValues, OneCommaConventionForThePaste) {
    const std::vector<std::pair<std::string, Values>> cases{
        {"1,200\n12,345\n1,234,567\n", {"1200", "12345", "1234567"}},
        {"1,200\t1,200.5\t\n", {"1200", "1200.5"}},
        {"\u202D-1,200\u202C\n 999,999,999 \n", {"-1200", "999999999"}},
        {"12,345\n\n1,234,567", {"12345", "", "1234567"}},
        // On its own, or beside nothing unmistakable, "1,200" may be 1.2.
        {"1,200", {"1,200"}},
        {"1,200\n12,345\n", {"1,200", "12,345"}},
        {"1,200\n1 200 000\n", {"1,200", "1200000"}},
        {"1,200\n12,345,678 kg\n", {"1,200", "12,345,678 kg"}},
        // A decimal comma anywhere in the paste: each value as it reads alone.
        {"1,200\n219,5\n1,234,567\n", {"1,200", "219,5", "1234567"}},
        {"1.200,5\n1,200\n1,200.5\n", {"1.200,5", "1,200", "1200.5"}},
        {"12,345\n1\u00A0200,5\n1,234,567\n", {"12,345", "1\u00A0200,5", "1234567"}},
        {"1,200\n0,125\n1,234,567\n", {"1,200", "0,125", "1234567"}},
        {"1,200\n1234,567\n1,234,567\n", {"1,200", "1234,567", "1234567"}},
        // Forms that are neither leave the convention to the others.
        {"1,200\n1,2,3\n1,234,567\n", {"1200", "1,2,3", "1234567"}},
        {"1,200\n,5\n1,234,567 mm\n1,234,567\n", {"1200", ",5", "1,234,567 mm", "1234567"}},
    };
    for (const auto& [text, values] : cases) {
        SCOPED_TRACE("text <" + text + ">");
        EXPECT_EQ(core::enteredValues(text), values);
    }
}

// What a field shows is what it reads: nothing that is not drawn, nothing drawn as a blank that
// ends the number.
TEST(EnteredValue, InvisibleAndControlCharactersAreDropped) {
    const std::vector<EnteredCase> cases{
        {"\u202D219\u202C", "219"},
        {"\u202E219", "219"},
        {"\u200E219\u200F", "219"},
        {"2\u00AD19", "219"},
        {"2\u034F1\u180E9", "219"},
        {"2\x01"
         "19",
         "219"},
        {"21\x7F"
         "9\u0085",
         "219"},
        {"\uFEFF219", "219"},
        {"219 kg", "219 kg"},
        {"\u3000219\u3000", "219"},
        {"\uFF12\uFF11\uFF19\u3002\uFF15", "\uFF12\uFF11\uFF19\u3002\uFF15"},
        {"", ""},
        {"\u202A\u202C", ""},
        {"  ", ""},
        // Bytes that are not UTF-8 end the number where they are shown, as U+FFFD, and cannot
        // join into a character once the bytes between them are dropped.
        {"2\xFF"
         "19",
         "2\uFFFD19"},
        {"\xD8\x01\x85"
         "7",
         "\uFFFD\uFFFD7"},
    };
    for (const EnteredCase& c : cases) {
        SCOPED_TRACE("pasted <" + c.pasted + ">");
        EXPECT_EQ(core::enteredValue(c.pasted), c.entered);
    }
    EXPECT_EQ(core::withoutInvisibles("1\u200B2 3\t4"), "12 34");
}

// A copied calculation read back as a spreadsheet reads it: rows at line breaks, columns at
// tabs, the numbers equal to what the program showed.
TEST(TableText, ReadsBackAsRowsAndColumns) {
    const std::vector<core::TableRow> rows{
        {"圆桶重量", "", ""},
        {"圆柱体外径（D）", "219", "mm"},
        {"圆柱体内径（d）", "200", "mm"},
        {"碳钢", "", ""},
        {"计算结果", core::numberToText(49.370141499999974), "kg"},
        {"内封头表面积S", "1.2", ""},
        {"总重", core::numberToText(4.93701415e18), "公斤"},
    };
    const std::string text = core::tableText(rows);
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "圆桶重量\n圆柱体外径（D）\t219\tmm\n");
    EXPECT_TRUE(text.ends_with("\n"));

    std::vector<std::vector<std::string>> table;
    std::string line;
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        std::vector<std::string> columns(1);
        for (char d : line) {
            if (d == '\t')
                columns.emplace_back();
            else
                columns.back() += d;
        }
        table.push_back(columns);
        line.clear();
    }
    ASSERT_EQ(table.size(), rows.size());
    EXPECT_EQ(table[0], std::vector<std::string>{"圆桶重量"});
    EXPECT_EQ(table[3], std::vector<std::string>{"碳钢"});
    EXPECT_EQ(table[4], (std::vector<std::string>{"计算结果", "49.3701415", "kg"}));
    EXPECT_EQ(table[5], (std::vector<std::string>{"内封头表面积S", "1.2"}));
    EXPECT_EQ(core::readField(table[4][1]), 49.3701415);
    EXPECT_EQ(core::readField(table[6][1]), 4.93701415e18);

    // A paste of the same text into the program finds every cell again.
    const std::vector<std::string> values = core::enteredValues(text);
    EXPECT_EQ(values.size(), 16u);
    EXPECT_EQ(values[2], "219");
}

}  // namespace
