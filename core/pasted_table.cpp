/*
 * Works out the values of a pasted table, preferring the numbers that the clipboard's SYLK or HTML
 * form states over the way the plain text displays them. The text's own values come first and stay
 * the answer wherever nothing better is certain. readSylk, then readHtml, turns its format into a
 * StatedTable or gives up with nullopt on content it cannot place. The first table whose filled
 * and empty cells match the text's is used, and a stated number replaces a value only if the
 * text's cell shows that same number. Numbers are compared as strings, so both sides go through
 * plainDigits, which gives each number one spelling.
 */
#include "core/pasted_table.h"

#include <algorithm>
#include <utility>

#include "core/clipboard_text.h"

namespace core {
namespace {

// No spreadsheet writes a longer number; a longer one is not a number that can be shown whole.
constexpr std::size_t kMaxNumberLength = 64;
// With both coordinates at most this, rows * columns in readSylk is at most 2^32, which a 64-bit
// size_t holds before it is compared with the cell limit.
constexpr std::size_t kMaxCoordinate = 65536;

// Plain ASCII digits only, whatever the C locale; the bytes of a UTF-8 character are negative
// where char is signed and fail the test too.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Changes only A to Z, so names in markup compare alike in any locale and UTF-8 bytes pass
// unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because std::equal takes no end for b and would read past a shorter
// one.
bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool startsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameNoCase(text.substr(0, prefix.size()), prefix);
}

// The number 0.DIGITS × 10^pointAt written plainly: "2500", "-0.05", "1200.5".
std::string plainDigits(bool negative, std::string_view digits, long pointAt) {
    // Each zero taken from the front moves the point one place: "005" with pointAt 1 becomes "5"
    // with pointAt -1, still 0.05.
    while (!digits.empty() && digits.front() == '0') {
        digits.remove_prefix(1);
        --pointAt;
    }
    // Trailing zeros can go without touching pointAt, which counts from the front. "2500" with
    // pointAt 4 becomes "25", and the branch for whole numbers appends the two zeros again;
    // "1200.50" and "1200.5" end up the same string.
    while (!digits.empty() && digits.back() == '0')
        digits.remove_suffix(1);
    // Zero has a single spelling, without a sign, so "-0.00" equals "0".
    if (digits.empty())
        return "0";
    std::string plain = negative ? "-" : "";
    const long size = static_cast<long>(digits.size());
    // For "5" with pointAt -1 this writes "0.", one zero and "5".
    if (pointAt <= 0) {
        plain += "0.";
        plain.append(static_cast<std::size_t>(-pointAt), '0');
        plain += digits;
    } else if (pointAt >= size) {
        plain += digits;
        plain.append(static_cast<std::size_t>(pointAt - size), '0');
    } else {
        // The point falls inside the digits: "12005" with pointAt 4 gives "1200.5".
        plain += digits.substr(0, static_cast<std::size_t>(pointAt));
        plain += '.';
        plain += digits.substr(static_cast<std::size_t>(pointAt));
    }
    return plain;
}

// A number as a spreadsheet states it, with `point` as its decimal mark, no grouping, an
// optional sign and exponent ("-1200.5", "1,5E-05"), written plainly; nullopt for any other text.
std::optional<std::string> statedNumber(std::string_view text, char point) {
    // The length limit also keeps pointAt small, so the sums with the exponent below cannot
    // overflow a long.
    if (text.empty() || text.size() > kMaxNumberLength)
        return std::nullopt;
    std::size_t at = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        ++at;
    std::string digits;
    long pointAt = 0;
    // pointAt counts the digits before the mark only: "1200.5" leaves digits "12005" and pointAt
    // 4.
    for (; at < text.size() && isDigit(text[at]); ++at, ++pointAt)
        digits += text[at];
    if (at < text.size() && text[at] == point) {
        for (++at; at < text.size() && isDigit(text[at]); ++at)
            digits += text[at];
    }
    // A sign or a mark alone is no number, while ".5" and "5." both pass.
    if (digits.empty())
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool down = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        const std::size_t start = at;
        long exponent = 0;
        // Reads four exponent digits at most, so the exponent stays within 9999; a fifth digit is
        // left over and fails the check for the end of the text.
        for (; at < text.size() && isDigit(text[at]) && at - start < 4; ++at)
            exponent = exponent * 10 + (text[at] - '0');
        if (at == start)
            return std::nullopt;
        // "1.5E-05" has digits "15" and pointAt 1, which becomes -4 and is written "0.000015".
        pointAt += down ? -exponent : exponent;
    }
    // Anything left over, such as a blank, a unit or a grouping character, rejects the whole text
    // rather than cutting the number short.
    if (at != text.size())
        return std::nullopt;
    // Beyond what a double holds no field can read it as stated.
    const std::size_t lead = digits.find_first_not_of('0');
    // The power of ten once leading zeros are dropped: "0.05" has digits "005", pointAt 1 and lead
    // 2, so -1. The limits also bound the zeros plainDigits has to write. A zero has no such power
    // and passes with any exponent.
    const long magnitude = pointAt - static_cast<long>(lead == std::string::npos ? 0 : lead);
    if (lead != std::string::npos && (magnitude > 308 || magnitude < -300))
        return std::nullopt;
    return plainDigits(negative, digits, pointAt);
}

