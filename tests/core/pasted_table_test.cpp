/*
 * Checks how a paste becomes field values when the clipboard offers SYLK or HTML beside the plain
 * text. The builders wrap cells in what a spreadsheet adds around them, and a table of cases runs
 * the result through enteredValues, which enters a stated number where a format agrees with the
 * text and keeps the text's own reading otherwise. Further tests read each format directly with
 * readSylk and readHtml, send the program's own copies back through them, and hold large input to
 * a time limit.
 */
#include "core/pasted_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/clipboard_text.h"
#include "core/copied_table.h"

namespace {

using Values = std::vector<std::string>;

// A literal with the zero bytes in it.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    // N counts the terminating zero, so N - 1 drops it; passing a length keeps the inner zero
    // bytes, where the string would otherwise stop at the first.
    return std::string(literal, N - 1);
}

// SYLK as LibreOffice Calc writes a copied range, with records a reader passes over.
std::string sylk(const std::string& cells) {
    // cells must end in a line break, or the O record would run on from the last cell. The cases
    // that lack the ID or the E record write their text out by hand instead. The B record says Y3
    // and X2 whatever cells holds, and one-row cases still expect their numbers, so the shape has
    // to come from the cells themselves.
    return "ID;PSCALC3\r\nP;PGeneral\r\nF;P0;DG0G10;M90\r\nB;Y3;X2;D0 0 2 1\r\n" + cells +
           "O;L;D;V0;K47;G100 0.001\r\nE\r\n";
}

// Calc's HTML Format: a CF_HTML header, a head whose style hides markup in a comment, then
// the one table.
std::string html(const std::string& rows) {
    // The offsets stay the same whatever the length of rows, so no expected value can rest on
    // their being exact. The title and the style each hold a td tag; taken for a cell of the
    // table, either would make its shape differ from the text's.
    return "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000000999\r\n"
           "StartFragment:0000000300\r\nEndFragment:0000000900\r\n"
           "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
           "<HTML><HEAD><META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">"
           "<TITLE>a <td> in a title</TITLE><STYLE><!-- BODY,TD { font-size:x-small } "
           "<td sdval=\"9\"> --></STYLE></HEAD><BODY><!--StartFragment-->\n"
           "<TABLE FRAME=VOID CELLSPACING=0 COLS=2 RULES=NONE BORDER=0>\n"
           "<COLGROUP><COL WIDTH=86><COL WIDTH=86></COLGROUP><TBODY>\n" +
           rows + "</TBODY></TABLE>\n<!--EndFragment--></BODY></HTML>\n";
}

// value and shown are given apart, so a case can state one number and show another form of it.
// value is normally spelled with the decimal mark of the locale that leads format: 2,5 goes with
// 1031, 1200.5 with 2052.
std::string td(const std::string& value, const std::string& format, const std::string& shown) {
    return "<TD HEIGHT=17 ALIGN=RIGHT SDVAL=\"" + value + "\" SDNUM=\"" + format + "\">" + shown +
           "</TD>";
}

const std::string kEnUsColumnSylk = sylk("C;X1;Y1;K2500\r\nC;X1;Y2;K36999\r\nC;X1;Y3;K780\r\n");
const std::string kEnUsColumnHtml =
    html("<TR>" + td("2500", "1033;1033;#,##0", "2,500") + "</TR>\n<TR>" +
         td("36999", "1033;1033;#,##0", "36,999") + "</TR>\n<TR>" +
         td("780", "1033;1033;#,##0", "780") + "</TR>\n");
// The number has two spellings here: SDVAL holds 1200,5 without grouping, the cell shows 1.200,5,
// and the value expected from either is 1200.5.
const std::string kDeDeColumnHtml =
    html("<TR>" + td("1200,5", "1031;1031;#.##0,0", "1.200,5") + "</TR><TR>" +
         td("219,5", "1031;1031;#.##0,0", "219,5") + "</TR>");

struct PasteCase {
    const char* what;
    std::string text;
    std::string sylk;
    std::string html;
    // One flat list, row by row, with no mark where a row ends. An empty cell between others keeps
    // its place as an empty string, while the trailing tab of "2,500\t\n" adds nothing.
    Values entered;
};

