/*
 * Holds the expected geometry, visibility, captions and units of a form as constant tables, with
 * lookups over them. A command leads to its mode; that mode together with a control's name then
 * gives the control's place and whether it is shown. Control names are the keys that tie the
 * tables together, so a control must be spelled the same in each of them. The tables are built on
 * first use and returned by const reference, so references to their entries stay valid afterwards.
 */
#pragma once
// Form1 as its design describes it: controls as created, what each mode shows, its layout,
// picture box and captions. Places are in twips.

#include <QRect>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace form1_expect {

// A control and its rectangle, given as left, top, width and height. QRect::right() is left +
// width − 1, so {1920, 120, 1335, 360} has the right edge 3254, not 3255.
struct Place {
    const char* name;
    QRect twips;
};

// Starting places only. What a mode changes, its picture's rectangle and the shift of a narrow
// layout, is applied by placeIn().
inline const std::vector<Place>& createdPlaces() {
    static const std::vector<Place> places{
        {"Label1", {0, 120, 2055, 375}},      {"Text1", {1920, 120, 1335, 360}},
        {"Label10", {3360, 240, 375, 255}},   {"Label2", {0, 720, 2055, 375}},
        {"Text2", {1920, 720, 1335, 360}},    {"Label11", {3360, 840, 375, 255}},
        {"Label3", {0, 1320, 2055, 375}},     {"Text3", {1920, 1320, 1335, 360}},
        {"Label12", {3360, 1440, 375, 255}},  {"Label4", {0, 1800, 1935, 375}},
        {"Text6", {1920, 1800, 1335, 360}},   {"Label13", {3360, 1920, 375, 255}},
        {"Label5", {0, 2400, 1935, 375}},     {"Text7", {1920, 2400, 1335, 360}},
        {"Label14", {3360, 2520, 375, 255}},  {"Label6", {0, 2880, 1575, 375}},
        {"Check1", {1680, 2880, 200, 360}},   {"Text8", {1920, 2880, 1335, 360}},
        {"Label8", {3360, 3000, 375, 255}},   {"Label7", {0, 3360, 1695, 255}},
        {"Check2", {1680, 3360, 255, 360}},   {"Text9", {1920, 3360, 1335, 360}},
        {"Label15", {3360, 3480, 375, 255}},  {"Command2", {120, 3800, 1215, 375}},
        {"Command1", {120, 4220, 1215, 440}}, {"Text5", {1560, 4200, 5175, 480}},
        {"Label9", {6840, 4320, 735, 375}},   {"Text4", {5400, 4200, 735, 495}},
        {"Image1", {3960, 120, 3480, 2310}},  {"Image2", {3960, 120, 3480, 2865}},
        {"Image3", {3960, 120, 4320, 3855}},  {"Image4", {3960, 120, 4650, 4020}},
        {"Image5", {3960, 120, 4125, 3945}},  {"Image6", {3960, 120, 4125, 3945}},
        {"Image7", {3960, 120, 4125, 3945}},  {"Image8", {3960, 120, 3495, 3180}},
        {"Label0", {0, 0, 7575, 4815}},
    };
    return places;
}

// The modes (digits) in which each control is shown.
inline const std::map<std::string, std::string>& shownIn() {
    // An empty string marks a control that exists but is shown in no mode, such as Label0 and
    // Text4. It still needs its entry, because shows() throws for a name that is not here. A field
    // and its unit label can differ: Text6 has "345" but Label13 only "34", so mode 5 shows that
    // field without a unit label.
    static const std::map<std::string, std::string> table{
        {"Label0", ""},           {"Label1", "12345678"}, {"Text1", "12345678"},
        {"Label10", "12345678"},  {"Label2", "12345678"}, {"Text2", "12345678"},
        {"Label11", "12345678"},  {"Label3", "1234567"},  {"Text3", "1234567"},
        {"Label12", "1234567"},   {"Label4", "345"},      {"Text6", "345"},
        {"Label13", "34"},        {"Label5", "34"},       {"Text7", "34"},
        {"Label14", "34"},        {"Label6", "12348"},    {"Label7", "12348"},
        {"Check1", "1248"},       {"Check2", "1248"},     {"Text8", "3"},
        {"Label8", "3"},          {"Text9", "3"},         {"Label15", "3"},
        {"Text5", "12345678"},    {"Label9", "12345678"}, {"Command1", "12345678"},
        {"Command2", "12345678"}, {"Text4", ""},          {"Image1", "1"},
        {"Image2", "2"},          {"Image3", "4"},        {"Image4", "3"},
        {"Image5", "5"},          {"Image6", "6"},        {"Image7", "7"},
        {"Image8", "8"},
    };
    return table;
}

