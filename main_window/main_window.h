#pragma once
// Form1, the calculator's main window: the menu bar, the shared field rows that the eight mode
// commands lay out, the choice pair, Compute and Reset, and Enter navigation between the fields.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
struct Snapshot;
}
namespace mode_layouts {
struct ModeLayout;
}
namespace toolkit {
class DrawingSurface;
class EntryField;
class Hint;
class PictureBox;
}  // namespace toolkit

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The mode number as text, "1" to "8"; empty until the first mode command.
    const QString& tag() const { return Tag; }

private slots:
    void mwyClicked();
    void mwlClicked();
    void mwzClicked();
    void myjClicked();
    void myrClicked();
    void RJJSClicked();
    void JTHMClicked();
    void PGHMClicked();
    void HRHMClicked();
    void ZCClicked();
    void Command1Clicked();
    void Command2Clicked();
    void Check1Toggled(bool ticked);
    void Check2Toggled(bool ticked);
    void copyCalculationTriggered();  // Ctrl+Shift+C, or the result field's context menu

private:
    struct Control;
    static const std::vector<Control>& controlTable();
    enum class Stage { Welcome, FirstModeCommand };

    void buildMenus();
    void buildControls(Stage stage);  // in main_window_controls.cpp
    void setTabOrderChain();
    void connectHandlers();
    void setUpMode(const char* command);
    void setBox(const char* box, bool ticked);
    void setResultUnit(const QString& unit);
    void moveFocusOnEnter(const toolkit::EntryField* from);
    QWidget* nextInEnterOrder(const toolkit::EntryField* from) const;
    std::vector<toolkit::EntryField*> enterOrderFrom(toolkit::EntryField* from) const;
    core::Snapshot snapshot() const;

    // The clipboard: several pasted values spread over the fields, a calculation copied out.
    void buildClipboardCommands();
    void valuesPasted(toolkit::EntryField* into, const QStringList& values);
    QStringList fieldsReadShort() const;
    void showResultMenu(const QPoint& at);
    QString densityText() const;
    // The control of that objectName, which must be a Widget and built.
    template <typename Widget>
    Widget* control(const char* name) const;

    QString Tag;
    toolkit::DrawingSurface* surface_ = nullptr;
    // What the shown result stands on: a failure, fields read short. Stays until a field, the
    // choice pair or the mode changes, or the next Compute.
    toolkit::Hint* hint_ = nullptr;
    // What became of the user's last paste or copy, briefly.
    toolkit::Hint* pasteHint_ = nullptr;
    QHash<QString, QWidget*> controlsByName_;

    bool controlsBuilt_ = false;

    // Null until built: the banner by the constructor, every other control by the first mode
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
};

template <typename Widget>
inline Widget* MainWindow::control(const char* name) const {
    // The tables name controls by text: a misspelt name or a wrong kind stops here, not later.
    auto* widget = qobject_cast<Widget*>(controlsByName_.value(QString::fromLatin1(name)));
    if (!widget) {
        qFatal("Form1 has no %s named %s", Widget::staticMetaObject.className(), name);
    }
    return widget;
}
