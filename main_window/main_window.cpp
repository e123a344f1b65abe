#include "main_window/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/calculation.h"
#include "core/numeric_text.h"
#include "core/record.h"
#include "main_window/mode_geometry.h"
#include "record/record_window.h"
#include "report/report_actions.h"
#include "toolkit/announcer.h"
#include "toolkit/calculation_record.h"
#include "toolkit/clipboard_data.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/entry_field.h"
#include "toolkit/field_chain.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/hint.h"
#include "toolkit/picture_box.h"
#include "toolkit/placement.h"
#include "toolkit/shown_result.h"
#include "toolkit/unspoken_changes.h"
#include "toolkit/window_icon.h"

namespace {

// A command other than a mode's.
struct Command {
    const char* name;
    const char* caption;
    void (MainWindow::*handler)();
    const char* shortcut = nullptr;  // as QKeySequence reads it, shown in the menu
};
// A menu lists the commands of its modes, then its other commands.
struct Menu {
    const char* name;
    const char* caption;
    std::optional<core::ModeMenu> modes;
    std::vector<Command> commands;
    bool sheetCommands = false;  // then the calculation sheet's, after a separator
};

std::string utf8(const QString& text) {
    return text.toStdString();
}

QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The screen keeps the unit texts; a voice says "M2" as 平方米.
QString spokenUnit(const QString& unit) {
    return fromUtf8(core::spokenUnit(utf8(unit)));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("计算程序"));
    setWindowIcon(toolkit::windowIcon("form1"));
    record_ = new toolkit::CalculationRecord(this);

    buildMenus();
    surface_ = new toolkit::DrawingSurface(QColor(192, 192, 192), this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setFont(toolkit::windowFont(toolkit::kSongTi, 18));
    setCentralWidget(surface_);
    buildControls(surface_, Stage::Welcome);

    toolkit::resizeClient(this, surface_, toolkit::sizeFromTwips(7560, 4755));
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    toolkit::placeClientAt(this, surface_,
                           screenOrigin + QPoint(toolkit::pixels(3855), toolkit::pixels(3465)));
}

// The record window lists the record, a child made before it that Qt would delete first.
MainWindow::~MainWindow() {
    delete recordWindow_.data();
}

void MainWindow::buildMenus() {
    static const std::vector<Menu> menus{
        {"mw", "重量计算&W", core::ModeMenu::Weight, {{"mwz", "总重&Z", &MainWindow::mwzClicked}}},
        {"my", "装配参数计算&Y", core::ModeMenu::Assembly, {}},
        {"hrmj", "换热面积&M", core::ModeMenu::HeatTransfer, {}},
        {"JL",
         "记录&J",
         std::nullopt,
         {{"jsjl", "计算记录&J", &MainWindow::jsjlClicked, "Ctrl+H"}},
         true},
        {"HELP", "帮助&H", std::nullopt, {{"ZC", "关于我的应用程序&L", &MainWindow::ZCClicked}}},
    };
    for (const Menu& menu : menus) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromUtf8(menu.caption));
        qmenu->setObjectName(QString::fromLatin1(menu.name));
        for (const core::Mode& mode : core::kModes) {
            if (mode.menu != menu.modes) {
                continue;
            }
            QAction* action = qmenu->addAction(fromUtf8(mode.title) + QLatin1Char('&') +
                                               QLatin1Char(mode.accessKey));
            action->setObjectName(fromUtf8(mode.command));
            connect(action, &QAction::triggered, this, [this, &mode] { setUpMode(mode); });
        }
        for (const Command& command : menu.commands) {
            QAction* action = qmenu->addAction(QString::fromUtf8(command.caption));
            action->setObjectName(QString::fromLatin1(command.name));
            if (command.shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
            }
            connect(action, &QAction::triggered, this, command.handler);
        }
        if (menu.sheetCommands) {
            if (!qmenu->isEmpty()) {
                qmenu->addSeparator();
            }
            for (QAction* action : report::reportActions(
                     this, [this] { return shownEntries(); }, QStringLiteral("请先按 计算结果。"))) {
                qmenu->addAction(action);
            }
        }
    }
}

