/*
 * Makes the main window's controls from one fixed table and later hands them out as field rows.
 * buildControls runs in two passes: the Welcome stage makes the banner alone, and the other stage
 * makes the rest of the table plus one diagram per mode, all hidden. Welcome has to come first,
 * because the second pass raises the banner it made. Each table entry names its target by pointer
 * to member, so the build can fill the window's own pointers and later steps can read them back.
 * row and rowOf read those same pointers, so they give usable controls only once the second pass
 * has run.
 */
#include "main_window/main_window_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "main_window/mode_geometry.h"
#include "toolkit/control_table.h"
#include "toolkit/entry_field.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"

namespace {

// Chooses a control's font; Caption also marks the labels that buildControls passes to
// drawLatinApart, so giving a label another face changes more than its size.
enum class Face { Window, Caption, Field, ResetButton, ComputeButton, Banner };

// The switch has no default, so a compiler that checks enum switches can warn when a new Face has
// no case here.
QFont faceFont(Face face) {
    switch (face) {
        case Face::Caption:
        case Face::ResetButton:
            return toolkit::windowFont(toolkit::kSongTi, 12, true);
        case Face::Field:
            return toolkit::windowFont(toolkit::kSongTi, 12);
        case Face::ComputeButton:
            return toolkit::windowFont(toolkit::kSongTi, 10.5, true);
        case Face::Banner:
            return toolkit::fixedTextFont(toolkit::kLiShu, 36, true, true);
        case Face::Window:
            break;
    }
    return toolkit::windowFont(toolkit::kSongTi, 18);
}

// The welcome banner is the one label with a colour and centred text of its own, and the one
// control the window shows before its first mode command.
constexpr char kBanner[] = "Label0";

// Maps the widget type to its kind at compile time, so an entry's kind cannot disagree with the
// type of the member it fills.
template <typename Widget>
constexpr toolkit::ControlKind kindOf() {
    using toolkit::ControlKind;
    // The comparison is for the exact type: a subclass does not match its base's branch and needs
    // one of its own.
    if constexpr (std::is_same_v<Widget, QLabel>) {
        return ControlKind::Label;
    } else if constexpr (std::is_same_v<Widget, QPushButton>) {
        return ControlKind::PushButton;
    } else if constexpr (std::is_same_v<Widget, QCheckBox>) {
        return ControlKind::CheckBox;
    } else if constexpr (std::is_same_v<Widget, toolkit::EntryField>) {
        return ControlKind::EntryField;
    } else if constexpr (std::is_same_v<Widget, QLineEdit>) {
        return ControlKind::LineEdit;
    } else {
        // Depends on Widget, so it fires only when kindOf is instantiated with a type none of the
        // branches cover, and that stops the build.
        static_assert(std::is_same_v<Widget, toolkit::PictureBox>);
        return ControlKind::PictureBox;
    }
}

template <typename Widget>
toolkit::ControlRow controlRow(const char* name, const QRect& twips, const char* text, Face face) {
    toolkit::ControlRow row{kindOf<Widget>(), QString::fromLatin1(name), twips,
                            QString::fromUtf8(text)};
    if constexpr (std::is_same_v<Widget, toolkit::PictureBox>) {
        row.text = QStringLiteral(":/diagrams/%1.svg").arg(QLatin1String(name));
    }
    // Face::Window sets no font here and leaves row.font as ControlRow initialises it.
    if (face != Face::Window) {
        row.font = faceFont(face);
    }
    // string_view compares the characters; comparing the two char pointers would only test whether
    // they are the same address.
    if (std::string_view(name) == kBanner) {
        row.labelStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
        row.labelStyle.background = QColor(128, 128, 255);
        row.labelStyle.breakOnlyAtBlanks = true;  // 欢迎使用计算程序 stays whole
    }
    return row;
}

}  // namespace

// One table entry. The variant's alternative carries the widget type, which std::visit recovers in
// buildControls; a control of a further type needs an alternative here and a branch in kindOf.
struct Form1Controls::Control {
    std::variant<QLabel * Form1Controls::*, toolkit::EntryField * Form1Controls::*,
                 QLineEdit * Form1Controls::*, QCheckBox * Form1Controls::*,
                 QPushButton * Form1Controls::*>
        member;
    const char* name;
    // Left, top, width and height in twips, 1440 to the inch: a width of 1335 is 89 pixels at 96
    // dpi.
    QRect twips;
    const char* text;
    Face face;
};