// Each format alone and together, against the values the spreadsheet showed; where a format
// cannot be trusted the plain text's reading stands, today's values and notes with it.
TEST(PastedTable, EntersTheNumbersTheSpreadsheetShows) {
    // The comma in 2,500 may group thousands or mark decimals. The text alone cannot settle it and
    // is expected back unchanged; a usable format settles it as 2500.
    const std::string enUs = "2,500\n36,999\n780\n";
    const std::string deDe = "1.200,5\n219,5\n";
    // A stated number is taken only where the text can be a showing of it. With an SDVAL of 2,5 in
    // locale 1031 the number is 2.5, which to three decimals shows as 2,500, so 2.5 is entered;
    // 2.345 shown as 2.35 is rounded, so the text stays. A shape unlike the text's rejects the
    // whole format, not one cell: with row 2 left empty, 2500 and 780 are not taken either. When
    // SYLK is passed over, HTML can still supply the numbers. A C record without X or Y takes it
    // from the record before.
    const std::vector<PasteCase> cases{
        {"en-US column, SYLK", enUs, kEnUsColumnSylk, {}, {"2500", "36999", "780"}},
        {"en-US column, HTML", enUs, {}, kEnUsColumnHtml, {"2500", "36999", "780"}},
        {"en-US column, both", enUs, kEnUsColumnSylk, kEnUsColumnHtml, {"2500", "36999", "780"}},
        {"en-US column, plain text alone", enUs, {}, {}, {"2,500", "36,999", "780"}},
        {"de-DE column, SYLK",
         deDe,
         sylk("C;X1;Y1;K1200.5\nC;X1;Y2;K219.5\n"),
         {},
         {"1200.5", "219.5"}},
        {"de-DE column, HTML", deDe, {}, kDeDeColumnHtml, {"1200.5", "219.5"}},
        {"de-DE column, plain text alone", deDe, {}, {}, {"1.200,5", "219,5"}},
        {"de-DE 0,000 shows 2.5 as 2,500",
         "2,500\n",
         {},
         html("<TR>" + td("2,5", "1031;1031;0,000", "2,500") + "</TR>"),
         {"2.5"}},
        {"zh-CN row with a text cell",
         "D\t1,200.5\t200\n",
         {},
         html("<TR><TD>D</TD>" + td("1200.5", "2052;2052;#,##0.0", "1,200.5") +
              td("200", "2052;", "200") + "</TR>"),
         {"D", "1200.5", "200"}},
        {"SYLK: a row with a text cell and an empty one",
         "\xE9\x87\x8D\t\t2,500\t\n",
         sylk("C;X1;Y1;K\"\xE9\x87\x8D\"\nC;X3;Y1;K2500\n"),
         {},
         {"\xE9\x87\x8D", "", "2500"}},
        {"SYLK: row and column left out where they repeat",
         "1,000\t2,000\n3,000\n",
         sylk("C;Y1;X1;K1000\nC;X2;K2000\nC;Y2;X1;K3000\n"),
         {},
         {"1000", "2000", "3000"}},
        {"SYLK: format records name the cells after them",
         "2,500\t780\n",
         sylk("F;P0;FG0G;Y1;X1\nC;K2500\nF;X2\nC;K780\n"),
         {},
         {"2500", "780"}},
        {"SYLK: a semicolon in a text",
         "a;b\t5,000\n",
         sylk("C;X1;Y1;K\"a;;b\"\nC;X2;K5000\n"),
         {},
         {"a;b", "5000"}},
        {"SYLK: exponent",
         "0.00001\t1,200,000\n",
         sylk("C;X1;Y1;K1E-05\nC;X2;K1.2E+06\n"),
         {},
         {"0.00001", "1200000"}},
        {"SYLK: negative, minus sign shown",
         "-2,500\t\xE2\x88\x92"
         "1,000\n",
         sylk("C;X1;Y1;K-2500\nC;X2;K-1000\n"),
         {},
         {"-2500", "-1000"}},
        {"Excel x:num",
         "2,500\t1.5\n",
         {},
         "Version:0.9\r\n<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><body><table>"
         "<tr height=20><td height=20 class=xl65 align=right x:num=\"2500\">2,500</td>"
         "<td align=right x:num>1.5</td></tr></table></body></html>",
         {"2500", "1.5"}},
        // What a cell shows otherwise than its number is read from the text, as typed.
        {"percentage, rounded, date, scientific: shown, not stated",
         "50%\t2.35\t03/15/23\t1.2E+03\n",
         sylk("C;X1;Y1;K0.5\nC;X2;K2.345\nC;X3;K45000\nC;X4;K1200\n"),
         {},
         {"50%", "2.35", "03/15/23", "1.2E+03"}},
        {"error and truth values take the text",
         "#DIV/0!\tTRUE\t2,500\n",
         sylk("C;X1;Y1;K#DIV/0!\nC;X2;KTRUE\nC;X3;K2500\n"),
         {},
         {"#DIV/0!", "TRUE", "2500"}},
        // Passed over: the shape disagrees, a number is broken, the format is unreadable.
        {"SYLK number in a row the text lacks",
         enUs,
         sylk("C;X1;Y1;K2500\nC;X1;Y2;K36999\nC;X1;Y3;K780\nC;X1;Y4;K1\n"),
         {},
         {"2,500", "36,999", "780"}},
        {"SYLK empty where the text shows a value",
         enUs,
         sylk("C;X1;Y1;K2500\nC;X1;Y3;K780\n"),
         {},
         {"2,500", "36,999", "780"}},
        {"SYLK number where the text is empty",
         "2,500\t\t780\n",
         sylk("C;X1;Y1;K2500\nC;X2;K1\nC;X3;K780\n"),
         {},
         {"2,500", "", "780"}},
        {"SYLK numbers shifted by a column",
         "2,500\t780\n",
         sylk("C;X2;Y1;K2500\nC;X3;K780\n"),
         {},
         {"2,500", "780"}},
        {"HTML with a row less",
         enUs,
         {},
         html("<TR>" + td("2500", "1033;", "2,500") + "</TR><TR>" + td("36999", "1033;", "36,999") +
              "</TR>"),
         {"2,500", "36,999", "780"}},
        {"broken SYLK number, HTML read instead",
         enUs,
         sylk("C;X1;Y1;K2,500\nC;X1;Y2;K36999\nC;X1;Y3;K780\n"),
         kEnUsColumnHtml,
         {"2500", "36999", "780"}},
        {"SYLK number beyond a double, HTML read instead",
         "2,500\n",
         sylk("C;X1;Y1;K1E+400\n"),
         html("<TR>" + td("2500", "1033;", "2,500") + "</TR>"),
         {"2500"}},
        {"SYLK shape off, HTML read instead",
         enUs,
         sylk("C;X1;Y1;K2500\n"),
         kEnUsColumnHtml,
         {"2500", "36999", "780"}},
        {"SYLK without its end",
         enUs,
         "ID;PSCALC3\nC;X1;Y1;K2500\nC;X1;Y2;K36999\nC;X1;Y3;K780\n",
         {},
         {"2,500", "36,999", "780"}},
        {"SYLK without its start",
         enUs,
         "C;X1;Y1;K2500\nC;X1;Y2;K36999\nC;X1;Y3;K780\nE\n",
         {},
         {"2,500", "36,999", "780"}},
        {"SYLK cell stated twice", "2,500\n", sylk("C;X1;Y1;K2500\nC;X1;Y1;K2.5\n"), {}, {"2,500"}},
        {"SYLK unclosed text",
         "a\t2,500\n",
         sylk("C;X1;Y1;K\"a\nC;X2;Y1;K2500\n"),
         {},
         {"a", "2,500"}},
        {"SYLK cell at row 0", "2,500\n", sylk("C;X1;Y0;K2500\n"), {}, {"2,500"}},
        {"sdval in a locale not known here",
         "1,200\n",
         {},
         html("<TR>" + td("1,2", "9999;9999;0,000", "1,200") + "</TR>"),
         {"1,200"}},
        {"sdval with the other locale's mark",
         "1,200\n",
         {},
         html("<TR>" + td("1.2", "1031;1031;0,000", "1,200") + "</TR>"),
         {"1,200"}},
        {"sdval broken",
         "2,500\n",
         {},
         html("<TR>" + td("25x0", "1033;", "2,500") + "</TR>"),
         {"2,500"}},
        {"x:num with a comma",
         "2,500\n",
         {},
         "<table><tr><td x:num=\"2,5\">2,500</td></tr></table>",
         {"2,500"}},
        {"cell spanning two",
         "2,500\t\n",
         {},
         "<table><tr><td colspan=2 sdval=\"2500\" sdnum=\"1033;\">2,500</td></tr></table>",
         {"2,500"}},
        {"nested table",
         "2,500\n",
         {},
         "<table><tr><td><table><tr><td sdval=\"2500\" sdnum=\"1033;\">2,500</td></tr></table>"
         "</td></tr></table>",
         {"2,500"}},
        {"second table",
         "2,500\n",
         {},
         "<table><tr><td sdval=\"2500\" sdnum=\"1033;\">2,500</td></tr></table><table></table>",
         {"2,500"}},
        {"unclosed table",
         "2,500\n",
         {},
         "<table><tr><td sdval=\"2500\" sdnum=\"1033;\">2,500</td></tr>",
         {"2,500"}},
        {"unclosed tag",
         "2,500\n",
         {},
         "<table><tr><td sdval=\"2500\" sdnum=\"1033;\">2,500</td",
         {"2,500"}},
        {"unclosed attribute value",
         "2,500\n",
         {},
         "<table><tr><td sdval=\"2500>2,500</td></tr></table>",
         {"2,500"}},
        {"unclosed comment",
         "2,500\n",
         {},
         "<!-- <table><tr><td sdval=\"2500\" sdnum=\"1033;\">2,500</td></tr></table>",
         {"2,500"}},
        {"binary bytes",
         "2,500\n",
         bytes("ID\0\xFF\n\x01;K\xC3\nE"),
         bytes("<\0table\xFF<tr><td sdval=\x80>"),
         {"2,500"}},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::enteredValues({c.text, c.sylk, c.html}), c.entered);
    }
}