// The same in every mode: hidden controls are passed over.
void MainWindow::setTabOrderChain() {
    QWidget* const order[] = {Text5, Text1,  Text2,  Text3,    Text6, Text7,   Text8,
                              Text9, Check1, Check2, Command1, Text4, Command2};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::buildRestOfWindow() {
    buildControls(surface_, Stage::FirstModeCommand);
    const QFont notesFont = toolkit::windowFont(toolkit::kSongTi, 12);
    toolkit::FieldChain::Settings settings{
        .window = this,
        .notesParent = surface_,
        .notesFont = notesFont,
        .computeButton = Command1,
        .resultDisplay = Text5,
        .refusedCopyNoteAt = Command1,
        .standingNoteName = "computeHint",
        .copyCommandName = "copyCalculation",
        .fieldWord = QStringLiteral("框"),
        .fieldsCounted = QStringLiteral("个框"),
    };
    fields_ = new toolkit::FieldChain(*this, std::move(settings));
    setTabOrderChain();
    connectHandlers();
    buildResultMenu();
    Command1->setText(QStringLiteral("计算结果"));
    setResultUnit(QString());
}

void MainWindow::connectHandlers() {
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::Command2Clicked);
    connect(Check1, &QCheckBox::toggled, this, &MainWindow::Check1Toggled);
    connect(Check2, &QCheckBox::toggled, this, &MainWindow::Check2Toggled);
    for (toolkit::EntryField* field : {Text1, Text2, Text3, Text6, Text7, Text8, Text9}) {
        connect(field, &toolkit::EntryField::enterPressed, this,
                [this, field] { moveFocusOnEnter(field); });
        fields_->addField(field);
    }
    connect(Check1, &QCheckBox::toggled, fields_->standingNote(), &QWidget::hide);
    connect(Check2, &QCheckBox::toggled, fields_->standingNote(), &QWidget::hide);
    // The steel is an input as the fields are.
    connect(Text4, &QLineEdit::textChanged, fields_->result(), &toolkit::ShownResult::recheck);
}

// The line edit's own menu, and the calculation below it.
void MainWindow::buildResultMenu() {
    Text5->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text5, &QWidget::customContextMenuRequested, this, &MainWindow::showResultMenu);
}

void MainWindow::showResultMenu(const QPoint& at) {
    QMenu* menu = Text5->createStandardContextMenu();
    toolkit::copySelectionAsText(menu, Text5);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("resultMenu"));
    menu->addSeparator();
    menu->addAction(findChild<QAction*>(QStringLiteral("copyCalculation")));
    QAction* copyFormula = menu->addAction(QStringLiteral("复制计算式"));
    copyFormula->setObjectName(QStringLiteral("copyFormula"));
    connect(copyFormula, &QAction::triggered, this, &MainWindow::copyFormulaTriggered);
    fields_->result()->guardMenu(menu);
    menu->popup(Text5->mapToGlobal(at));
}

// The formula with its numbers alone, for a calculation sheet; only with the result it gives.
void MainWindow::copyFormulaTriggered() {
    const core::Calculation* calculation = currentCalculation();
    if (!calculation || !calculation->formula) {
        fields_->refuseCopy(QStringLiteral("计算式"));
        return;
    }
    QGuiApplication::clipboard()->setText(fromUtf8(calculation->formula->numbers));
    fields_->tell(QStringLiteral("已复制计算式"));
}

void MainWindow::setUpMode(const core::Mode& mode) {
    if (!fields_) {
        buildRestOfWindow();
    }
    // Both notes stood clear of the controls of the mode that was; the new one may show others
    // where they stand.
    fields_->standingNote()->hide();
    fields_->briefNote()->hide();
    emptyFor(mode);
    setResultUnit(QString());
    if (mode.choice == core::ChoicePair::None) {
        setChoicePair(mode.choice);  // before its boxes hide
    }

    mode_ = &mode;
    Tag = QString::number(mode.number);
    showControlsOf(mode);
    showDiagramOf(mode);
    nameRowsOf(mode);
    if (mode.choice != core::ChoicePair::None) {
        setChoicePair(mode.choice);  // once its captions tell what it chooses
    }
    labelCalculation();

    // The focus stays where it was, on the menu bar or an emptied field: the window's new
    // calculation is heard, not seen.
    fields_->tell(modeSaid());
}

