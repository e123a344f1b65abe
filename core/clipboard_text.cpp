#include "core/clipboard_text.h"

#include <array>
#include <optional>

#include "core/characters.h"

namespace core {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Separators between groups of three digits: the comma, and the spaces that documents and
// spreadsheets put there.
constexpr std::array<std::string_view, 5> kGroupSeparators{",", " ", "\u00A0", "\u2009", "\u202F"};

std::size_t digitsAt(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n]))
        ++n;
    return n;
}

// The plain number written by a grouping form that cannot be misread; nullopt for any other
// text. A single comma group without a point ("1,200") is what a comma-decimal document
// writes for 1.2, so only two groups or a point make the comma form certain.
std::optional<std::string> ungrouped(std::string_view text) {
    std::string plain;
    std::size_t at = 0;
    for (std::string_view sign : {"+", "-", "\u2212"}) {
        if (text.substr(0, sign.size()) == sign) {
            plain += sign;
            at = sign.size();
            break;
        }
    }
    const std::size_t lead = digitsAt(text, at);
    if (lead == 0 || lead > 3 || text[at] == '0')
        return std::nullopt;
    plain += text.substr(at, lead);
    at += lead;

    std::string_view separator;
    for (std::string_view candidate : kGroupSeparators) {
        if (text.substr(at, candidate.size()) == candidate)
            separator = candidate;
    }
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
    if (separator == "," && groups < 2 && !point)
        return std::nullopt;
    return plain;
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

}  // namespace

std::vector<std::string> pastedValues(std::string_view text) {
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    std::vector<std::string> values(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            values.emplace_back();
        } else {
            values.back() += c;
        }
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
    const std::string visible = withoutInvisibles(value);
    const std::string_view number = trimmed(visible);
    if (std::optional<std::string> plain = ungrouped(number))
        return *plain;
    return std::string(number);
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