// With nothing besides the plain text, a paste reads exactly as the text alone does.
TEST(PastedTable, PlainTextAloneReadsAsBefore) {
    // The last literal is split because a hex escape takes in every hex digit that follows:
    // unsplit, \xA0200 would be a single escape. The list also covers leading and trailing tabs,
    // empty text and 1e-400, too small for a double.
    for (const std::string text :
         {"2,500\n36,999\n780\n", "1.200,5\n219,5\n", "1,200\n12,345\n1,234,567\n", "219\t\n",
          "\t5", "", "\xE4\xBA\x8C\xE7\x99\xBE\t1e-400\n\n",
          "1\xC2\xA0"
          "200,5\n5\n"}) {
        SCOPED_TRACE(text);
        // Naming PastedFormats picks the overload that takes formats, here with both left empty.
        // The rule is that the two overloads agree, whatever values they give.
        EXPECT_EQ(core::enteredValues(core::PastedFormats{text, {}, {}}),
                  core::enteredValues(text));
    }
}

TEST(PastedTable, FormatsReadAsTables) {
    using Kind = core::StatedCell::Kind;
    // X and Y count from 1 and the table from 0, so X3;Y2 is found at [1][2]. Its three columns
    // also set the width of the first row, which states just one cell.
    const std::optional<core::StatedTable> table =
        core::readSylk(sylk("C;X1;Y1;K\"D\"\nC;X3;Y2;K-0.50\n"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    ASSERT_EQ((*table)[0].size(), 3u);
    EXPECT_EQ((*table)[0][0].kind, Kind::Text);
    EXPECT_EQ((*table)[0][1].kind, Kind::Empty);
    EXPECT_EQ((*table)[1][2].kind, Kind::Number);
    // The number comes back in plain form rather than as written: -0.50 loses its last zero.
    EXPECT_EQ((*table)[1][2].number, "-0.5");

    // A cell with nothing but a no-break space and a line break is Empty, a th counts as a cell
    // like a td, and 0012,50, with its leading zeros and decimal comma, becomes 12.5.
    const std::optional<core::StatedTable> cells = core::readHtml(
        "<table><tr><td>&nbsp;<br></td><th> x </th><td sdval=\"0012,50\" "
        "sdnum=\"1031;\">12,5</td></tr><tr></tr></table>");
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 2u);
    ASSERT_EQ((*cells)[0].size(), 3u);
    EXPECT_EQ((*cells)[0][0].kind, Kind::Empty);
    EXPECT_EQ((*cells)[0][1].kind, Kind::Text);
    EXPECT_EQ((*cells)[0][2].number, "12.5");
    // A row without cells still counts as a row, and unlike the SYLK row above it is not widened.
    EXPECT_TRUE((*cells)[1].empty());
}

// What the program copies is what it reads back: each copied cell, through SYLK and through the
// HTML table, is the same kind of cell with the number shown.
TEST(PastedTable, ReadsBackWhatTheProgramCopies) {
    using Kind = core::StatedCell::Kind;
    // The first row is a title with a caption alone. The third has marks that mean something in
    // the formats themselves: the semicolon and quotes in SYLK, the angle brackets and ampersand
    // in HTML. The last two values are written with an exponent.
    const std::vector<core::TableRow> rows{
        {"圆桶重量", "", ""},
        {"圆柱体外径（D）", "219", "mm"},
        {"a;b \"c\" <d> & e", "-0.5", ""},
        {"计算结果", "49.3701415", "kg"},
        {"tiny", "1E-05", "m"},
        {"huge", "1.5E+15", ""},
    };
    const std::string header = core::withHtmlClipboardHeader(core::htmlTable(rows));
    for (const auto& [format, table] : {std::pair{"SYLK", core::readSylk(core::sylkTable(rows))},
                                        std::pair{"HTML", core::readHtml(header)}}) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->size(), rows.size());
        for (std::size_t y = 0; y < rows.size(); ++y) {
            const std::vector<core::StatedCell>& cells = (*table)[y];
            const std::string shown[] = {rows[y].caption, rows[y].value, rows[y].unit};
            for (std::size_t x = 0; x < 3; ++x) {
                SCOPED_TRACE(shown[x]);
                // A row may come back with fewer than three cells. One past its end counts as a
                // default StatedCell, which must be Empty where nothing was shown.
                const core::StatedCell cell = x < cells.size() ? cells[x] : core::StatedCell{};
                if (shown[x].empty()) {
                    EXPECT_EQ(cell.kind, Kind::Empty);
                } else if (x == 1 && y > 0) {
                    EXPECT_EQ(cell.kind, Kind::Number);
                    // Compared as doubles because the spelling can change: 1E-05 is copied, and a
                    // stated number is written out plainly.
                    EXPECT_EQ(std::stod(cell.number), std::stod(shown[x]));
                } else {
                    EXPECT_EQ(cell.kind, Kind::Text);
                }
            }
        }
    }
}