// The rows of modes() fill this by position, so a new or moved member means changing every row.
// Captions and heardUnits share an index per row of the form: index 3 is Label4 beside Text6, the
// fourth name in kFields.
struct Mode {
    const char* command;
    // Must stay a single digit, since shows() turns it into one character to search for.
    int number;
    // Moves the fields and unit labels to the left; see placeIn().
    bool narrow;
    // The image's number need not be the mode's: mode 3 shows Image4 and mode 4 shows Image3. It
    // has to agree with shownIn().
    const char* picture;
    // Replaces the created rectangle entirely, size included: in mode 1 Image1 goes from {3960,
    // 120, 3480, 2310} to {3840, 120, 3495, 2295}.
    QRect pictureTwips;
    std::array<const char*, 7> captions;  // Label1 to Label7; nullptr where the mode sets none
    std::vector<const char*> fields;      // shown, top to bottom: the Enter chain before Command1
    const char* unit;
    // May name fields that the mode does not show: mode 6 shows Text1 to Text3 but lists all nine.
    // Modes 4 and 8 leave out Text4.
    const char* emptied;  // the fields the command empties: "1235" is Text1, Text2, Text3, Text5
    // Per row, the unit a screen reader is told with the field: the quantity's own, whatever the
    // unit label shows; empty for a count or a hidden field.
    std::array<const char*, 7> heardUnits;
};

inline const std::vector<Mode>& modes() {
    static const std::vector<Mode> table{
        {"mwy",
         1,
         false,
         "Image1",
         {3840, 120, 3495, 2295},
         {"圆柱体外径（D）", "圆柱体内径（d）", "圆柱体长度（L）", nullptr, nullptr, " 不锈钢",
          " 碳钢"},
         {"Text1", "Text2", "Text3"},
         "kg",
         "1235",
         {"mm", "mm", "mm", "", "", "", ""}},
        {"mwl",
         2,
         false,
         "Image2",
         {3840, 120, 3495, 2295},
         {"立方体长（a）", "立方体宽（b）", "立方体高（h）", nullptr, nullptr, " 不锈钢", " 碳钢"},
         {"Text1", "Text2", "Text3"},
         "kg",
         "1235",
         {"mm", "mm", "mm", "", "", "", ""}},
        {"myr",
         3,
         true,
         "Image4",
         {2800, 80, 4600, 4000},
         {"  Dn", "  δn", "  δ3", "  b2", "  δ2", "  l2", "  S1"},
         {"Text1", "Text2", "Text3", "Text6", "Text7", "Text8", "Text9"},
         "mm",
         "123456789",
         {"mm", "mm", "mm", "mm", "mm", "mm", "mm"}},
        {"myj",
         4,
         true,
         "Image3",
         {2800, 120, 4200, 3800},
         {"  Dn", "  δn", "  dn", "  δ", "  x", "       椭圆", "       圆桶"},
         {"Text1", "Text2", "Text3", "Text6", "Text7"},
         "mm",
         "12356789",
         {"mm", "mm", "mm", "mm", "mm", "", ""}},
        {"JTHM",
         5,
         false,
         "Image5",
         {3840, 120, 3495, 3000},
         {" 筒体内径Dn", " 筒体厚度δ", " 夹套长度L", " 内封头表面积S", nullptr, nullptr, nullptr},
         {"Text1", "Text2", "Text3", "Text6"},
         "M2",
         "123456789",
         {"mm", "mm", "mm", "平方米", "", "", ""}},
        {"PGHM",
         6,
         false,
         "Image6",
         {3840, 120, 3600, 3800},
         {" 盘管中直径 di", " 盘管直径 d", " 圈数 N", nullptr, nullptr, nullptr, nullptr},
         {"Text1", "Text2", "Text3"},
         "M2",
         "123456789",
         {"mm", "mm", "", "", "", "", ""}},
        {"HRHM",
         7,
         false,
         "Image7",
         {3840, 120, 3495, 3000},
         {" 换热管直径 d", " 换热管长度 L", " 换热管根数 ", nullptr, nullptr, nullptr, nullptr},
         {"Text1", "Text2", "Text3"},
         "M2",
         "123456789",
         {"mm", "mm", "", "", "", "", ""}},
        {"RJJS",
         8,
         true,
         "Image8",
         {3960, 120, 3495, 3180},
         {"  Dn", "  H", nullptr, nullptr, nullptr, "       椭圆", "       圆桶"},
         {"Text1", "Text2"},
         "M3",
         "12356789",
         {"mm", "mm", "", "", "", "", ""}},
    };
    return table;
}

