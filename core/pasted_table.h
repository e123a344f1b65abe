#pragma once
// A spreadsheet's own statement of the cells it copies, offered beside their plain text: SYLK,
// whose numbers are written alike in every locale, and HTML, whose number cells carry their
// value (LibreOffice's sdval, in the locale its sdnum names; Excel's x:num). The plain text
// holds what the cells show, "2,500" for 2500 in a "#,##0" cell, which no rule can tell from
// 2.5 for certain; the statement can.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct StatedCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    std::string number;  // a Number as the plain number it states: "2500", "-1200.5"
};

// Rows of cells in reading order.
using StatedTable = std::vector<std::vector<StatedCell>>;

// A format larger than this, or of more cells than kMaxStatedCells, is passed over unread: the
// paste is then read from its plain text alone.
inline constexpr std::size_t kMaxStatedBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxStatedCells = 65536;

// The cells of a SYLK text (records "ID;…" to "E"), of an HTML text (the one table in it, with
// or without a CF_HTML header); nullopt where the text is none, is broken anywhere (a number
// that reads as none, an unclosed table, a cell spanning several, a second or nested table) or
// is too large.
std::optional<StatedTable> readSylk(std::string_view sylk);
std::optional<StatedTable> readHtml(std::string_view html);

// What a paste offers: its plain text and, where there are any, its SYLK and HTML formats.
struct PastedFormats {
    std::string_view text;
    std::string_view sylk;
    std::string_view html;
};

// The values of a paste, as enteredValues(text) gives them, but for each cell that SYLK, or
// else HTML, states as a number that the text shows: that number, plain ("2500", "1200.5").
// A format whose cells are not where the text has cells (a number where the text shows
// nothing, an empty cell where it shows something) is passed over.
std::vector<std::string> enteredValues(const PastedFormats& pasted);

}  // namespace core