// Whether a cell showing `shown` (cleaned) shows the plain number `number`: its digits, read
// without a decimal mark or with its last "," or "." as the mark, the others and blanks being
// grouping. A percentage, a date, a rounded or scientific display does not.
bool showsNumber(std::string_view shown, const std::string& number) {
    bool negative = false;
    // Takes off one sign, the hyphen or the true minus sign; a second one reaches the loop below
    // and makes the text no number.
    for (std::string_view sign : {"-", "\u2212"}) {
        if (shown.starts_with(sign)) {
            negative = true;
            shown.remove_prefix(sign.size());
            break;
        }
    }
    std::string digits;
    char lastSeparator = 0;
    std::size_t commas = 0;
    std::size_t points = 0;
    std::size_t digitsBeforeLast = 0;
    while (!shown.empty()) {
        const char c = shown.front();
        std::size_t width = 1;
        if (isDigit(c)) {
            digits += c;
            shown.remove_prefix(1);
            continue;
        }
        if (c == ',') {
            ++commas;
        } else if (c == '.') {
            ++points;
        } else if (c != '\'' && c != ' ') {
            // These blanks and the apostrophe take several bytes in UTF-8, so they are matched as
            // strings and stepped over whole. Any other character, such as "%", "/" or "E", ends
            // the comparison with false.
            width = 0;
            for (std::string_view blank : {"\u00A0", "\u2009", "\u202F", "\u2019"}) {
                if (shown.starts_with(blank))
                    width = blank.size();
            }
            if (width == 0)
                return false;
        }
        // For a multi-byte blank this is its first byte, which is neither "," nor ".", so such a
        // blank is never taken for the decimal mark.
        lastSeparator = c;
        digitsBeforeLast = digits.size();
        shown.remove_prefix(width);
    }
    if (digits.empty())
        return false;
    // First reading: every separator is grouping, so "1,200" shows 1200.
    if (plainDigits(negative, digits, static_cast<long>(digits.size())) == number)
        return true;
    // Second reading: the last separator is the decimal mark, which it can be only if it occurs
    // once. "1.234,50" has digits "123450", four of them before the comma, and shows 1234.5;
    // "1,200,300" has no such reading. "1,200" matches a stated 1.2 as well as 1200, and the
    // stated number settles which is meant.
    const bool lastIsMark =
        (lastSeparator == ',' && commas == 1) || (lastSeparator == '.' && points == 1);
    return lastIsMark &&
           plainDigits(negative, digits, static_cast<long>(digitsBeforeLast)) == number;
}

// A record's fields: ";" between them, ";;" a semicolon within one.
std::vector<std::string_view> sylkFields(std::string_view record) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t at = 0; at < record.size(); ++at) {
        if (record[at] != ';')
            continue;
        // Steps over both halves of the pair, which stays doubled in the field because the fields
        // are views into the record.
        if (at + 1 < record.size() && record[at + 1] == ';') {
            ++at;
            continue;
        }
        fields.push_back(record.substr(start, at - start));
        start = at + 1;
    }
    // The last field has no ";" after it. Since it is added even for an empty record, the result
    // is never empty and readSylk can take fields.front() untested.
    fields.push_back(record.substr(start));
    return fields;
}

