/*
 * Checks the forms in which a copied table reaches a spreadsheet: SYLK records, an HTML table and
 * the header that the clipboard's HTML format puts before it. shownNumberFormat() decides which
 * cell texts count as numbers and with what format; the table tests then expect numbers to carry
 * that format and other cells to stay text. Outputs are compared byte for byte, so the order of
 * records and attributes matters. The header test instead parses the text back and follows its
 * offsets.
 */
#include "core/copied_table.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::TableRow;

TEST(ShownNumberFormat, KeepsTheDigitsShown) {
    // Each decimal shown becomes a 0 in the format and the sign is dropped; an exponent keeps its
    // digit count but is written with a plus, so "-2.25E-100" gives "0.00E+000". Only the shape
    // numberToText() writes is accepted: "1E-05" passes, while "1E5", with no exponent sign, is
    // text.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"49.3701415", "0.0000000"},
        {"219", "0"},
        {"-3.5", "0.0"},
        {"0", "0"},
        {"1E-05", "0E+00"},
        {"1.5E+15", "0.0E+00"},
        {"-2.25E-100", "0.00E+000"},
        // Texts a spreadsheet must not make a number of.
        {"", std::nullopt},
        {"超出范围", std::nullopt},
        {"1,185", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"-", std::nullopt},
        {"1E5", std::nullopt},
        {"1E+", std::nullopt},
        {"12 kg", std::nullopt},
        {"+5", std::nullopt},
    };
    for (const auto& [text, format] : cases) {
        EXPECT_EQ(core::shownNumberFormat(text), format) << text;
    }
}

TEST(SylkTable, NumbersWithTheirFormatsAndTextsQuoted) {
    const std::vector<TableRow> rows{
        {"圆桶重量", "", ""},
        {"圆柱体外径（D）", "219", "mm"},
        {"计算结果", "49.3701415", "kg"},
        {"a;b\"c", "1.5E+15", ""},
        {"1", "1.185", "公斤"},
    };
    // P records list each distinct format once, in order of first use, and F records refer to them
    // by index from 0. The "1" in row 5 therefore reuses P0 of "219", while "1.185" adds P3. An
    // empty cell writes no record. In a text the semicolon is doubled, as it would otherwise end
    // the field, while the quote stays single.
    EXPECT_EQ(core::sylkTable(rows),
              "ID;PPVCALC;N;E\r\n"
              "P;P0\r\n"
              "P;P0.0000000\r\n"
              "P;P0.0E+00\r\n"
              "P;P0.000\r\n"
              "C;Y1;X1;K\"圆桶重量\"\r\n"
              "C;Y2;X1;K\"圆柱体外径（D）\"\r\n"
              "C;Y2;X2;K219\r\n"
              "F;P0;FG0G;Y2;X2\r\n"
              "C;Y2;X3;K\"mm\"\r\n"
              "C;Y3;X1;K\"计算结果\"\r\n"
              "C;Y3;X2;K49.3701415\r\n"
              "F;P1;FG0G;Y3;X2\r\n"
              "C;Y3;X3;K\"kg\"\r\n"
              "C;Y4;X1;K\"a;;b\"c\"\r\n"
              "C;Y4;X2;K1.5E+15\r\n"
              "F;P2;FG0G;Y4;X2\r\n"
              "C;Y5;X1;K1\r\n"
              "F;P0;FG0G;Y5;X1\r\n"
              "C;Y5;X2;K1.185\r\n"
              "F;P3;FG0G;Y5;X2\r\n"
              "C;Y5;X3;K\"公斤\"\r\n"
              "E\r\n");
}

TEST(SylkTable, ALineBreakCannotEndTheRecord) {
    // CR and LF each turn into one blank, hence the two between a and b. With no number in the
    // table there is no P record either.
    EXPECT_EQ(core::sylkTable({{"a\r\nb", "", ""}}),
              "ID;PPVCALC;N;E\r\nC;Y1;X1;K\"a  b\"\r\nE\r\n");
}

