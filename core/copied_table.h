#pragma once
// A copied calculation in the forms that spreadsheets and word processors take as cells whatever
// their locale: SYLK, whose numbers are written with "." in every locale, and an HTML table whose
// number cells carry their value and format beside the text shown. A plain text would be read in
// the reader's locale, where "1.185" is 1185. Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clipboard_text.h"

namespace core {

// The number format (en-US codes) that shows `text` as it stands, when `text` is a number as
// the program writes one: "0.0000000" for "49.3701415", "0" for "219", "0.0E+00" for "1.5E+15".
// nullopt for any other text, which stays text.
std::optional<std::string> shownNumberFormat(std::string_view text);

// The rows as SYLK cells, one row a line of the table, caption, value and unit in columns 1 to 3;
// empty cells are left out.
std::string sylkTable(const std::vector<TableRow>& rows);

// The rows as an HTML document holding one table of three columns between the fragment marks
// of the clipboard's HTML format.
std::string htmlTable(const std::vector<TableRow>& rows);

// `html` behind the header of the clipboard's "HTML Format" (CF_HTML), whose byte offsets name
// the document and the fragment between its marks. `html` holds both marks.
std::string withHtmlClipboardHeader(std::string_view html);

}  // namespace core