// Built on the first call and kept for the rest of the run, so pointers to its entries stay valid.
// The order of entries is behaviour, not just layout: it decides stacking and the initial focus
// chain. Text4, for one, spans 5400 to 6135 inside Text5's 1560 to 6735, so swapping the two would
// change which one covers the other.
const std::vector<Form1Controls::Control>& Form1Controls::controlTable() {
    using W = Form1Controls;
    // Row by row from the top; later controls lie above earlier ones, the banner above all.
    // Reset comes after the density field: Qt keeps the focus chain's creation order where the
    // tab order already holds, and a first Tab in the window should reach Text5, not Reset.
    static const std::vector<Control> table{
        {&W::Label1, "Label1", {0, 120, 2055, 375}, "", Face::Caption},
        {&W::Text1, "Text1", {1920, 120, 1335, 360}, "", Face::Field},
        {&W::Label10, "Label10", {3360, 240, 375, 255}, "mm", Face::Window},
        {&W::Label2, "Label2", {0, 720, 2055, 375}, "", Face::Caption},
        {&W::Text2, "Text2", {1920, 720, 1335, 360}, "", Face::Field},
        {&W::Label11, "Label11", {3360, 840, 375, 255}, "mm", Face::Window},
        {&W::Label3, "Label3", {0, 1320, 2055, 375}, "", Face::Caption},
        {&W::Text3, "Text3", {1920, 1320, 1335, 360}, "", Face::Field},
        {&W::Label12, "Label12", {3360, 1440, 375, 255}, "mm", Face::Window},
        {&W::Label4, "Label4", {0, 1800, 1935, 375}, "", Face::Caption},
        {&W::Text6, "Text6", {1920, 1800, 1335, 360}, "", Face::Field},
        {&W::Label13, "Label13", {3360, 1920, 375, 255}, "mm", Face::Window},
        {&W::Label5, "Label5", {0, 2400, 1935, 375}, "", Face::Caption},
        {&W::Text7, "Text7", {1920, 2400, 1335, 360}, "", Face::Field},
        {&W::Label14, "Label14", {3360, 2520, 375, 255}, "mm", Face::Window},
        {&W::Label6, "Label6", {0, 2880, 1575, 375}, "", Face::Caption},
        {&W::Check1, "Check1", {1680, 2880, 200, 360}, "", Face::Window},
        {&W::Text8, "Text8", {1920, 2880, 1335, 360}, "", Face::Field},
        {&W::Label8, "Label8", {3360, 3000, 375, 255}, "mm", Face::Window},
        {&W::Label7, "Label7", {0, 3360, 1695, 255}, "", Face::Caption},
        {&W::Check2, "Check2", {1680, 3360, 255, 360}, "", Face::Window},
        {&W::Text9, "Text9", {1920, 3360, 1335, 360}, "", Face::Field},
        {&W::Label15, "Label15", {3360, 3480, 375, 255}, "mm", Face::Window},
        {&W::Command1, "Command1", {120, 4220, 1215, 440}, "", Face::ComputeButton},
        {&W::Text5, "Text5", {1560, 4200, 5175, 480}, "", Face::Window},
        {&W::Label9, "Label9", {6840, 4320, 735, 375}, "", Face::Window},
        {&W::Text4, "Text4", {5400, 4200, 735, 495}, "", Face::Window},
        {&W::Command2, "Command2", {120, 3800, 1215, 375}, "归 零", Face::ResetButton},
        {&W::Label0,
         "Label0",
         {0, 0, 7575, 4815},
         "                   欢迎使用计算程序 ",
         Face::Banner},
    };
    return table;
}

