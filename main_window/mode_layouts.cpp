/*
 * Holds as constant tables what differs between the eight modes: which controls appear, where they
 * stand, what they say, and where Enter leads. Controls are named by their objectName text, so a
 * name here has to match the control table's spelling. The row table fixes an index from 0 to 6,
 * and the captions and units of a mode follow that same index. The tables have to agree with each
 * other, since a field that Enter leads to must also be visible in that mode. The larger ones are
 * built on first call and handed out by reference, so pointers into them stay valid while the
 * program runs.
 */
#include "main_window/mode_layouts.h"

namespace mode_layouts {

namespace {

// For modes 1 and 2: their three inputs and the result. Text6 to Text9 are not listed, and the
// visibility table hides them in these modes.
const std::vector<const char*> kWeightFields{"Text1", "Text2", "Text3", "Text5"};
// The density Text4 stays: these modes set the pair after emptying, which may leave it unchanged.
const std::vector<const char*> kChoiceFields{"Text1", "Text2", "Text3", "Text5",
                                             "Text6", "Text7", "Text8", "Text9"};
// Adds the density Text4 to the list above. The modes that use it, 3, 5, 6 and 7, are the same
// ones that untick both boxes.
const std::vector<const char*> kAllFields{"Text1", "Text2", "Text3", "Text4", "Text5",
                                          "Text6", "Text7", "Text8", "Text9"};

// Stands for no box setting at that point; a mode with an early setting has this as its late one,
// and the other way round.
const std::vector<BoxSetting> kNone{};
// For the modes in which the visibility table hides both boxes, so that no tick is carried over
// from a mode with a choice.
const std::vector<BoxSetting> kBothUnticked{{"Check2", false}, {"Check1", false}};

// Left edges in twips. A field is 1335 wide, so it ends at 3255, just before its unit at 3360; the
// unit ends at 3735, short of the pictures placed at 3840. The control table starts the rows at
// these same edges.
constexpr int kWideField = 1920, kWideUnit = 3360;
// Moves the columns left to make room for larger pictures: the field ends at 2155, the unit runs
// from 2270 to 2645, and the pictures of modes 3 and 4 begin at 2800.
constexpr int kNarrowField = 820, kNarrowUnit = 2270;

}  // namespace

// The rows from top to bottom, and their order is the index for captions and units: index 5 is the
// row of Label6, Text8 and Check1. Each entry field needs its row here, as rowOf looks it up by
// name and expects to find it. Text4 and Text5, the density and the result, are not input rows and
// have none.
const std::array<Row, 7>& rows() {
    static const std::array<Row, 7> table{{
        {.caption = "Label1", .field = "Text1", .unit = "Label10", .box = nullptr},
        {.caption = "Label2", .field = "Text2", .unit = "Label11", .box = nullptr},
        {.caption = "Label3", .field = "Text3", .unit = "Label12", .box = nullptr},
        {.caption = "Label4", .field = "Text6", .unit = "Label13", .box = nullptr},
        {.caption = "Label5", .field = "Text7", .unit = "Label14", .box = nullptr},
        {.caption = "Label6", .field = "Text8", .unit = "Label8", .box = "Check1"},
        {.caption = "Label7", .field = "Text9", .unit = "Label15", .box = "Check2"},
    }};
    return table;
}

// In captions and units, nullptr means the mode has nothing for that row. Mode 4, for example, has
// 椭圆 at index 5, beside Check1. Modes 1, 4 and 8 set the choice pair in late, the others in early.
// Mode 8 gives no picture rectangle; the control table has one for Image8. The shared lists above
// are set up during this file's static initialisation, so another file's static initialiser must
// not call this function.
const std::array<ModeLayout, 8>& modeLayouts() {
    static const std::array<ModeLayout, 8> table{{
        {
            .command = "mwy",
            .mode = 1,
            .title = "圆桶重量",
            .accessKey = 'Y',
            .emptied = kWeightFields,
            .early = kNone,
            .fieldLeft = kWideField,
            .unitLeft = kWideUnit,
            .rowsMoved = 3,
            .picture = "Image1",
            .pictureTwips = QRect(3840, 120, 3495, 2295),
            .captions = {"圆柱体外径（D）", "圆柱体内径（d）", "圆柱体长度（L）", nullptr, nullptr,
                         " 不锈钢", " 碳钢"},
            .late = {{"Check2", true}, {"Check1", false}},
            .units = {"mm", "mm", "mm", nullptr, nullptr, nullptr, nullptr},
            .diagramName = "圆桶示意图",
            .diagramLetters = "空心圆柱体的端面和侧面：端面下 d 为内径，D 为外径；侧面下 L 为长度",
        },
        {
            .command = "mwl",
            .mode = 2,
            .title = "立方体重量",
            .accessKey = 'L',
            .emptied = kWeightFields,
            .early = {{"Check1", false}, {"Check2", true}},
            .fieldLeft = kWideField,
            .unitLeft = kWideUnit,
            .rowsMoved = 3,
            .picture = "Image2",
            .pictureTwips = QRect(3840, 120, 3495, 2295),
            .captions = {"立方体长（a）", "立方体宽（b）", "立方体高（h）", nullptr, nullptr,
                         " 不锈钢", " 碳钢"},
            .late = kNone,
            .units = {"mm", "mm", "mm", nullptr, nullptr, nullptr, nullptr},
            .diagramName = "立方体示意图",
            .diagramLetters =
                "斜视的立方体，看不见的棱为虚线：a 为沿前下棱的长，b 为向后的宽，h 为右侧的高",
        },
        {
            .command = "myr",
            .mode = 3,
            .title = "耳座安装尺寸",
            .accessKey = 'R',
            .emptied = kAllFields,
            .early = kBothUnticked,
            .fieldLeft = kNarrowField,
            .unitLeft = kNarrowUnit,
            .rowsMoved = 7,
            .picture = "Image4",
            .pictureTwips = QRect(2800, 80, 4600, 4000),
            .captions = {"  Dn", "  δn", "  δ3", "  b2", "  δ2", "  l2", "  S1"},
            .late = kNone,
            .units = {"mm", "mm", "mm", "mm", "mm", "mm", "mm"},
            .diagramName = "耳座示意图",
            .diagramLetters =
                "耳座的主视、侧视和俯视图。Dn 为筒体内径，δn 为筒体壁厚；主视图：R=3δ3 "
                "为圆角半径，b2 为两块筋板之间的距离，δ2 为筋板厚度，右侧标 e、H 和 l3，底板下标 "
                "l1；侧视图：100 和 30 为定尺寸，另标 S1、δ1、b1 和 l2，l2 减 S1 "
                "加在两侧；俯视图：b3 沿弧形垫板，δ2 为筋板厚度",
        },
        {
            .command = "myj",
            .mode = 4,
            .title = "接管高度",
            .accessKey = 'J',
            .emptied = kChoiceFields,
            .early = kNone,
            .fieldLeft = kNarrowField,
            .unitLeft = kNarrowUnit,
            .rowsMoved = 7,
            .picture = "Image3",
            .pictureTwips = QRect(2800, 120, 4200, 3800),
            .captions = {"  Dn", "  δn", "  dn", "  δ", "  x", "       椭圆", "       圆桶"},
            .late = {{"Check2", false}, {"Check1", true}},
            .units = {"mm", "mm", "mm", "mm", "mm", nullptr, nullptr},
            .diagramName = "接管示意图",
            .diagramLetters =
                "上为椭圆封头剖面，离轴线 x 处立一接管：Dn 为封头内径，δn 为封头壁厚，x "
                "为轴线到接管的距离，dn×δ 为接管外径乘壁厚，h "
                "为接管根部的高度；下为圆筒截面上的接管：x、dn×δ 和 h 同上，Dn×δ 为筒体直径乘壁厚",
        },
        {
            .command = "JTHM",
            .mode = 5,
            .title = "夹套换热面积",
            .accessKey = 'J',
            .emptied = kAllFields,
            .early = kBothUnticked,
            .fieldLeft = kWideField,
            .unitLeft = kWideUnit,
            .rowsMoved = 4,
            .picture = "Image5",
            .pictureTwips = QRect(3840, 120, 3495, 3000),
            .captions = {" 筒体内径Dn", " 筒体厚度δ", " 夹套长度L", " 内封头表面积S", nullptr,
                         nullptr, nullptr},
            .late = kNone,
            .units = {"mm", "mm", "mm", "平方米", nullptr, nullptr, nullptr},
            .diagramName = "夹套示意图",
            .diagramLetters = "下部带夹套的容器：Dn 为筒体内径，δ 为筒体壁厚，L 为夹套长度",
        },
        {
            .command = "PGHM",
            .mode = 6,
            .title = "盘管换热面积",
            .accessKey = 'P',
            .emptied = kAllFields,
            .early = kBothUnticked,
            .fieldLeft = kWideField,
            .unitLeft = kWideUnit,
            .rowsMoved = 4,
            .picture = "Image6",
            .pictureTwips = QRect(3840, 120, 3600, 3800),
            .captions = {" 盘管中直径 di", " 盘管直径 d", " 圈数 N", nullptr, nullptr, nullptr,
                         nullptr},
            .late = kNone,
            .units = {"mm", "mm", nullptr, nullptr, nullptr, nullptr, nullptr},
            .diagramName = "盘管示意图",
            .diagramLetters = "半个容器的剖面，内有螺旋盘管：d 为盘管的管径，di 为盘管中直径，N "
                              "为圈数，沿盘管高度标注，t 为两圈之间的距离",
        },
        {
            .command = "HRHM",
            .mode = 7,
            .title = "换热管换热面积",
            .accessKey = 'H',
            .emptied = kAllFields,
            .early = kBothUnticked,
            .fieldLeft = kWideField,
            .unitLeft = kWideUnit,
            .rowsMoved = 4,
            .picture = "Image7",
            .pictureTwips = QRect(3840, 120, 3495, 3000),
            .captions = {" 换热管直径 d", " 换热管长度 L", " 换热管根数 ", nullptr, nullptr,
                         nullptr, nullptr},
            .late = kNone,
            .units = {"mm", "mm", nullptr, nullptr, nullptr, nullptr, nullptr},
            .diagramName = "换热管示意图",
            .diagramLetters = "一根换热管的侧视，管孔为虚线：L 为管长，d 为管径",
        },
        {
            .command = "RJJS",
            .mode = 8,
            .title = "容积计算",
            .accessKey = 'R',
            .emptied = kChoiceFields,
            .early = kNone,
            .fieldLeft = kNarrowField,
            .unitLeft = kNarrowUnit,
            .rowsMoved = 7,
            .picture = "Image8",
            .pictureTwips = std::nullopt,
            .captions = {"  Dn", "  H", nullptr, nullptr, nullptr, "       椭圆", "       圆桶"},
            .late = {{"Check2", false}, {"Check1", true}},
            .units = {"mm", "mm", nullptr, nullptr, nullptr, nullptr, nullptr},
            .diagramName = "容器示意图",
            .diagramLetters = "上为带直边的椭圆封头，下为圆筒：Dn 为直径，H 为封头直边和圆筒的长度",
        },
    }};
    return table;
}

// Finds a layout by its menu command's name. The match is exact and sensitive to case, so JTHM is
// found and jthm is not; an unknown name gives null, which the caller has to handle.
const ModeLayout* layoutOf(std::string_view command) {
    for (const ModeLayout& layout : modeLayouts()) {
        if (command == layout.command) {
            return &layout;
        }
    }
    return nullptr;
}

// Finds a layout by the window's tag, "1" to "8". An empty tag, as before the first mode command,
// gives null, and so does a longer one such as "12".
const ModeLayout* layoutOfTag(std::string_view tag) {
    for (const ModeLayout& layout : modeLayouts()) {
        // The length is tested first because front() needs a non-empty view. Adding the mode to
        // '0' gives its digit, 3 becoming '3', which works only while mode numbers stay below 10.
        if (tag.size() == 1 && tag.front() == char('0' + layout.mode)) {
            return &layout;
        }
    }
    return nullptr;
}

// Turns a result unit into words that can be read aloud, M2 into 平方米. Other units, mm among them,
// give null, so the caller needs its own text for those.
const char* spokenUnit(std::string_view unit) {
    if (unit == "M2") {
        return "平方米";
    }
    if (unit == "M3") {
        return "立方米";
    }
    return nullptr;
}

// Where Enter leads from a field, given the mode number. The conditions for one field exclude each
// other and leave no gap, so one row applies and their order does not matter; keep that when
// adding a mode. Mode 3 runs through all seven fields to Command1, mode 5 goes Text1, Text2,
// Text3, Text6, Command1, and mode 8 goes from Text2 straight to Command1, as it hides Text3.
// Pasting several values follows this order too, so in mode 5 a paste into Text3 has room for two.
const std::vector<EnterMove>& enterMoves() {
    static const std::vector<EnterMove> table{
        {"Text1", [](double) { return true; }, "Text2"},
        {"Text2", [](double m) { return m != 8; }, "Text3"},
        {"Text2", [](double m) { return m == 8; }, "Command1"},
        {"Text3", [](double m) { return m >= 3 && m < 6; }, "Text6"},
        {"Text3", [](double m) { return !(m >= 3 && m < 6); }, "Command1"},
        {"Text6", [](double m) { return m < 5; }, "Text7"},
        {"Text6", [](double m) { return !(m < 5); }, "Command1"},
        {"Text7", [](double m) { return m == 3; }, "Text8"},
        {"Text7", [](double m) { return m != 3; }, "Command1"},
        {"Text8", [](double) { return true; }, "Text9"},
        {"Text9", [](double) { return true; }, "Command1"},
    };
    return table;
}

// The result Text5 comes first, so that the first Tab reaches it, then the inputs from top to
// bottom, the choice pair and the buttons. Text4 keeps a place although no mode shows it; Qt
// passes over hidden widgets when tabbing.
const std::vector<const char*>& tabOrder() {
    static const std::vector<const char*> table{"Text5",    "Text1", "Text2",   "Text3",  "Text6",
                                                "Text7",    "Text8", "Text9",   "Check1", "Check2",
                                                "Command1", "Text4", "Command2"};
    return table;
}

// Groups of controls with the digits of the modes that show them; an empty string means no mode
// does, as for the banner and the density Text4. Label6 and Label7 serve two purposes: in modes 1,
// 2, 4 and 8 they name the check boxes, and in mode 3 they name the inputs Text8 and Text9, which
// appear instead of the boxes. A change to the digits of a field needs the matching change in
// enterMoves, or Enter would lead to a hidden field.
const std::vector<Visibility>& visibility() {
    static const std::vector<Visibility> table{
        {{"Label0"}, ""},
        {{"Label1", "Text1", "Label10"}, "12345678"},
        {{"Label2", "Text2", "Label11"}, "12345678"},
        {{"Label3", "Text3", "Label12"}, "1234567"},
        {{"Label4", "Text6"}, "345"},
        {{"Label13"}, "34"},
        {{"Label5", "Text7", "Label14"}, "34"},
        {{"Label6", "Label7"}, "12348"},
        {{"Check1", "Check2"}, "1248"},
        {{"Text8", "Label8", "Text9", "Label15"}, "3"},
        {{"Text5", "Label9"}, "12345678"},
        {{"Command1", "Command2"}, "12345678"},
        {{"Text4"}, ""},
    };
    return table;
}

}  // namespace mode_layouts