// Coordinates count from 1. Zero is refused, which leaves it free in readSylk to mean "not named
// yet"; five digits at most keep the sum from overflowing.
std::optional<std::size_t> sylkCoordinate(std::string_view text) {
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (value == 0 || value > kMaxCoordinate)
        return std::nullopt;
    return value;
}

bool isBlankText(std::string_view text) {
    return text.find_first_not_of(" ") == std::string_view::npos;
}

// A cell's K field: a number, a quoted text, an error or a truth value.
std::optional<StatedCell> sylkValue(std::string_view value) {
    using Kind = StatedCell::Kind;
    if (value.starts_with('"')) {
        // The size is checked because a lone quote both starts and ends with the same character.
        if (value.size() < 2 || !value.ends_with('"'))
            return std::nullopt;
        // A quoted text of nothing but blanks counts as Empty, so that fits can match it with a
        // text cell that has no value.
        return StatedCell{isBlankText(value.substr(1, value.size() - 2)) ? Kind::Empty : Kind::Text,
                          {}};
    }
    // These show something but state no number: the cell counts as filled and the text's own value
    // stays.
    if (value.starts_with('#') || value == "TRUE" || value == "FALSE")
        return StatedCell{Kind::Text, {}};
    std::optional<std::string> number = statedNumber(value, '.');
    if (!number)
        return std::nullopt;
    return StatedCell{Kind::Number, std::move(*number)};
}

// The name and attributes are views into the HTML, kept in the case they were written in, and
// valid only as long as that text is.
struct Tag {
    std::string_view name;
    bool closing = false;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    std::size_t end = 0;  // just past its ">"
};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isNameChar(char c) {
    return !isSpace(c) && c != '>' && c != '/' && c != '=';
}

// The tag that starts at html[at] == '<'; nullopt if it is not closed.
std::optional<Tag> tagAt(std::string_view html, std::size_t at) {
    Tag tag;
    ++at;
    if (at < html.size() && html[at] == '/') {
        tag.closing = true;
        ++at;
    }
    std::size_t start = at;
    while (at < html.size() && isNameChar(html[at]))
        ++at;
    tag.name = html.substr(start, at - start);
    for (;;) {
        // A "/" is passed over like a blank, so "<td/>" opens a cell just as "<td>" does.
        while (at < html.size() && (isSpace(html[at]) || html[at] == '/'))
            ++at;
        if (at >= html.size())
            return std::nullopt;
        if (html[at] == '>') {
            tag.end = at + 1;
            return tag;
        }
        start = at;
        while (at < html.size() && isNameChar(html[at]))
            ++at;
        // Blanks, "/" and ">" are dealt with above, so an empty name here means the character is
        // "="; it becomes a name of one character.
        const std::string_view name = html.substr(start, std::max(at - start, std::size_t{1}));
        if (at == start)
            ++at;  // a stray "=": passed over
        while (at < html.size() && isSpace(html[at]))
            ++at;
        std::string_view value;
        if (at < html.size() && html[at] == '=') {
            ++at;
            while (at < html.size() && isSpace(html[at]))
                ++at;
            // A quoted value may itself contain ">", which is why the tag's end is not simply the
            // next ">".
            if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
                const std::size_t close = html.find(html[at], at + 1);
                if (close == std::string_view::npos)
                    return std::nullopt;
                value = html.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                start = at;
                while (at < html.size() && !isSpace(html[at]) && html[at] != '>')
                    ++at;
                value = html.substr(start, at - start);
            }
        }
        tag.attributes.emplace_back(name, value);
    }
}

// Gives the first attribute of that name, as HTML does with duplicates. One written without a
// value gives an empty string, distinct from nullopt for one that is absent.
std::optional<std::string_view> attribute(const Tag& tag, std::string_view name) {
    for (const auto& [key, value] : tag.attributes) {
        if (sameNoCase(key, name))
            return value;
    }
    return std::nullopt;
}

