// libFuzzer target: any bytes as a field text, a mode text and a whole snapshot.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/clipboard_text.h"
#include "core/compute.h"
#include "core/numeric_text.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<double> value = core::readField(text))
        checkRoundTrip(*value);
    if (const std::optional<double> mode = core::readModeNumber(text))
        checkRoundTrip(*mode);
    checkPaste(text);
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