// Emptied unspoken: the calculation told at the end is what the reader must say, and Orca drops
// a notification while more than 50 updates wait to be read; each emptied field is three or four
// of them. What a reader asks of a field's text is answered as ever. A weight keeps what other
// modes left in the rows it hides, and the density, which its steel may leave as it is; a mode
// without a choice empties the density too.
void MainWindow::emptyFor(const core::Mode& mode) {
    const toolkit::UnspokenChanges unread(this);
    const bool steel = mode.choice == core::ChoicePair::Steel;
    for (std::size_t r = 0; r < (steel ? mode.rows.size() : core::kRowCount); ++r) {
        row(r).field->clear();
    }
    if (mode.choice == core::ChoicePair::None) {
        Text4->clear();
    }
    Text5->clear();
}

void MainWindow::showControlsOf(const core::Mode& mode) {
    const auto show = [](QWidget* widget, bool shown) {
        widget->setVisible(shown);
        if (shown) {
            toolkit::announceShown(widget);
        }
    };
    show(Label0, false);
    const bool pair = mode.choice != core::ChoicePair::None;
    for (std::size_t r = 0; r < core::kRowCount; ++r) {
        const Row controls = row(r);
        const bool shown = r < mode.rows.size();
        show(controls.caption, !core::rowCaption(mode, r).empty());
        show(controls.field, shown);
        const std::string_view unit = shown ? mode.rows[r].unit : std::string_view();
        if (!unit.empty() && controls.unit->text() != fromUtf8(unit)) {
            controls.unit->setText(fromUtf8(unit));
        }
        show(controls.unit, !unit.empty());
    }
    show(Check1, pair);
    show(Check2, pair);
    for (QWidget* widget : std::initializer_list<QWidget*>{Text5, Label9, Command1, Command2}) {
        show(widget, true);
    }
    show(Text4, false);

    const mode_geometry::ModeGeometry& geometry = mode_geometry::geometryOf(mode);
    for (std::size_t r = 0; r < geometry.rowsMoved; ++r) {
        toolkit::setLeftTwips(row(r).field, geometry.fieldLeft);
        toolkit::setLeftTwips(row(r).unit, geometry.unitLeft);
    }
}

void MainWindow::showDiagramOf(const core::Mode& mode) {
    toolkit::PictureBox* shown = nullptr;
    for (std::size_t i = 0; i < core::kModes.size(); ++i) {
        if (&core::kModes[i] == &mode) {
            shown = picture(i);
        } else {
            picture(i)->hide();
        }
    }
    if (const auto& box = mode_geometry::geometryOf(mode).pictureShown) {
        toolkit::setGeometryTwips(shown, *box);
    }
    toolkit::renameForReader(shown, fromUtf8(mode.diagram.name));
    toolkit::describeForReader(shown, fromUtf8(mode.diagram.letters));
    shown->show();
    toolkit::announceShown(shown);
}

// A screen reader names a field, or the box that stands in its row, by the row's caption; and a
// unit stands in a label beside its field, which a screen reader does not tie to the field, and
// which may show "mm" beside a count or an area.
void MainWindow::nameRowsOf(const core::Mode& mode) {
    for (std::size_t r = 0; r < core::kRowCount; ++r) {
        const Row controls = row(r);
        if (const std::string_view caption = core::rowCaption(mode, r); !caption.empty()) {
            const QString text = fromUtf8(caption);
            controls.caption->setText(text);
            toolkit::renameForReader(controls.field, text.trimmed());
            if (controls.box) {
                toolkit::renameForReader(controls.box, text.trimmed());
            }
        }
    }
    for (std::size_t r = 0; r < core::kRowCount; ++r) {
        toolkit::describeForReader(
            row(r).field, r < mode.rows.size() ? fromUtf8(mode.rows[r].unitSaid) : QString());
    }
}

