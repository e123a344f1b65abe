/*
 * Holds the fixed description of the calculation modes and answers questions about it. The row
 * arrays feed the mode table, which is published as kModes; modeNumbered finds an entry there, and
 * the other lookups take that entry or a unit text. The result's unit is not kept in the table but
 * looked up among the branches, where the calculation has it too. Nothing here changes at run
 * time.
 */
#include "core/modes.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::string_view kMm = "mm";

// Rows that the formulas name: "D", "d", "L". A count keeps the "mm" label the form gave it.
constexpr ModeRow kHollowCylinder[] = {
    {"圆柱体外径（D）", "D", kMm, kMm},
    {"圆柱体内径（d）", "d", kMm, kMm},
    {"圆柱体长度（L）", "L", kMm, kMm},
};
// The place of a line is its row number: rowCaption(mode, 1) gives the caption of b here, so
// reordering the lines moves the captions.
constexpr ModeRow kCuboid[] = {
    {"立方体长（a）", "a", kMm, kMm},
    {"立方体宽（b）", "b", kMm, kMm},
    {"立方体高（h）", "h", kMm, kMm},
};
constexpr ModeRow kNozzle[] = {
    {"  Dn", "Dn", kMm, kMm}, {"  δn", "δn", kMm, kMm}, {"  dn", "dn", kMm, kMm},
    {"  δ", "δ", kMm, kMm},   {"  x", "x", kMm, kMm},
};
constexpr ModeRow kLugSupport[] = {
    {"  Dn", "Dn", kMm, kMm}, {"  δn", "δn", kMm, kMm}, {"  δ3", "δ3", kMm, kMm},
    {"  b2", "b2", kMm, kMm}, {"  δ2", "δ2", kMm, kMm}, {"  l2", "l2", kMm, kMm},
    {"  S1", "S1", kMm, kMm},
};
constexpr ModeRow kVesselVolume[] = {
    {"  Dn", "Dn", kMm, kMm},
    {"  H", "H", kMm, kMm},
};
// The last two columns differ where the label does not tell the unit: S has an empty label but is
// in 平方米, and the counts N and n further down are labelled "mm" but have no unit.
constexpr ModeRow kJacket[] = {
    {" 筒体内径Dn", "Dn", kMm, kMm},
    {" 筒体厚度δ", "δ", kMm, kMm},
    {" 夹套长度L", "L", kMm, kMm},
    {" 内封头表面积S", "S", "", "平方米"},
};
// Leading blanks belong to the captions and are returned with them, so a comparison has to include
// them.
constexpr ModeRow kCoil[] = {
    {" 盘管中直径 di", "di", kMm, kMm},
    {" 盘管直径 d", "d", kMm, kMm},
    {" 圈数 N", "N", kMm, ""},
};
constexpr ModeRow kTubeBundle[] = {
    {" 换热管直径 d", "d", kMm, kMm},
    {" 换热管长度 L", "L", kMm, kMm},
    {" 换热管根数 ", "n", kMm, ""},
};