// Whatever a clipboard holds, it is read in a time that grows with its size alone, and above
// the cap not at all: in a plain build each takes some 25 ms at most; a reading that went back
// over what it read would take hours.
TEST(PastedTable, LargeAndDeepInputInBoundedTime) {
    const std::string text = "2,500\n";
    std::string cells;
    // Stopping 64 bytes short leaves room for the last piece and the table tags. A piece is 50
    // bytes, so cells ends at least 15 bytes under the cap, just what the opening and closing tags
    // take, and the input is not turned away for its size.
    while (cells.size() < core::kMaxStatedBytes - 64)
        cells += "<tr><td sdval=\"2500\" sdnum=\"1033;\">2,500</td></tr>";
    std::string deep;
    while (deep.size() < core::kMaxStatedBytes - 64)
        deep += "<table><tr><td>";
    std::string unquoted;
    // An unclosed quote is put in front of these rows, so they all lie inside one attribute value
    // and none of them is a cell.
    while (unquoted.size() < core::kMaxStatedBytes - 64)
        unquoted += "<tr><td>2,500</td></tr>";
    std::string records = "ID;P\n";
    while (records.size() < core::kMaxStatedBytes - 64)
        records += "C;X1;Y1;K2500;ER1C1*2;;;\n";
    const std::string tenMegabytes(10 << 20, '<');
    struct Input {
        const char* what;
        std::string sylk;
        std::string html;
    };
    const std::vector<Input> inputs{
        {"a table of more cells than read", {}, "<table>" + cells + "</table>"},
        {"tables nested deep", {}, deep},
        {"one cell stated over and over", records + "E\n", {}},
        {"10 MB of markup", tenMegabytes, tenMegabytes},
        {"a quote never closed", {}, "<table><tr><td title=\"" + unquoted},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.what);
        const auto start = std::chrono::steady_clock::now();
        // None of the formats may lend its number: the text's 2,500 has to come through, not the
        // 2500 that the first and third inputs state.
        EXPECT_EQ(core::enteredValues({text, input.sylk, input.html}), Values{"2,500"});
        // Five seconds is some 200 times the 25 ms of a plain build, which leaves room for slower
        // builds and machines.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

}  // namespace