// "圆桶重量，3 个尺寸", and the result that stands, if any.
QString MainWindow::modeSaid() const {
    QString said =
        QStringLiteral("%1，%2 个尺寸").arg(fromUtf8(mode_->title)).arg(mode_->rows.size());
    if (!Label9->text().isEmpty()) {
        said += QStringLiteral("，结果 ") + resultSaid(Text5->text(), Label9->text());
    }
    return said;
}

// The result shown, with its unit as a voice says it: "4.4028 平方米".
QString MainWindow::resultSaid(const QString& result, const QString& unit) const {
    return result + QLatin1Char(' ') + spokenUnit(unit);
}

// A steel ticks 碳钢, a head 椭圆; without a choice both boxes are unticked.
void MainWindow::setChoicePair(core::ChoicePair choice) {
    // A real change runs the choice-pair rule through toggled(), before setChecked() returns.
    const bool steel = choice == core::ChoicePair::Steel;
    const bool head = choice == core::ChoicePair::Head;
    if (steel) {
        Check2->setChecked(true);
        Check1->setChecked(false);
    } else {
        Check2->setChecked(false);
        Check1->setChecked(head);
    }
}

// The choice pair: whichever box changes, the other takes the opposite tick, and the density
// follows the ticked box.

void MainWindow::Check1Toggled(bool ticked) {
    Check2->setChecked(!ticked);
    Text4->setText(densityText());
}

void MainWindow::Check2Toggled(bool ticked) {
    Check1->setChecked(!ticked);
    Text4->setText(densityText());
}

QString MainWindow::densityText() const {
    if (Check1->isChecked()) {
        return fromUtf8(core::numberToText(8));
    }
    if (Check2->isChecked()) {
        return fromUtf8(core::numberToText(7.9));
    }
    return QString();
}

core::Snapshot MainWindow::snapshot() const {
    return {
        .tag = Tag.toStdString(),
        .check1 = Check1->isChecked(),
        .check2 = Check2->isChecked(),
        .text1 = Text1->text().toStdString(),
        .text2 = Text2->text().toStdString(),
        .text3 = Text3->text().toStdString(),
        .text4 = Text4->text().toStdString(),
        .text6 = Text6->text().toStdString(),
        .text7 = Text7->text().toStdString(),
        .text8 = Text8->text().toStdString(),
        .text9 = Text9->text().toStdString(),
    };
}

// The words the mode shows its calculation under, as a calculation takes them: they stay until
// the next mode command.
void MainWindow::labelCalculation() {
    shownFields_.clear();
    for (std::size_t r = 0; r < mode_->rows.size(); ++r) {
        const Row controls = row(r);
        shownFields_.push_back(
            {utf8(controls.caption->text().trimmed()),
             controls.unit->isVisibleTo(this) ? utf8(controls.unit->text()) : std::string(),
             controls.text});
    }
    choices_.clear();
    for (std::size_t r = 0; r < core::kRowCount; ++r) {
        const Row controls = row(r);
        if (controls.box && controls.box->isVisibleTo(this)) {
            choices_.emplace_back(controls.box, utf8(controls.caption->text().trimmed()));
        }
    }
}

core::CalculationInput MainWindow::calculationInput(core::Snapshot inputs) const {
    core::CalculationInput input{.title = mode_ ? std::string(mode_->title) : std::string(),
                                 .snapshot = std::move(inputs),
                                 .fields = shownFields_,
                                 .choice = {},
                                 .resultCaption = utf8(Command1->text())};
    for (const auto& [box, caption] : choices_) {
        if (box->isChecked()) {
            input.choice = caption;
            break;
        }
    }
    return input;
}

const core::Calculation& MainWindow::calculationNow() const {
    core::Snapshot inputs = snapshot();
    if (!calculation_ || calculation_->snapshot != inputs) {
        calculation_ = core::calculate(calculationInput(std::move(inputs)));
    }
    return *calculation_;
}

