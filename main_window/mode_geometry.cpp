/*
 * Keeps a fixed table of positions in twips, one row per mode number, and finds a mode's row in it
 * by that number. The table is a constant static array, so the span and the references handed out
 * stay valid for the rest of the run.
 */
#include "main_window/mode_geometry.h"

#include <algorithm>

namespace mode_geometry {

namespace {
// The unit label starts 1440 twips right of the field in the wide pair (3360 - 1920) and 1450 in
// the narrow one (2270 - 820).
constexpr int kWideField = 1920, kWideUnit = 3360;
constexpr int kNarrowField = 820, kNarrowUnit = 2270;
}  // namespace

std::span<const ModeGeometry> modeGeometry() {
    // clang-format off
    static const ModeGeometry rows[]{
        {1, kWideField,   kWideUnit,   3, {3960, 120, 3480, 2310}, QRect(3840, 120, 3495, 2295)},
        {2, kWideField,   kWideUnit,   3, {3960, 120, 3480, 2865}, QRect(3840, 120, 3495, 2295)},
        {3, kNarrowField, kNarrowUnit, 7, {3960, 120, 4650, 4020}, QRect(2800, 80, 4600, 4000)},
        {4, kNarrowField, kNarrowUnit, 7, {3960, 120, 4320, 3855}, QRect(2800, 120, 4200, 3800)},
        {5, kWideField,   kWideUnit,   4, {3960, 120, 4125, 3945}, QRect(3840, 120, 3495, 3000)},
        {6, kWideField,   kWideUnit,   4, {3960, 120, 4125, 3945}, QRect(3840, 120, 3600, 3800)},
        {7, kWideField,   kWideUnit,   4, {3960, 120, 4125, 3945}, QRect(3840, 120, 3495, 3000)},
        {8, kNarrowField, kNarrowUnit, 7, {3960, 120, 3495, 3180}, std::nullopt},
    };
    // clang-format on
    return rows;
}

const ModeGeometry& geometryOf(const core::Mode& mode) {
    const std::span<const ModeGeometry> table = modeGeometry();
    const auto found = std::find_if(table.begin(), table.end(), [&](const ModeGeometry& row) {
        return row.mode == mode.number;
    });
    // The layout test holds the table to the modes; a mode without its row stops here.
    if (found == table.end()) {
        // qFatal does not return, so the dereference below has a real row.
        qFatal("mode %d has no geometry", mode.number);
    }
    return *found;
}

}  // namespace mode_geometry