TEST(HtmlTable, NumberCellsCarryValueAndFormat) {
    const std::vector<TableRow> rows{
        {"碳钢", "", ""},
        {"计算结果", "49.3701415", "kg"},
        {"<&\">", "超出范围", "1E-05"},
    };
    // Unlike in SYLK, an empty cell is still written, to keep the columns aligned. The column
    // plays no part in what counts as a number: "1E-05" in the unit column gets value and format,
    // while "超出范围" in the value column stays plain text.
    EXPECT_EQ(core::htmlTable(rows),
              "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>"
              "<!--StartFragment--><table>"
              "<tr><td>碳钢</td><td></td><td></td></tr>"
              "<tr><td>计算结果</td><td sdval=\"49.3701415\" sdnum=\"1033;1033;0.0000000\" "
              "x:num=\"49.3701415\" style=\"mso-number-format:'0.0000000'\">49.3701415</td>"
              "<td>kg</td></tr>"
              "<tr><td>&lt;&amp;&quot;&gt;</td><td>超出范围</td><td sdval=\"1E-05\" "
              "sdnum=\"1033;1033;0E+00\" x:num=\"1E-05\" style=\"mso-number-format:'0E+00'\">"
              "1E-05</td></tr>"
              "</table><!--EndFragment--></body></html>");
}

// The header as a reader of the clipboard's HTML format takes it: "Name:value" lines up to
// the first that is not one, each offset a byte count from the start of the whole text.
std::optional<std::pair<std::string, std::string>> headerLine(const std::string& text,
                                                              std::size_t& at) {
    const std::size_t end = text.find("\r\n", at);
    const std::size_t colon = text.find(':', at);
    // A missing colon is npos, which is greater than end, so it stops the reading too. The '<'
    // test keeps a document line with a colon in it, such as one with xmlns:x, from passing as a
    // field.
    if (end == std::string::npos || colon > end || text[at] == '<')
        return std::nullopt;
    std::pair<std::string, std::string> field{text.substr(at, colon - at),
                                              text.substr(colon + 1, end - colon - 1)};
    // Moves on only after a field was read, so when the loop in the test stops, at is the first
    // byte after the header.
    at = end + 2;
    return field;
}

TEST(HtmlClipboardHeader, OffsetsNameTheDocumentAndTheFragment) {
    for (const std::string& html : {
             core::htmlTable({{"圆桶重量", "", ""}, {"计算结果", "49.3701415", "kg"}}),
             std::string("<html><body><!--StartFragment-->x<!--EndFragment--></body></html>"),
         }) {
        const std::string text = core::withHtmlClipboardHeader(html);
        std::map<std::string, std::string> header;
        std::size_t at = 0;
        while (const auto field = headerLine(text, at))
            header.insert(*field);
        ASSERT_TRUE(header.contains("Version"));
        const auto offset = [&](const char* name) {
            // at() throws if the name is missing, which fails the test.
            return static_cast<std::size_t>(std::stoul(header.at(name)));
        };
        EXPECT_EQ(offset("StartHTML"), at);
        // The captions make this a check of bytes against characters: "圆桶重量" is 4 characters but
        // 12 bytes in UTF-8, so offsets counted in characters would cut the document short.
        EXPECT_EQ(text.substr(offset("StartHTML"), offset("EndHTML") - offset("StartHTML")), html);
        EXPECT_EQ(offset("EndHTML"), text.size());
        const std::string fragment =
            text.substr(offset("StartFragment"), offset("EndFragment") - offset("StartFragment"));
        // 20 is the length of the start marker; the fragment lies between the two markers and
        // includes neither, as the last two checks confirm from the outside.
        const std::size_t start = html.find("<!--StartFragment-->") + 20;
        EXPECT_EQ(fragment, html.substr(start, html.find("<!--EndFragment-->") - start));
        EXPECT_TRUE(text.substr(0, offset("StartFragment")).ends_with("<!--StartFragment-->"));
        EXPECT_TRUE(text.substr(offset("EndFragment")).starts_with("<!--EndFragment-->"));
    }
}

}  // namespace
