#pragma once
// Form1's control table: every control with its place in twips, its text at creation and its
// face. Used by main_window.cpp only.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <variant>
#include <vector>

#include "main_window/main_window.h"
#include "toolkit/check_box.h"
#include "toolkit/entry_field.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/push_button.h"

enum class Face { Window, Caption, Field, ResetButton, ComputeButton, Banner };

inline QFont faceFont(Face face) {
    switch (face) {
        case Face::Caption:
        case Face::ResetButton:
            return toolkit::windowFont(toolkit::kSongTi, 12, true);
        case Face::Field:
            return toolkit::windowFont(toolkit::kSongTi, 12);
        case Face::ComputeButton:
            return toolkit::windowFont(toolkit::kSongTi, 10.5, true);
        case Face::Banner:
            return toolkit::windowFont(toolkit::kLiShu, 36, true, true);
        case Face::Window:
            break;
    }
    return toolkit::windowFont(toolkit::kSongTi, 18);
}

struct MainWindow::Control {
    std::variant<QLabel * MainWindow::*, toolkit::EntryField * MainWindow::*,
                 QLineEdit * MainWindow::*, QCheckBox * MainWindow::*, QPushButton * MainWindow::*,
                 toolkit::PictureBox * MainWindow::*>
        member;
    const char* name;
    QRect twips;
    const char* text;
    Face face;
};

// The welcome banner is the one label with a colour and centred text of its own.
inline const char kBanner[] = "Label0";

template <typename Widget>
Widget* makeControl(QWidget* parent, const char* name, const QRect& twips, const char* text) {
    const QString caption = QString::fromUtf8(text);
    if constexpr (std::is_same_v<Widget, QLabel>) {
        toolkit::LabelStyle style;
        if (std::string_view(name) == kBanner) {
            style.alignment = Qt::AlignHCenter | Qt::AlignTop;
            style.breakOnlyAtBlanks = true;  // 欢迎使用计算程序 stays whole
            style.background = QColor(128, 128, 255);
        }
        return toolkit::makeLabel(parent, name, caption, twips, style);
    } else if constexpr (std::is_same_v<Widget, QPushButton>) {
        return toolkit::makePushButton(parent, name, caption, twips);
    } else if constexpr (std::is_same_v<Widget, QCheckBox>) {
        return toolkit::makeCheckBox(parent, name, twips);
    } else {
        Widget* widget;
        if constexpr (std::is_same_v<Widget, toolkit::PictureBox>) {
            widget =
                new Widget(QStringLiteral(":/diagrams/%1.svg").arg(QLatin1String(name)), parent);
        } else {
            widget = new Widget(caption, parent);
        }
        if constexpr (std::is_base_of_v<QLineEdit, Widget>) {
            widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Qt's default limit would silently cut a long pasted text, and with it a number.
            widget->setMaxLength(std::numeric_limits<int>::max());
        }
        widget->setObjectName(QString::fromLatin1(name));
        toolkit::setGeometryTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
        return widget;
    }
}
