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

// The main window's own tests hold what each mode command empties.
inline const std::array<ModeCommand, 8>& modeCommands() {
    static const std::array<ModeCommand, 8> commands = [] {
        std::array<ModeCommand, 8> table{};
        std::size_t i = 0;
        for (const form1_expect::Mode& mode : form1_expect::modes()) {
            table.at(i++) = {mode.command, mode.number, mode.emptied};
        }
        return table;
    }();
    return commands;
}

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

// Where Enter in an input field that mode m shows moves the focus: down the mode's fields, from
// the last to Compute.
inline QString enterTarget(const QString& field, int m) {
    for (const form1_expect::Mode& mode : form1_expect::modes()) {
        if (mode.number != m) {
            continue;
        }
        for (std::size_t i = 0; i < mode.fields.size(); ++i) {
            if (field == QLatin1String(mode.fields[i])) {
                return QLatin1String(i + 1 < mode.fields.size() ? mode.fields[i + 1] : "Command1");
            }
        }
    }
    qFatal("mode %d shows no field %s", m, qPrintable(field));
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