// The decimal mark of the locales a spreadsheet names by their Windows language number; 0 for
// one not known here.
char decimalMarkOf(std::string_view lcid) {
    // The numbers are compared as text, so only these exact spellings are known.
    static constexpr std::string_view kPoint[] = {"1033", "2057", "3081", "4105", "5129", "6153",
                                                  "2052", "1028", "3076", "4100", "5124", "1041",
                                                  "1042", "2055", "1037", "1054", "1081"};
    static constexpr std::string_view kComma[] = {
        "1031", "3079", "1036", "2060", "3084", "1040", "1034", "3082", "1049", "1043", "2067",
        "1045", "1046", "2070", "1053", "1030", "1044", "2068", "1035", "1029", "1038", "1055",
        "1058", "1051", "1060", "1050", "1048", "1026", "1032", "1061", "1062", "1063"};
    if (std::find(std::begin(kPoint), std::end(kPoint), lcid) != std::end(kPoint))
        return '.';
    if (std::find(std::begin(kComma), std::end(kComma), lcid) != std::end(kComma))
        return ',';
    return 0;
}

// A td or th as its attributes state it; nullopt where they state it unreadably, or span cells.
std::optional<StatedCell> htmlCell(const Tag& tag) {
    // A spanning cell would shift the cells after it away from the text's columns, so the whole
    // table is given up.
    for (std::string_view span : {"colspan", "rowspan"}) {
        const std::optional<std::string_view> count = attribute(tag, span);
        if (count && *count != "1")
            return std::nullopt;
    }
    std::optional<std::string> number;
    if (const std::optional<std::string_view> value = attribute(tag, "sdval")) {
        const std::string_view format = attribute(tag, "sdnum").value_or("");
        // The language number is what stands before the first ";" of sdnum, or all of it if there
        // is none. With "1031;" the mark is a comma, and an sdval of "1200,5" gives "1200.5".
        char mark = decimalMarkOf(format.substr(0, format.find(';')));
        // Without a known locale only a number without a mark reads one way.
        if (mark == 0 && value->find_first_of(",.") != std::string_view::npos)
            return std::nullopt;
        number = statedNumber(*value, mark == 0 ? '.' : mark);
        if (!number)
            return std::nullopt;
    } else if (const std::optional<std::string_view> value = attribute(tag, "x:num");
               value && !value->empty()) {
        // x:num is read with a point whatever the locale. One without a value is passed over by
        // the condition above and leaves the cell to its text.
        number = statedNumber(*value, '.');
        if (!number)
            return std::nullopt;
    }
    if (number)
        return StatedCell{StatedCell::Kind::Number, std::move(*number)};
    // Starts out as Empty; readHtml makes it Text once its content shows something.
    return StatedCell{};
}

// Whether text between tags shows anything: blanks and no-break spaces do not.
bool showsSomething(std::string_view text) {
    while (!text.empty()) {
        if (isSpace(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        std::size_t blank = 0;
        for (std::string_view space : {"&nbsp;", "&#160;", "&#xa0;", "\u00A0"}) {
            if (startsNoCase(text, space))
                blank = space.size();
        }
        if (blank == 0)
            return true;
        text.remove_prefix(blank);
    }
    return false;
}

// Elements whose content is not markup: a "<td" in them is no cell.
bool holdsRawText(std::string_view name) {
    for (std::string_view raw : {"script", "style", "textarea", "title", "xmp"}) {
        if (sameNoCase(name, raw))
            return true;
    }
    return false;
}

// Just past the "</name ...>" that ends raw text from `at`; npos if none does.
std::size_t rawTextEnd(std::string_view html, std::size_t at, std::string_view name) {
    for (;;) {
        at = html.find("</", at);
        if (at == std::string_view::npos)
            return at;
        if (startsNoCase(html.substr(at + 2), name)) {
            const std::size_t close = html.find('>', at);
            return close == std::string_view::npos ? close : close + 1;
        }
        at += 2;
    }
}

// The stated cell at (row, column); an empty one outside the table.
const StatedCell& statedAt(const StatedTable& table, std::size_t row, std::size_t column) {
    // Static, so the returned reference stays valid. Each row's own length is checked, since HTML
    // rows may differ in length.
    static const StatedCell kNone;
    if (row >= table.size() || column >= table[row].size())
        return kNone;
    return table[row][column];
}

// Whether the table has its cells where the text has them: a cell that shows something where
// the text's does, and none outside the text's cells.
bool fits(const StatedTable& table, const std::vector<std::vector<std::string>>& rows,
          const std::vector<std::string>& values) {
    // Runs through values row by row, so values must hold one entry for each cell of rows, in that
    // order.
    std::size_t index = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c, ++index) {
            // A cell the table lacks counts as Empty, so a shorter table still fits where the text
            // has no value either.
            const bool statedEmpty = statedAt(table, r, c).kind == StatedCell::Kind::Empty;
            if (values[index].empty() != statedEmpty)
                return false;
        }
    }
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const bool outside = r >= rows.size() || c >= rows[r].size();
            if (outside && table[r][c].kind != StatedCell::Kind::Empty)
                return false;
        }
    }
    return true;
}

}  // namespace

