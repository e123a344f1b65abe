#pragma once
// What the main window promises after each kind of event, as tables: which controls each mode
// shows, which fields each mode command empties, where Enter sends the focus, the Tab order.

#include <QString>
#include <Qt>
#include <array>
#include <vector>

#include "../main_window/form1_expectations.h"

namespace form1_rules {

struct ModeCommand {
    const char* action;
    int mode;
    const char* emptied;  // field numbers: "1235" is Text1, Text2, Text3 and Text5
};

inline constexpr std::array<ModeCommand, 8> kModeCommands{{
    {"mwy", 1, "1235"},
    {"mwl", 2, "1235"},
    {"myr", 3, "123456789"},
    {"myj", 4, "12356789"},
    {"JTHM", 5, "123456789"},
    {"PGHM", 6, "123456789"},
    {"HRHM", 7, "123456789"},
    {"RJJS", 8, "12356789"},
}};

struct Shown {
    const char* control;
    const char* modes;  // the modes that show it: "1234567" shows it in all but mode 8
};

// Which modes show each control: the main window's own tests hold that table.
inline const std::vector<Shown>& shownTable() {
    static const std::vector<Shown> rows = [] {
        std::vector<Shown> table;
        for (const auto& [control, modes] : form1_expect::shownIn()) {
            table.push_back({control.c_str(), modes.c_str()});
        }
        return table;
    }();
    return rows;
}

inline bool shownIn(const Shown& row, int mode) {
    return mode > 0 && QString::fromLatin1(row.modes).contains(QChar('0' + mode));
}

// Whether the control is one of the table's and shown in the mode.
inline bool shownIn(const QString& control, int mode) {
    for (const Shown& row : shownTable()) {
        if (control == QLatin1String(row.control)) {
            return shownIn(row, mode);
        }
    }
    return false;
}

inline constexpr const char* kInputFields[] = {"Text1", "Text2", "Text3", "Text6",
                                               "Text7", "Text8", "Text9"};

// Where Enter in an input field moves the focus in mode m.
inline QString enterTarget(const QString& field, int m) {
    if (field == "Text1")
        return "Text2";
    if (field == "Text2")
        return m != 8 ? "Text3" : "Command1";
    if (field == "Text3")
        return m >= 3 && m < 6 ? "Text6" : "Command1";
    if (field == "Text6")
        return m < 5 ? "Text7" : "Command1";
    if (field == "Text7")
        return m == 3 ? "Text8" : "Command1";
    if (field == "Text8")
        return "Text9";
    return "Command1";
}

using form1_expect::kTabOrder;

// How each command is reached from the keyboard: Alt and the menu's access key, then the item's
// access key. Two items of one menu share R: pressing it moves between them, Return chooses.
struct MenuKeys {
    const char* action;
    Qt::Key menu;
    Qt::Key item;
    int presses;
    bool confirm;
};

inline constexpr MenuKeys kMenuKeys[] = {
    {"mwy", Qt::Key_W, Qt::Key_Y, 1, false},  {"mwl", Qt::Key_W, Qt::Key_L, 1, false},
    {"mwz", Qt::Key_W, Qt::Key_Z, 1, false},  {"myj", Qt::Key_Y, Qt::Key_J, 1, false},
    {"myr", Qt::Key_Y, Qt::Key_R, 1, true},   {"RJJS", Qt::Key_Y, Qt::Key_R, 2, true},
    {"JTHM", Qt::Key_M, Qt::Key_J, 1, false}, {"PGHM", Qt::Key_M, Qt::Key_P, 1, false},
    {"HRHM", Qt::Key_M, Qt::Key_H, 1, false}, {"ZC", Qt::Key_H, Qt::Key_L, 1, false},
};

}  // namespace form1_rules
