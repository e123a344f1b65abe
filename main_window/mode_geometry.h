#pragma once
// Where each mode puts Form1's shared controls and its diagram, in twips; what the mode is,
// core/modes.h says.

#include <QRect>
#include <cstddef>
#include <optional>
#include <span>

#include "core/modes.h"

namespace mode_geometry {

struct ModeGeometry {
    int mode;  // core::Mode::number
    int fieldLeft;
    int unitLeft;
    std::size_t rowsMoved;  // the first rowsMoved rows get fieldLeft and unitLeft
    QRect pictureBuilt;
    std::optional<QRect> pictureShown;  // none: the box keeps where it was built
};

// One row for each of core::kModes, in any order.
std::span<const ModeGeometry> modeGeometry();

const ModeGeometry& geometryOf(const core::Mode& mode);

}  // namespace mode_geometry