// Collects the cells first and builds the table afterwards, because its size is known only at the
// end record.
std::optional<StatedTable> readSylk(std::string_view sylk) {
    if (sylk.size() > kMaxStatedBytes)
        return std::nullopt;
    struct Placed {
        std::size_t row;
        std::size_t column;
        StatedCell cell;
    };
    std::vector<Placed> placed;
    // Column and row of the current cell, counted from 1 and carried from record to record; 0
    // until a record names them.
    std::size_t x = 0;
    std::size_t y = 0;
    std::size_t rows = 0;
    std::size_t columns = 0;
    bool first = true;
    bool ended = false;
    while (!sylk.empty() && !ended) {
        const std::size_t end = sylk.find('\n');
        std::string_view record = sylk.substr(0, end);
        sylk.remove_prefix(end == std::string_view::npos ? sylk.size() : end + 1);
        if (record.ends_with('\r'))
            record.remove_suffix(1);
        const std::vector<std::string_view> fields = sylkFields(record);
        if (first) {
            if (fields.front() != "ID")
                return std::nullopt;
            first = false;
            continue;
        }
        // Without this end record the content may be cut short, and the function returns nullopt
        // after the loop.
        ended = fields.front() == "E";
        // A format record moves to the cell it names too, for the records after it.
        const bool cellRecord = fields.front() == "C";
        if (!cellRecord && fields.front() != "F")
            continue;
        std::optional<StatedCell> cell;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const std::string_view field = fields[i];
            if (field.empty())
                continue;
            if (field[0] == 'X' || field[0] == 'Y') {
                const std::optional<std::size_t> at = sylkCoordinate(field.substr(1));
                if (!at)
                    return std::nullopt;
                (field[0] == 'X' ? x : y) = *at;
            } else if (field[0] == 'K' && cellRecord) {
                cell = sylkValue(field.substr(1));
                if (!cell)
                    return std::nullopt;
            }
        }
        if (!cellRecord)
            continue;
        // A record may leave out the row or column it shares with the one before.
        if (x == 0 || y == 0)
            return std::nullopt;
        // A C record without a K field moves the position but states no value, so its cell stays
        // Empty.
        if (!cell)
            continue;
        if (placed.size() >= kMaxStatedCells)
            return std::nullopt;
        placed.push_back({y - 1, x - 1, std::move(*cell)});
        rows = std::max(rows, y);
        columns = std::max(columns, x);
    }
    // Checked before the table is allocated: a single cell at row 65536 and column 65536 would
    // already ask for 2^32 cells.
    if (!ended || rows * columns > kMaxStatedCells)
        return std::nullopt;
    StatedTable table(rows, std::vector<StatedCell>(columns));
    std::vector<bool> seen(rows * columns);
    for (Placed& cell : placed) {
        // Two values for one cell leave open which of them holds, so the table is refused.
        if (seen[cell.row * columns + cell.column])
            return std::nullopt;
        seen[cell.row * columns + cell.column] = true;
        table[cell.row][cell.column] = std::move(cell.cell);
    }
    return table;
}

