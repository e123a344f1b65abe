#pragma once
// The texts that pass through the clipboard: what a paste puts into fields, and a calculation
// copied out as rows a spreadsheet takes as columns. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace core {

// The values of a pasted text, in reading order: its lines ("\n", "\r\n" or "\r" between them),
// each split at tabs into cells. A separator at the end of a line or of the text adds no value:
// "219\t" and "219\n\n" hold one value, "12.5\t\n1200\t\n" two, since the cells at a line's
// end and the lines at the text's end that would enter empty are left out. Empty cells
// and lines among values are empty values ("12.5\t\t3.75", "12.5\n\n3.75"). At least one value,
// empty for a text that holds none.
std::vector<std::string> pastedValues(std::string_view text);
// The same values by line: pastedValues is these rows one after the other.
std::vector<std::vector<std::string>> pastedRows(std::string_view text);

// One value as it enters a field, so that the field shows what it reads: control characters
// and invisible format characters dropped, white space around it trimmed, and the grouping
// forms that cannot be misread ("1,200.5", "12,345,678", "1 200 000" with a blank, a no-break,
// thin or narrow no-break space between groups of three) written as the plain number
// ("1200.5"). Forms that read otherwise where "." is the point ("1.200,5", "1 200,5",
// "1,200") are left as they are.
std::string enteredValue(std::string_view value);

// The values of a pasted text (pastedValues), each as it enters a field (enteredValue), read by
// one convention for the comma: when some of them write "," between groups of three
// unmistakably ("1,234,567", "1,200.5") and none writes it as the decimal mark ("219,5",
// "1.200,5"), a single comma group ("1,200", "12,345") is grouping too and becomes "1200".
std::vector<std::string> enteredValues(std::string_view text);

// `text` without the characters a field shows otherwise than it reads them, or not at all:
// control characters and invisible format characters. Bytes that are not UTF-8 become U+FFFD.
std::string withoutInvisibles(std::string_view text);

// One row of a copied calculation: "圆柱体外径（D）", "219", "mm".
struct TableRow {
    std::string caption;
    std::string value;
    std::string unit;
};

// The rows with their columns separated by tabs, each row ended by "\n"; empty columns at a
// row's end are left out.
std::string tableText(const std::vector<TableRow>& rows);

}  // namespace core
