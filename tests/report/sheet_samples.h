#pragma once
// Calculations as the windows make them, for the calculation sheet's tests, its bench and the
// README's picture: each mode's rows with the captions and units Form1 shows, computed by
// core::calculate, and the total-weight sheet by core::totalWeight.

#include <string>
#include <vector>

#include "core/record.h"
#include "report/title_block.h"

namespace sheet_samples {

// The mode of that number with its fields' texts top to bottom; `firstBox` ticks the first box
// of the choice pair (不锈钢 or 椭圆) instead of the second (碳钢 or 圆桶).
core::RecordEntry modeEntry(int number, const std::vector<std::string>& texts,
                            bool firstBox = false);

// The total-weight sheet with these cells filled, summed or left unsummed.
core::RecordEntry sheetEntry(const std::vector<std::string>& cells, bool summed = true);

// Mode 1 (219, 200, 1000, 碳钢), 2, 7, 5 and 8, and a summed and an unsummed sheet.
std::vector<core::RecordEntry> dayOfCalculations();

// A title block with every field filled in.
report::TitleBlock filledTitleBlock();

}  // namespace sheet_samples