void Form1Controls::buildControls(QWidget* surface, Stage stage) {
    const bool welcome = stage == Stage::Welcome;
    std::vector<const Control*> chosen;
    std::vector<toolkit::ControlRow> rows;
    for (const Control& row : controlTable()) {
        // Skips an entry when being the banner and being in the Welcome stage disagree: Label1 in
        // Welcome gives false != true and is skipped, while Label0 gives true != true and is kept.
        if ((std::string_view(row.name) == kBanner) != welcome) {
            continue;
        }
        chosen.push_back(&row);
        rows.push_back(std::visit(
            [&](auto member) {
                using Widget =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                toolkit::ControlRow made =
                    controlRow<Widget>(row.name, row.twips, row.text, row.face);
                // The address of this window's own pointer, still unset at this point; the loop
                // after build reads the finished widget from it.
                made.into = &(this->*member);
                return made;
            },
            row.member));
    }
    // After the table's controls, as the form made them: a diagram for each mode.
    if (!welcome) {
        // Sized in full before any address is taken: growing the vector inside the loop could move
        // its elements and leave the earlier into pointers dangling.
        pictures_.assign(core::kModes.size(), nullptr);
        for (std::size_t i = 0; i < core::kModes.size(); ++i) {
            const core::Mode& mode = core::kModes[i];
            const QString name = QString::fromUtf8(mode.diagram.file);
            rows.push_back({.kind = toolkit::ControlKind::PictureBox,
                            .name = name,
                            .twips = mode_geometry::geometryOf(mode).pictureBuilt,
                            .text = QStringLiteral(":/diagrams/%1.svg").arg(name),
                            .into = &pictures_[i]});
        }
    }
    toolkit::Controls().build(surface, rows);
    for (const Control* row : chosen) {
        // A second visit is needed because the members point to widgets only after build. The
        // explicit QWidget* return type gives all alternatives one common result, which std::visit
        // requires.
        QWidget* widget = std::visit(
            [&](auto member) -> QWidget* {
                auto* built = this->*member;
                if constexpr (std::is_same_v<decltype(built), QLabel*>) {
                    if (row->face == Face::Caption) {
                        toolkit::drawLatinApart(built);  // l2 must not read as 12
                    }
                }
                return built;
            },
            row->member);
        if (!welcome) {
            // An explicit hide keeps the control hidden when its parent is shown; Qt would
            // otherwise show the child along with it.
            widget->hide();
        }
    }
    if (!welcome) {
        // The diagrams are not in chosen, so the loop above did not hide them.
        for (toolkit::PictureBox* picture : pictures_) {
            picture->hide();
        }
        Label0->raise();  // the banner lies above all, as if made last
    }
}

// Gives the controls of one input row, counted from 0 at the top. The numbers in the names do not
// follow the index: row 3 is Label4, Text6 and Label13 with the snapshot's text6, and row 5 is
// Label6, Text8, Label8 and Check1.
Form1Controls::Row Form1Controls::row(std::size_t index) const {
    using W = Form1Controls;
    // Holds pointers to members instead of widgets, so the table can be constexpr and serve any
    // instance.
    struct Members {
        QLabel* W::*caption;
        toolkit::EntryField* W::*field;
        QLabel* W::*unit;
        QCheckBox* W::*box;
        core::Field text;
    };
    using S = core::Snapshot;
    static constexpr std::array<Members, core::kRowCount> kRows{{
        {&W::Label1, &W::Text1, &W::Label10, nullptr, &S::text1},
        {&W::Label2, &W::Text2, &W::Label11, nullptr, &S::text2},
        {&W::Label3, &W::Text3, &W::Label12, nullptr, &S::text3},
        {&W::Label4, &W::Text6, &W::Label13, nullptr, &S::text6},
        {&W::Label5, &W::Text7, &W::Label14, nullptr, &S::text7},
        {&W::Label6, &W::Text8, &W::Label8, &W::Check1, &S::text8},
        {&W::Label7, &W::Text9, &W::Label15, &W::Check2, &S::text9},
    }};
    // at throws std::out_of_range for an index of kRowCount or more.
    const Members& members = kRows.at(index);
    // The first five rows have no box, and applying a null member pointer is undefined, so it is
    // tested first and the caller gets a null box.
    return {this->*members.caption, this->*members.field, this->*members.unit,
            members.box ? this->*members.box : nullptr, members.text};
}

// Finds the row by comparing widget pointers, going through row so that the pairing of controls is
// kept in one place.
Form1Controls::Row Form1Controls::rowOf(const toolkit::EntryField* field) const {
    for (std::size_t index = 0; index < core::kRowCount; ++index) {
        if (row(index).field == field) {
            return row(index);
        }
    }
    // The caller must pass the field of one of the rows; with any other pointer, null included,
    // control arrives here and the behaviour is undefined.
    Q_UNREACHABLE();
}