// Entries of one menu stand together, and the numbers run 1, 2, 4, 3, 8, 5, 6, 7. A mode's number
// is therefore not its index; look it up with modeNumbered.
constexpr Mode kModeTable[]{
    {
        .number = 1,
        .command = "mwy",
        .menu = ModeMenu::Weight,
        .title = "圆桶重量",
        .accessKey = 'Y',
        .rows = kHollowCylinder,
        .choice = ChoicePair::Steel,
        .diagram = {"Image1", "圆桶示意图",
                    "空心圆柱体的端面和侧面：端面下 d 为内径，D 为外径；侧面下 L 为长度"},
    },
    {
        .number = 2,
        .command = "mwl",
        .menu = ModeMenu::Weight,
        .title = "立方体重量",
        .accessKey = 'L',
        .rows = kCuboid,
        .choice = ChoicePair::Steel,
        .diagram = {"Image2", "立方体示意图",
                    "斜视的立方体，看不见的棱为虚线：a 为沿前下棱的长，b 为向后的宽，h "
                    "为右侧的高"},
    },
    {
        .number = 4,
        .command = "myj",
        .menu = ModeMenu::Assembly,
        .title = "接管高度",
        .accessKey = 'J',
        .rows = kNozzle,
        .choice = ChoicePair::Head,
        .diagram = {"Image3", "接管示意图",
                    "上为椭圆封头剖面，离轴线 x 处立一接管：Dn 为封头内径，δn 为封头壁厚，x "
                    "为轴线到接管的距离，dn×δ 为接管外径乘壁厚，h "
                    "为接管根部的高度；下为圆筒截面上的接管：x、dn×δ 和 h 同上，Dn×δ "
                    "为筒体直径乘壁厚"},
    },
    {
        .number = 3,
        .command = "myr",
        .menu = ModeMenu::Assembly,
        .title = "耳座安装尺寸",
        .accessKey = 'R',
        .rows = kLugSupport,
        .choice = ChoicePair::None,
        .diagram = {"Image4", "耳座示意图",
                    "耳座的主视、侧视和俯视图。Dn 为筒体内径，δn 为筒体壁厚；主视图：R=3δ3 "
                    "为圆角半径，b2 为两块筋板之间的距离，δ2 为筋板厚度，右侧标 e、H 和 "
                    "l3，底板下标 l1；侧视图：100 和 30 为定尺寸，另标 S1、δ1、b1 和 l2，l2 减 "
                    "S1 加在两侧；俯视图：b3 沿弧形垫板，δ2 为筋板厚度"},
    },
    {
        .number = 8,
        .command = "RJJS",
        .menu = ModeMenu::Assembly,
        .title = "容积计算",
        .accessKey = 'R',
        .rows = kVesselVolume,
        .choice = ChoicePair::Head,
        .diagram = {"Image8", "容器示意图",
                    "上为带直边的椭圆封头，下为圆筒：Dn 为直径，H 为封头直边和圆筒的长度"},
    },
    {
        .number = 5,
        .command = "JTHM",
        .menu = ModeMenu::HeatTransfer,
        .title = "夹套换热面积",
        .accessKey = 'J',
        .rows = kJacket,
        .choice = ChoicePair::None,
        .diagram = {"Image5", "夹套示意图",
                    "下部带夹套的容器：Dn 为筒体内径，δ 为筒体壁厚，L 为夹套长度"},
    },
    {
        .number = 6,
        .command = "PGHM",
        .menu = ModeMenu::HeatTransfer,
        .title = "盘管换热面积",
        .accessKey = 'P',
        .rows = kCoil,
        .choice = ChoicePair::None,
        .diagram = {"Image6", "盘管示意图",
                    "半个容器的剖面，内有螺旋盘管：d 为盘管的管径，di 为盘管中直径，N "
                    "为圈数，沿盘管高度标注，t 为两圈之间的距离"},
    },
    {
        .number = 7,
        .command = "HRHM",
        .menu = ModeMenu::HeatTransfer,
        .title = "换热管换热面积",
        .accessKey = 'H',
        .rows = kTubeBundle,
        .choice = ChoicePair::None,
        .diagram = {"Image7", "换热管示意图", "一根换热管的侧视，管孔为虚线：L 为管长，d 为管径"},
    },
};

}  // namespace

// The length comes from the array, so a new entry is found by the lookups without a count to
// adjust.
const std::span<const Mode> kModes{kModeTable};

// The pointer leads into the static table and stays valid for the whole run. A number without an
// entry, such as 0 or 9, gives nullptr.
const Mode* modeNumbered(int number) {
    const auto found = std::find_if(kModes.begin(), kModes.end(),
                                    [&](const Mode& mode) { return mode.number == number; });
    return found == kModes.end() ? nullptr : &*found;
}

// The first branch listed for the mode answers for all of its branches, so they have to share one
// unit. A mode without a branch gives an empty text.
std::string_view resultUnit(const Mode& mode) {
    for (const Branch& branch : kBranches) {
        if (branch.mode == mode.number) {
            return branch.unit;
        }
    }
    return {};
}

// Matches the exact spelling, capital M included. Any other unit comes back as the very view
// passed in, "mm" or "kg" for instance, and lives only as long as the caller's text.
std::string_view spokenUnit(std::string_view unit) {
    if (unit == "M2") {
        return "平方米";
    }
    if (unit == "M3") {
        return "立方米";
    }
    return unit;
}

// A mode's own rows come first, then the two choice captions in the last two rows. Mode 2 has
// three rows of its own: 0 to 2 come from the table, kRowCount - 2 is " 不锈钢", kRowCount - 1 is "
// 碳钢", and rows between are empty. A mode with a choice must leave the last two rows free, or its
// own captions hide those of the choice.
std::string_view rowCaption(const Mode& mode, std::size_t row) {
    if (row < mode.rows.size()) {
        return mode.rows[row].caption;
    }
    constexpr std::size_t kFirstBoxRow = kRowCount - 2;
    // The upper bound matters: without it, a row past the end would get the second caption of the
    // pair.
    if (row < kFirstBoxRow || row >= kRowCount) {
        return {};
    }
    switch (mode.choice) {
        case ChoicePair::Steel:
            return row == kFirstBoxRow ? " 不锈钢" : " 碳钢";
        case ChoicePair::Head:
            return row == kFirstBoxRow ? "       椭圆" : "       圆桶";
        case ChoicePair::None:
            break;
    }
    return {};
}

}  // namespace core
