#pragma once
// Form1's controls: the table they are made from, in twips, and the one place that builds them
// from it. The window's handlers address them by these names.

#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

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
    // it. Each control is a child of `surface`.
    void buildControls(QWidget* surface, Stage stage);

    // The control of that objectName, which must be a Widget and built.
    template <typename Widget>
    Widget* control(const char* name) const;

protected:
    // Null until built: the banner at the welcome stage, every other control at the first mode
    // command.
    QLabel *Label0{}, *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{},
        *Label8{}, *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label13{}, *Label14{},
        *Label15{};
    toolkit::EntryField *Text1{}, *Text2{}, *Text3{}, *Text6{}, *Text7{}, *Text8{}, *Text9{};
    QLineEdit *Text4{}, *Text5{};
    QCheckBox *Check1{}, *Check2{};
    QPushButton *Command1{}, *Command2{};
    toolkit::PictureBox *Image1{}, *Image2{}, *Image3{}, *Image4{}, *Image5{}, *Image6{}, *Image7{},
        *Image8{};

private:
    struct Control;
    static const std::vector<Control>& controlTable();

    QHash<QString, QWidget*> controlsByName_;
};

template <typename Widget>
inline Widget* Form1Controls::control(const char* name) const {
    // The tables name controls by text: a misspelt name or a wrong kind stops here, not later.
    auto* widget = qobject_cast<Widget*>(controlsByName_.value(QString::fromLatin1(name)));
    if (!widget) {
        qFatal("Form1 has no %s named %s", Widget::staticMetaObject.className(), name);
    }
    return widget;
}
