#include "core/clipboard_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/characters.h"

namespace core {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks that documents and spreadsheets put between groups of three digits, besides the
// comma or the point.
constexpr std::array<std::string_view, 4> kBlankSeparators{" ", "\u00A0", "\u2009", "\u202F"};

std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n]))
        ++n;
    return n;
}

std::size_t signWidth(std::string_view text) {
    for (std::string_view sign : {"+", "-", "\u2212"}) {
        if (text.starts_with(sign))
            return sign.size();
    }
    return 0;
}

// The group separator at `at`: `mark` or one of the blanks; empty if there is none.
std::string_view separatorAt(std::string_view text, std::size_t at, std::string_view mark) {
    if (text.substr(at).starts_with(mark))
        return mark;
    for (std::string_view blank : kBlankSeparators) {
        if (text.substr(at).starts_with(blank))
            return blank;
    }
    return {};
}

// The plain number written by a grouping form with "," or a blank between groups of three;
// nullopt for any other text. A single comma group without a point ("1,200") is what a
// comma-decimal document writes for 1.2: it is taken as grouping only when `singleCommaGroup`.
std::optional<std::string> ungrouped(std::string_view text, bool singleCommaGroup) {
    std::size_t at = signWidth(text);
    std::string plain(text.substr(0, at));
    const std::size_t lead = digitsAt(text, at);
    if (lead == 0 || lead > 3 || text[at] == '0')
        return std::nullopt;
    plain += text.substr(at, lead);
    at += lead;

    const std::string_view separator = separatorAt(text, at, ",");
    if (separator.empty())
        return std::nullopt;
    int groups = 0;
    while (text.substr(at, separator.size()) == separator) {
        at += separator.size();
        if (digitsAt(text, at) != 3)
            return std::nullopt;
        plain += text.substr(at, 3);
        at += 3;
        ++groups;
    }
    bool point = false;
    if (at < text.size() && text[at] == '.') {
        const std::size_t decimals = digitsAt(text, at + 1);
        if (decimals == 0)
            return std::nullopt;
        plain += text.substr(at, decimals + 1);
        at += decimals + 1;
        point = true;
    }
    if (at != text.size())
        return std::nullopt;
    if (separator == "," && groups < 2 && !point && !singleCommaGroup)
        return std::nullopt;
    return plain;
}

// A number that writes "," as its decimal mark: "219,5", "0,125", "1234,567", "1.200,5",
// "1 200,5". "1,200" and "12,345", which grouping writes too, are not.
bool writesDecimalComma(std::string_view text) {
    const std::size_t sign = signWidth(text);
    std::size_t at = sign;
    const std::size_t lead = digitsAt(text, at);
    if (lead == 0)
        return false;
    at += lead;
    const std::string_view separator = separatorAt(text, at, ".");
    if (!separator.empty()) {
        if (lead > 3)
            return false;
        while (text.substr(at, separator.size()) == separator) {
            at += separator.size();
            if (digitsAt(text, at) != 3)
                return false;
            at += 3;
        }
    }
    if (at == text.size() || text[at] != ',')
        return false;
    const std::size_t decimals = digitsAt(text, at + 1);
    if (decimals == 0 || at + 1 + decimals != text.size())
        return false;
    const bool groupingToo = separator.empty() && lead <= 3 && text[sign] != '0' && decimals == 3;
    return !groupingToo;
}

// A number that writes "," between groups of three and cannot be read otherwise.
bool writesCommaGroups(std::string_view text) {
    return text.find(',') != std::string_view::npos && ungrouped(text, false);
}

bool isBlank(std::string_view text) {
    if (text.front() == ' ')
        return true;
    const std::optional<DecodedCharacter> c = decodeUtf8(text);
    return c && isWideSpace(c->codePoint);
}

std::size_t widthAt(std::string_view text) {
    const std::optional<DecodedCharacter> c = decodeUtf8(text);
    return c ? c->width : 1;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text))
        text.remove_prefix(widthAt(text));
    // The last character starts at the last byte that is not a continuation byte.
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        if (!isBlank(text.substr(start)))
            break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

// The value with its invisible characters dropped and its blanks trimmed.
std::string cleaned(std::string_view value) {
    const std::string visible = withoutInvisibles(value);
    return std::string(trimmed(visible));
}

// A line of a pasted text without the cells at its end that enter empty (each line keeps its
// first): a tab there closes a cell and opens none that holds a value.
std::vector<std::string> cellsOfLine(std::string_view line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    while (cells.size() > 1 && cleaned(cells.back()).empty())
        cells.pop_back();
    return cells;
}

}  // namespace

std::vector<std::vector<std::string>> pastedRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    // Where the last line that holds a value ends: empty lines after it add none.
    std::size_t kept = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        rows.push_back(cellsOfLine(text.substr(0, end)));
        if (!cleaned(rows.back().back()).empty())
            kept = rows.size();
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    rows.resize(std::max<std::size_t>(kept, 1));
    return rows;
}

std::vector<std::string> pastedValues(std::string_view text) {
    std::vector<std::string> values;
    for (std::vector<std::string>& row : pastedRows(text)) {
        for (std::string& cell : row)
            values.push_back(std::move(cell));
    }
    return values;
}

std::string withoutInvisibles(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::optional<DecodedCharacter> c = decodeUtf8(text);
        // A byte that is not UTF-8 becomes the replacement character, as in a text box, so
        // that dropping what follows it cannot make it part of a character.
        if (!c)
            kept += "\uFFFD";
        else if (!isControl(c->codePoint) && !isInvisibleFormat(c->codePoint))
            kept += text.substr(0, c->width);
        text.remove_prefix(c ? c->width : 1);
    }
    return kept;
}

std::string enteredValue(std::string_view value) {
    std::string number = cleaned(value);
    if (std::optional<std::string> plain = ungrouped(number, false))
        return *plain;
    return number;
}

std::vector<std::string> enteredValues(std::string_view text) {
    std::vector<std::string> values;
    bool commaGroups = false;
    bool decimalCommas = false;
    for (const std::string& value : pastedValues(text)) {
        values.push_back(cleaned(value));
        commaGroups = commaGroups || writesCommaGroups(values.back());
        decimalCommas = decimalCommas || writesDecimalComma(values.back());
    }
    const bool singleCommaGroups = commaGroups && !decimalCommas;
    for (std::string& value : values) {
        if (std::optional<std::string> plain = ungrouped(value, singleCommaGroups))
            value = *plain;
    }
    return values;
}

std::string tableText(const std::vector<TableRow>& rows) {
    std::string text;
    for (const TableRow& row : rows) {
        text += row.caption;
        if (!row.value.empty() || !row.unit.empty())
            text += '\t' + row.value;
        if (!row.unit.empty())
            text += '\t' + row.unit;
        text += '\n';
    }
    return text;
}

}  // namespace core