// Finds the mode by its exact command, upper and lower case distinguished. The reference points
// into the static table, so callers may keep it.
inline const Mode& mode(const QString& command) {
    for (const Mode& m : modes()) {
        if (command == QLatin1String(m.command)) {
            return m;
        }
    }
    // An unknown command ends the program instead of yielding some default mode. qFatal() does not
    // return, so no return statement follows.
    qFatal("no mode command %s", qPrintable(command));
}

// A result's unit as a screen reader says it; the screen shows "M2" and "M3".
inline QString heardUnit(const QString& unit) {
    // Only these two exact spellings are translated; "kg" and "mm" pass through unchanged.
    if (unit == QLatin1String("M2"))
        return QStringLiteral("平方米");
    if (unit == QLatin1String("M3"))
        return QStringLiteral("立方米");
    return unit;
}

// The window's Tab order over all its controls; each mode's is the part it shows.
inline constexpr const char* kTabOrder[] = {"Text5",    "Text1", "Text2",   "Text3",  "Text6",
                                            "Text7",    "Text8", "Text9",   "Check1", "Check2",
                                            "Command1", "Text4", "Command2"};

// The fields that a narrow layout moves. Text5 and Text4 are left out because they keep their
// created places in every mode.
inline const char* const kFields[] = {"Text1", "Text2", "Text3", "Text6",
                                      "Text7", "Text8", "Text9"};
// In the order of kFields, not of the label numbers: Label8 stands beside Text8 and Label15 beside
// Text9.
inline const char* const kUnits[] = {"Label10", "Label11", "Label12", "Label13",
                                     "Label14", "Label8",  "Label15"};

// Where a control stands once `m` has laid the window out, for the controls the mode shows.
inline QRect placeIn(const Mode& m, const QString& name) {
    // Must come before the search in createdPlaces(), which also lists the images and would give
    // the rectangle from before the mode was applied.
    if (name == QLatin1String(m.picture)) {
        return m.pictureTwips;
    }
    // A name found in no table leaves this a null rectangle, so a misspelled control shows up as
    // an empty place and not as an error.
    QRect place;
    for (const Place& p : createdPlaces()) {
        if (name == QLatin1String(p.name)) {
            place = p.twips;
        }
    }
    // moveLeft() keeps top and size: Text1 goes from {1920, 120, 1335, 360} to {820, 120, 1335,
    // 360}. The unit labels then span 2270 to 2645, which leaves them clear of the pictures of
    // modes 3 and 4 starting at 2800.
    if (m.narrow) {
        for (const char* field : kFields) {
            if (name == QLatin1String(field))
                place.moveLeft(820);
        }
        for (const char* unit : kUnits) {
            if (name == QLatin1String(unit))
                place.moveLeft(2270);
        }
    }
    return place;
}

// Looks for the mode's digit in the control's entry: for mode 5, '0' + 5 is '5', which "345"
// contains, so Text6 is shown. A name without an entry makes at() throw std::out_of_range.
inline bool shows(const Mode& m, const QString& name) {
    return shownIn().at(name.toStdString()).find(char('0' + m.number)) != std::string::npos;
}

}  // namespace form1_expect
