/*
 * Builds record entries and a title block to feed the calculation sheet, with results worked out
 * by the core code and not written down here. A mode's entry pairs each text with one of the
 * mode's rows and sends the finished input through core::calculate, while a total-weight entry
 * goes straight to core::totalWeight. The day's list is made of both kinds. Times and dates are
 * fixed texts, so the clock changes nothing.
 */
#include "tests/report/sheet_samples.h"

#include <array>
#include <stdexcept>

#include "core/modes.h"

namespace sheet_samples {

namespace {

using S = core::Snapshot;
// The snapshot's text each of Form1's rows fills, top to bottom.
constexpr std::array<core::Field, core::kRowCount> kRowTexts{
    &S::text1, &S::text2, &S::text3, &S::text6, &S::text7, &S::text8, &S::text9};

// Strips leading blanks only. A text that is empty or all blanks gives an empty string, since
// substr would throw on npos.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first));
}

}  // namespace

core::RecordEntry modeEntry(int number, const std::vector<std::string>& texts, bool firstBox) {
    const core::Mode* mode = core::modeNumbered(number);
    // The null test must come first, as the count is read through mode. Equal counts also keep r
    // inside mode->rows below.
    if (!mode || texts.size() != mode->rows.size()) {
        throw std::invalid_argument("no such mode or rows");
    }
    core::CalculationInput input;
    input.title = mode->title;
    input.snapshot.tag = std::to_string(number);
    input.resultCaption = "计算结果";
    for (std::size_t r = 0; r < texts.size(); ++r) {
        // The row's index is not the text's number: the fourth text of mode 5, "1.16", has r = 3
        // and lands in text6.
        input.snapshot.*kRowTexts[r] = texts[r];
        input.fields.push_back({trimmed(mode->rows[r].caption), std::string(mode->rows[r].unit),
                                kRowTexts[r]});
    }
    if (mode->choice != core::ChoicePair::None) {
        input.snapshot.check1 = firstBox;
        input.snapshot.check2 = !firstBox;
        input.choice = trimmed(core::rowCaption(*mode, firstBox ? 5 : 6));
        if (mode->choice == core::ChoicePair::Steel) {
            // The row loop never fills text4, because kRowTexts leaves it out.
            input.snapshot.text4 = firstBox ? "8" : "7.9";
        }
    }
    return {core::calculate(std::move(input)), core::EntryKind::Mode, "10:31",
            "2027-01-04 10:31:05"};
}

core::RecordEntry sheetEntry(const std::vector<std::string>& cells, bool summed) {
    // The total is computed either way; only the kind tells the two sheets apart.
    return {core::totalWeight(cells, "总重", "kg"),
            summed ? core::EntryKind::Sheet : core::EntryKind::UnsummedSheet, "10:40",
            "2027-01-04 10:40:12"};
}

// The preview test expects these seven entries to fill 3 pages, so a change here can change that
// count.
std::vector<core::RecordEntry> dayOfCalculations() {
    return {
        modeEntry(1, {"219", "200", "1000"}),
        modeEntry(2, {"1000", "500", "12"}, true),
        modeEntry(7, {"25", "3000", "120"}),
        modeEntry(5, {"1000", "10", "1500", "1.16"}),
        modeEntry(8, {"1000", "2000"}),
        sheetEntry({"49.3701415", "48", "12.5"}),
        sheetEntry({"7.25", "3.5"}, false),
    };
}

report::TitleBlock filledTitleBlock() {
    report::TitleBlock block;
    block[report::TitleField::Project] = QStringLiteral("乙烯装置扩建工程");
    block[report::TitleField::Tag] = QStringLiteral("R-1201");
    block[report::TitleField::Equipment] = QStringLiteral("反应釜");
    block[report::TitleField::Drawing] = QStringLiteral("PV-2027-015");
    block[report::TitleField::DesignUnit] = QStringLiteral("华东化工设计院");
    block[report::TitleField::DesignedBy] = QStringLiteral("张工");
    block[report::TitleField::CheckedBy] = QStringLiteral("李工");
    block[report::TitleField::ApprovedBy] = QStringLiteral("王工");
    block[report::TitleField::Date] = QStringLiteral("2027-01-04");
    return block;
}

}  // namespace sheet_samples
