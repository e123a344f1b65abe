#pragma once
// How each of the eight mode commands lays out Form1's shared controls. Controls are named by
// their objectNames; places are in twips.

#include <QRect>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace mode_layouts {

// One of the seven fixed rows of caption, input field, unit label and, in rows 6 and 7, a box of
// the choice pair.
struct Row {
    const char* caption;
    const char* field;
    const char* unit;
    const char* box;  // nullptr in rows 1 to 5
};
const std::array<Row, 7>& rows();

struct BoxSetting {
    const char* box;
    bool ticked;
};

struct ModeLayout {
    const char* command;               // objectName of the menu command
    int mode;                          // stored in Tag as text
    const char* title;                 // the menu command's caption, also the calculation's name
    char accessKey;                    // the caption's underlined letter
    std::vector<const char*> emptied;  // in this order, before Label9
    std::vector<BoxSetting> early;     // before Tag is written
    int fieldLeft;
    int unitLeft;
    int rowsMoved;  // the first rowsMoved rows get fieldLeft and unitLeft
    const char* picture;
    std::optional<QRect> pictureTwips;    // none: the box keeps its place and size
    std::array<const char*, 7> captions;  // per row; nullptr: not set
    std::vector<BoxSetting> late;         // after the captions
    // Per row, the unit of the quantity in the shown field, as a screen reader tells it with the
    // field; nullptr for a count or a row without a field. The unit labels show "mm" in rows
    // whose quantity has another unit or none.
    std::array<const char*, 7> units;
    const char* diagramName;
    const char* diagramLetters;  // what the diagram shows and its letters, in words
};
const std::array<ModeLayout, 8>& modeLayouts();
// The layout of that menu command; nullptr for a command that is not a mode command.
const ModeLayout* layoutOf(std::string_view command);
// The layout whose mode number is written `tag`; nullptr for an empty or any other text.
const ModeLayout* layoutOfTag(std::string_view tag);

// Where Enter in an input field sends the focus, by the mode number m read at that moment.
struct EnterMove {
    const char* from;
    bool (*applies)(double m);
    const char* to;
};
const std::vector<EnterMove>& enterMoves();

// A result's unit as a voice says it: "M2" is 平方米; units a voice reads right stay.
const char* spokenUnit(std::string_view unit);

// The window's Tab order, the same in every mode: hidden controls are passed over.
const std::vector<const char*>& tabOrder();

// The controls whose visibility the mode commands set (the pictures aside), and the modes
// that show them.
struct Visibility {
    std::vector<const char*> controls;
    std::string_view shownIn;  // mode digits, e.g. "1248"
};
const std::vector<Visibility>& visibility();

}  // namespace mode_layouts
