// libFuzzer target: any bytes as a field text, a mode text and a whole snapshot; and as a paste
// whose plain text is what comes before the first "\x1e" and whose SYLK and HTML are what
// follows it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/clipboard_text.h"
#include "core/compute.h"
#include "core/numeric_text.h"
#include "core/pasted_table.h"

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void checkRoundTrip(double value) {
    require(std::isfinite(value));
    const std::string text = core::numberToText(value);
    const std::optional<double> read = core::readField(text);
    require(read.has_value() && core::numberToText(*read) == text);
    require(core::readModeNumber(text) == read);
    core::patternText(value);
}

// A paste's values hold no line break or tab; a value enters a field once and for all, with
// no control character left in it, and the paste's convention adds or drops no value.
void checkPaste(std::string_view text) {
    const std::vector<std::string> pasted = core::pastedValues(text);
    const std::vector<std::string> entered = core::enteredValues(text);
    require(!pasted.empty() && entered.size() == pasted.size());
    for (const std::string& value : entered) {
        require(value.find_first_of("\t\n\r") == std::string::npos);
        require(core::enteredValue(value) == value);
        for (char c : value)
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        core::readsOtherwiseThanShown(value);
    }
}

// A number a format states is plain, and reads as it is written.
void checkStated(const std::optional<core::StatedTable>& table) {
    if (!table)
        return;
    std::size_t cells = 0;
    for (const std::vector<core::StatedCell>& row : *table) {
        cells += row.size();
        for (const core::StatedCell& cell : row) {
            if (cell.kind != core::StatedCell::Kind::Number)
                continue;
            require(cell.number.find_first_not_of("-0123456789.") == std::string::npos);
            require(core::readField(cell.number).has_value());
        }
    }
    require(cells <= core::kMaxStatedCells);
}

// The formats change no value's place and add or drop none: each value is the text's own or a
// plain number, which reads as shown wherever the text's value did.
void checkFormats(std::string_view input) {
    const std::size_t split = input.find('\x1e');
    if (split == std::string_view::npos)
        return;
    const std::string_view text = input.substr(0, split);
    const std::string_view format = input.substr(split + 1);
    checkStated(core::readSylk(format));
    checkStated(core::readHtml(format));
    const std::vector<std::string> plain = core::enteredValues(text);
    const std::vector<std::string> entered = core::enteredValues({text, format, format});
    require(entered.size() == plain.size());
    for (std::size_t i = 0; i < entered.size(); ++i) {
        if (entered[i] == plain[i])
            continue;
        require(!plain[i].empty());
        require(core::readField(entered[i]).has_value());
        require(!core::readsOtherwiseThanShown(entered[i]) ||
                core::readsOtherwiseThanShown(plain[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<double> value = core::readField(text))
        checkRoundTrip(*value);
    if (const std::optional<double> mode = core::readModeNumber(text))
        checkRoundTrip(*mode);
    checkPaste(text);
    checkFormats(text);
    core::readsOtherwiseThanShown(text);

    // The first byte picks the branch, the rest is every field.
    if (size > 0) {
        const std::string fields(text.substr(1));
        const core::Snapshot snapshot{std::to_string(data[0] % 9),
                                      (data[0] & 0x10) != 0,
                                      (data[0] & 0x20) != 0,
                                      fields,
                                      fields,
                                      fields,
                                      fields,
                                      fields,
                                      fields,
                                      fields,
                                      fields};
        const core::Outcome outcome = core::compute(snapshot);
        if (const auto* result = std::get_if<core::Result>(&outcome)) {
            require(std::isfinite(result->value));
            require(result->text == core::numberToText(result->value));
        }
    }
    return 0;
}