void MainWindow::Command1Clicked() {
    calculation_ = core::calculate(calculationInput(snapshot()));
    const core::Calculation& calculation = *calculation_;
    if (const core::Result* result = calculation.result()) {
        const QString text = fromUtf8(result->text);
        const QString unit = fromUtf8(result->unit);
        Text5->setText(text);
        if (result->printedLine) {
            surface_->printLine(fromUtf8(*result->printedLine));
        }
        setResultUnit(unit);
        fields_->tellResult(resultSaid(text, unit));
        record_->enter(calculation, core::EntryKind::Mode);
    } else if (std::holds_alternative<core::Failure>(calculation.outcome)) {
        fields_->describeResult(fromUtf8(calculation.notes.back()));
    }
    // How the result was worked out, or where it could not be (which root is negative, which
    // step leaves the range), for a checker: shown on hovering, read by "where am I".
    if (calculation.formula) {
        Text5->setToolTip(fromUtf8(calculation.formula->numbers));
    }
    if (calculation.notes.empty()) {
        fields_->standingNote()->hide();
    } else {
        fields_->standingNote()->showAt(Text5, fromUtf8(calculation.noteText()));
    }
    fields_->result()->recheck();  // a failure leaves the old result standing
}

// Reset empties the fields and the result but keeps the density of the ticked box: emptied, it
// would make every weight 0 kg while a steel is visibly ticked.
void MainWindow::Command2Clicked() {
    fields_->standingNote()->hide();
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{Text1, Text2, Text3, Text5, Text6,
                                                              Text7, Text8, Text9}) {
        field->clear();
    }
    Text4->setText(densityText());
    setResultUnit(QString());
    fields_->tell(QStringLiteral("已清空尺寸和结果"));
}

void MainWindow::setResultUnit(const QString& unit) {
    Label9->setText(unit);
    // Compute's button tells a screen reader's "where am I" what it last gave; with the result
    // emptied it has nothing to tell.
    if (unit.isEmpty()) {
        fields_->describeResult(QString());
        Text5->setToolTip(QString());
    }
    toolkit::renameForReader(Text5, unit.isEmpty() ? QStringLiteral("结果")
                                                   : QStringLiteral("结果 ") + spokenUnit(unit));
    fields_->result()->recheck();
}

// Down the mode's fields, from the last to Compute: Enter never gives the focus to a hidden
// control, where the user could not see what a key does.
void MainWindow::moveFocusOnEnter(const toolkit::EntryField* from) {
    const std::vector<toolkit::EntryField*> fields = modeFields();
    const auto at = std::find(fields.begin(), fields.end(), from);
    if (at == fields.end()) {
        return;
    }
    QWidget* target = at + 1 == fields.end() ? static_cast<QWidget*>(Command1) : *(at + 1);
    target->setFocus(Qt::OtherFocusReason);
}

std::vector<toolkit::EntryField*> MainWindow::modeFields() const {
    std::vector<toolkit::EntryField*> fields;
    for (std::size_t r = 0; mode_ && r < mode_->rows.size(); ++r) {
        fields.push_back(row(r).field);
    }
    return fields;
}

std::vector<toolkit::FieldChain::NamedField> MainWindow::fieldsFrom(
    toolkit::EntryField* from) const {
    const std::vector<toolkit::EntryField*> fields = modeFields();
    std::vector<toolkit::FieldChain::NamedField> named;
    for (auto at = std::find(fields.begin(), fields.end(), from); at != fields.end(); ++at) {
        named.push_back({*at, captionOf(*at)});
    }
    return named;
}

QString MainWindow::captionOf(const toolkit::EntryField* field) const {
    return rowOf(field).caption->text().trimmed();
}

// The calculation of the fields as they read, while the result shown is the one it gives:
// nothing copied may pair new inputs with an old result.
const core::Calculation* MainWindow::currentCalculation() const {
    const core::Calculation& calculation = calculationNow();
    const core::Result* result = calculation.result();
    const bool shown = result && Text5->text() == fromUtf8(result->text) &&
                       Label9->text() == fromUtf8(result->unit);
    return shown ? &calculation : nullptr;
}

