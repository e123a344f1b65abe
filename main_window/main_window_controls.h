#pragma once
// Form1's controls: the table they are made from, in twips, and the one place that builds them
// from it. The window's handlers address them by these members; the names are what tests and
// screen readers know them by.

#include <QWidget>
#include <cstddef>
#include <vector>

#include "core/modes.h"
#include "core/snapshot.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace toolkit {
class EntryField;
class PictureBox;
}  // namespace toolkit

class Form1Controls {
public:
    enum class Stage { Welcome, FirstModeCommand };

    // The welcome state shows the banner alone, and builds nothing else: a line edit alone loads
    // its font at two sizes. The first mode command builds the rest, hidden until a mode shows
    // it, with a picture box for each mode's diagram. Each control is a child of `surface`.
    void buildControls(QWidget* surface, Stage stage);

protected:
    // One of the seven fixed rows of caption, input field, unit label and, in rows 6 and 7, a
    // box of the choice pair.
    struct Row {
        QLabel* caption;
        toolkit::EntryField* field;
        QLabel* unit;
        QCheckBox* box;  // null in rows 1 to 5
        core::Field text;  // the snapshot's text the field goes into
    };
    Row row(std::size_t index) const;
    // The row whose field that is; it must be one of the rows' fields.
    Row rowOf(const toolkit::EntryField* field) const;
    // The diagram of core::kModes[index].
    toolkit::PictureBox* picture(std::size_t index) const { return pictures_.at(index); }

    // Null until built: the banner at the welcome stage, every other control at the first mode
    // command.
    QLabel *Label0{}, *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{},
        *Label8{}, *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label13{}, *Label14{},
        *Label15{};
    toolkit::EntryField *Text1{}, *Text2{}, *Text3{}, *Text6{}, *Text7{}, *Text8{}, *Text9{};
    QLineEdit *Text4{}, *Text5{};
    QCheckBox *Check1{}, *Check2{};
    QPushButton *Command1{}, *Command2{};

private:
    struct Control;
    static const std::vector<Control>& controlTable();

    std::vector<toolkit::PictureBox*> pictures_;
};
