/*
 * Turns the rows of a copied calculation into text for two clipboard formats. Both writers split a
 * row with cellsOf and let shownNumberFormat decide, cell by cell, whether a text goes out as a
 * number or as quoted or escaped text, so the two forms agree on what counts as a number.
 * sylkTable's text is complete in itself, while htmlTable's goes through withHtmlClipboardHeader
 * last, since the offsets hold only for bytes that no longer change.
 */
#include "core/copied_table.h"

#include <array>
#include <cstdio>

namespace core {
namespace {

// Written by htmlTable and searched for by withHtmlClipboardHeader, so both must use the same
// spelling.
constexpr std::string_view kStartFragment = "<!--StartFragment-->";
constexpr std::string_view kEndFragment = "<!--EndFragment-->";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An `at` at or past the end gives 0, so a caller may look behind a point or a sign without first
// checking that anything follows.
std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n]))
        ++n;
    return n;
}

// The views point into `row`, which has to outlive them. Their order fixes the columns of both
// tables.
std::array<std::string_view, 3> cellsOf(const TableRow& row) {
    return {row.caption, row.value, row.unit};
}

// A SYLK text cell is quoted and ends at a ';' that stands alone: one inside is doubled.
// LibreOffice reads a quote inside as itself, and a line break would end the record.
std::string sylkText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == ';')
            quoted += ";;";
        else if (c == '\n' || c == '\r')
            quoted += ' ';
        else
            quoted += c;
    }
    return quoted + '"';
}

std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    // One pass over the source, so the '&' of an "&lt;" just written is not escaped again. Because
    // '<' is replaced, a caption cannot contain a fragment mark that the header's search would
    // find first.
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// A number cell carries its value written with "." and a format that shows the digits as
// they stand, for LibreOffice (sdval, sdnum in en-US) and for Excel (x:num,
// mso-number-format); its text is the number as shown, for a reader that takes neither.
std::string htmlCell(std::string_view text) {
    const std::optional<std::string> format = shownNumberFormat(text);
    // An empty text has no format and becomes "<td></td>", which keeps the unit in the third
    // column when the value is empty.
    if (!format)
        return "<td>" + htmlEscaped(text) + "</td>";
    // A text with a number format consists of digits, signs, '.' and 'E' alone, so it needs no
    // escaping in the attributes.
    const std::string value(text);
    return "<td sdval=\"" + value + "\" sdnum=\"1033;1033;" + *format + "\" x:num=\"" + value +
           "\" style=\"mso-number-format:'" + *format + "'\">" + value + "</td>";
}

std::string tenDigits(std::size_t offset) {
    std::array<char, 16> digits{};
    // Ten characters for offsets up to 9999999999: 105 becomes "0000000105".
    std::snprintf(digits.data(), digits.size(), "%010zu", offset);
    return digits.data();
}

}  // namespace

// Builds the format while `at` moves past each accepted part. "-1.5E+15" gives "0" at 2, "0.0" at
// 4 and "0.0E+00" at 8, the end. The integer digits shrink to one "0", and the minus sign leaves
// no trace in the format.
std::optional<std::string> shownNumberFormat(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t whole = digitsAt(text, at);
    if (whole == 0)
        return std::nullopt;
    at += whole;
    std::string format = "0";
    if (at < text.size() && text[at] == '.') {
        const std::size_t decimals = digitsAt(text, at + 1);
        if (decimals == 0)
            return std::nullopt;
        format += '.' + std::string(decimals, '0');
        at += 1 + decimals;
    }
    if (at < text.size() && text[at] == 'E') {
        if (at + 1 == text.size() || (text[at + 1] != '+' && text[at + 1] != '-'))
            return std::nullopt;
        const std::size_t exponent = digitsAt(text, at + 2);
        if (exponent == 0)
            return std::nullopt;
        // "E+" serves negative exponents too, since this code shows the sign of either kind:
        // "1.5E-07" also gets "0.0E+00".
        format += "E+" + std::string(exponent, '0');
        at += 2 + exponent;
    }
    // Anything left over makes the whole text no number: "219 mm" and "1,200" stay text.
    if (at != text.size())
        return std::nullopt;
    return format;
}

std::string sylkTable(const std::vector<TableRow>& rows) {
    // The formats first, each once: a cell names its format by its place in this list.
    std::vector<std::string> formats;
    // Kept apart from the result because the list of formats is complete only after the last cell,
    // while its records go in front of the cells.
    std::string cells;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const auto columns = cellsOf(rows[y]);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const std::string_view text = columns[x];
            // Skipping shifts nothing, as each record names its own row and column, counted from
            // 1.
            if (text.empty())
                continue;
            const std::string at = ";Y" + std::to_string(y + 1) + ";X" + std::to_string(x + 1);
            const std::optional<std::string> format = shownNumberFormat(text);
            if (!format) {
                cells += "C" + at + ";K" + sylkText(text) + "\r\n";
                continue;
            }
            std::size_t index = 0;
            // Values 219, 1000 and 49.3701415 yield two formats: the first two share index 0, the
            // third gets 1.
            while (index < formats.size() && formats[index] != *format)
                ++index;
            if (index == formats.size())
                formats.push_back(*format);
            cells += "C" + at + ";K" + std::string(text) + "\r\n";
            cells += "F;P" + std::to_string(index) + ";FG0G" + at + "\r\n";
        }
    }
    std::string sylk = "ID;PPVCALC;N;E\r\n";
    for (const std::string& format : formats)
        sylk += "P;P" + format + "\r\n";
    return sylk + cells + "E\r\n";
}

std::string htmlTable(const std::vector<TableRow>& rows) {
    std::string html =
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>";
    html += kStartFragment;
    html += "<table>";
    for (const TableRow& row : rows) {
        html += "<tr>";
        for (std::string_view text : cellsOf(row))
            html += htmlCell(text);
        html += "</tr>";
    }
    html += "</table>";
    html += kEndFragment;
    return html + "</body></html>";
}

std::string withHtmlClipboardHeader(std::string_view html) {
    // Fixed-width offsets: the header's length does not depend on them.
    const auto header = [](std::size_t startHtml, std::size_t endHtml, std::size_t startFragment,
                           std::size_t endFragment) {
        return "Version:0.9\r\nStartHTML:" + tenDigits(startHtml) +
               "\r\nEndHTML:" + tenDigits(endHtml) +
               "\r\nStartFragment:" + tenDigits(startFragment) +
               "\r\nEndFragment:" + tenDigits(endFragment) + "\r\n";
    };
    // A trial header with zeros gives the length, 105 bytes, by which the offsets into `html` are
    // then moved.
    const std::size_t start = header(0, 0, 0, 0).size();
    // The fragment begins behind its opening mark and ends before its closing one, so neither mark
    // is part of it.
    const std::size_t fragment = html.find(kStartFragment) + kStartFragment.size();
    const std::size_t fragmentEnd = html.find(kEndFragment);
    return header(start, start + html.size(), start + fragment, start + fragmentEnd) +
           std::string(html);
}

}  // namespace core