std::optional<StatedTable> readHtml(std::string_view html) {
    if (html.size() > kMaxStatedBytes)
        return std::nullopt;
    // Exactly one table is accepted: a second or nested one would make it unclear which cells
    // belong to the text.
    enum class Where { Before, In, After } where = Where::Before;
    StatedTable table;
    std::size_t cells = 0;
    bool inCell = false;
    // Only an Empty cell becomes Text; a stated number keeps its kind. inCell must be true only
    // while the last row has a cell, or back() would be called on an empty row.
    const auto shown = [&](std::string_view text) {
        if (inCell && table.back().back().kind == StatedCell::Kind::Empty && showsSomething(text))
            table.back().back().kind = StatedCell::Kind::Text;
    };
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        shown(html.substr(at, open == std::string_view::npos ? open : open - at));
        if (open == std::string_view::npos)
            break;
        at = open;
        const std::string_view rest = html.substr(at);
        if (rest.starts_with("<!--")) {
            // A comment may contain ">" or "<td", so it is skipped as a whole up to "-->".
            const std::size_t close = html.find("-->", at + 4);
            if (close == std::string_view::npos)
                return std::nullopt;
            at = close + 3;
            continue;
        }
        const char next = rest.size() > 1 ? rest[1] : 0;
        if (next == '!' || next == '?') {
            const std::size_t close = html.find('>', at);
            if (close == std::string_view::npos)
                return std::nullopt;
            at = close + 1;
            continue;
        }
        // A "<" before anything but a letter or "/" is text, as in "<5", and counts as something
        // the cell shows.
        const bool letter = (lower(next) >= 'a' && lower(next) <= 'z') || next == '/';
        if (!letter) {
            shown("<");
            ++at;
            continue;
        }
        const std::optional<Tag> tag = tagAt(html, at);
        if (!tag)
            return std::nullopt;
        at = tag->end;
        if (!tag->closing && holdsRawText(tag->name)) {
            at = rawTextEnd(html, at, tag->name);
            if (at == std::string_view::npos)
                return std::nullopt;
            continue;
        }
        if (sameNoCase(tag->name, "table")) {
            if (!tag->closing && where != Where::Before)
                return std::nullopt;
            if (!tag->closing)
                where = Where::In;
            else if (where == Where::In)
                where = Where::After;
            inCell = false;
            continue;
        }
        if (where != Where::In)
            continue;
        const bool row = sameNoCase(tag->name, "tr");
        const bool cell = sameNoCase(tag->name, "td") || sameNoCase(tag->name, "th");
        // Has to come before the new row is added, since that row has no cell yet for shown to
        // look at. It also closes a cell whose end tag was left out.
        if (row || (cell && tag->closing))
            inCell = false;
        if (row && !tag->closing)
            table.emplace_back();
        if (!cell || tag->closing)
            continue;
        // Empty cells count towards the limit too, and a cell outside any row has no place in the
        // table.
        if (table.empty() || ++cells > kMaxStatedCells)
            return std::nullopt;
        std::optional<StatedCell> stated = htmlCell(*tag);
        if (!stated)
            return std::nullopt;
        table.back().push_back(std::move(*stated));
        inCell = true;
    }
    if (where != Where::After)
        return std::nullopt;
    return table;
}

std::vector<std::string> enteredValues(const PastedFormats& pasted) {
    std::vector<std::string> values = enteredValues(pasted.text);
    const std::vector<std::vector<std::string>> rows = pastedRows(pasted.text);
    // SYLK first: its numbers read alike whatever the locale.
    std::optional<StatedTable> table;
    for (const auto& [format, read] :
         {std::pair{pasted.sylk, &readSylk}, std::pair{pasted.html, &readHtml}}) {
        if (format.empty())
            continue;
        table = read(format);
        if (table && fits(*table, rows, values))
            break;
        // Drops a table that does not fit, so that after the last format it is not taken for a
        // usable one.
        table.reset();
    }
    if (!table)
        return values;
    std::size_t index = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c, ++index) {
            const StatedCell& cell = statedAt(*table, r, c);
            // The display has to agree with the stated number: a cell showing "50%" with 0.5
            // stated keeps the text's value, while "1.234,50" with 1234.5 stated becomes "1234.5".
            if (cell.kind == StatedCell::Kind::Number &&
                showsNumber(enteredValue(rows[r][c]), cell.number))
                values[index] = cell.number;
        }
    }
    return values;
}

}  // namespace core
