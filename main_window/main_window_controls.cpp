#include "main_window/main_window_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <limits>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "main_window/mode_geometry.h"
#include "toolkit/check_box.h"
#include "toolkit/entry_field.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/push_button.h"

namespace {

enum class Face { Window, Caption, Field, ResetButton, ComputeButton, Banner };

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

template <typename Widget>
Widget* makeControl(QWidget* parent, const char* name, const QRect& twips, const char* text) {
    const QString caption = QString::fromUtf8(text);
    if constexpr (std::is_same_v<Widget, QLabel>) {
        toolkit::LabelStyle style;
        if (std::string_view(name) == kBanner) {
            style.alignment = Qt::AlignHCenter | Qt::AlignTop;
            style.background = QColor(128, 128, 255);
            style.breakOnlyAtBlanks = true;  // 欢迎使用计算程序 stays whole
        }
        return toolkit::makeLabel(parent, name, caption, twips, style);
    } else if constexpr (std::is_same_v<Widget, QPushButton>) {
        return toolkit::makePushButton(parent, name, caption, twips);
    } else if constexpr (std::is_same_v<Widget, QCheckBox>) {
        return toolkit::makeCheckBox(parent, name, twips);
    } else {
        auto* widget = new Widget(caption, parent);
        if constexpr (std::is_base_of_v<QLineEdit, Widget>) {
            widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Qt's default limit would silently cut a long pasted text, and with it a number.
            widget->setMaxLength(std::numeric_limits<int>::max());
        }
        widget->setObjectName(QString::fromLatin1(name));
        toolkit::setGeometryTwips(widget, twips);
        return widget;
    }
}

}  // namespace

struct Form1Controls::Control {
    std::variant<QLabel * Form1Controls::*, toolkit::EntryField * Form1Controls::*,
                 QLineEdit * Form1Controls::*, QCheckBox * Form1Controls::*,
                 QPushButton * Form1Controls::*>
        member;
    const char* name;
    QRect twips;
    const char* text;
    Face face;
};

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
    for (const Control& row : controlTable()) {
        if ((std::string_view(row.name) == kBanner) != welcome) {
            continue;
        }
        QWidget* widget = std::visit(
            [&](auto member) -> QWidget* {
                using Widget =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Widget* made = makeControl<Widget>(surface, row.name, row.twips, row.text);
                if constexpr (std::is_same_v<Widget, QLabel>) {
                    if (row.face == Face::Caption) {
                        toolkit::drawLatinApart(made);  // l2 must not read as 12
                    }
                }
                this->*member = made;
                return made;
            },
            row.member);
        if (row.face != Face::Window) {
            widget->setFont(faceFont(row.face));
        }
        if (!welcome) {
            widget->hide();
        }
    }
    if (!welcome) {
        // After the table's controls, as the form made them.
        for (const core::Mode& mode : core::kModes) {
            const QString name = QString::fromUtf8(mode.diagram.file);
            auto* picture =
                new toolkit::PictureBox(QStringLiteral(":/diagrams/%1.svg").arg(name), surface);
            picture->setObjectName(name);
            toolkit::setGeometryTwips(picture, mode_geometry::geometryOf(mode).pictureBuilt);
            picture->hide();
            pictures_.push_back(picture);
        }
        Label0->raise();  // the banner lies above all, as if made last
    }
}

Form1Controls::Row Form1Controls::row(std::size_t index) const {
    using W = Form1Controls;
    struct Members {
        QLabel* W::*caption;
        toolkit::EntryField* W::*field;
        QLabel* W::*unit;
        QCheckBox* W::*box;
    };
    static constexpr std::array<Members, core::kRowCount> kRows{{
        {&W::Label1, &W::Text1, &W::Label10, nullptr},
        {&W::Label2, &W::Text2, &W::Label11, nullptr},
        {&W::Label3, &W::Text3, &W::Label12, nullptr},
        {&W::Label4, &W::Text6, &W::Label13, nullptr},
        {&W::Label5, &W::Text7, &W::Label14, nullptr},
        {&W::Label6, &W::Text8, &W::Label8, &W::Check1},
        {&W::Label7, &W::Text9, &W::Label15, &W::Check2},
    }};
    const Members& members = kRows.at(index);
    return {this->*members.caption, this->*members.field, this->*members.unit,
            members.box ? this->*members.box : nullptr};
}

Form1Controls::Row Form1Controls::rowOf(const toolkit::EntryField* field) const {
    for (std::size_t index = 0; index < core::kRowCount; ++index) {
        if (row(index).field == field) {
            return row(index);
        }
    }
    Q_UNREACHABLE();
}
