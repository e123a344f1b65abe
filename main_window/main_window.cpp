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
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "about/about_box.h"
#include "core/calculation.h"
#include "core/numeric_text.h"
#include "main_window/mode_layouts.h"
#include "toolkit/announcer.h"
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
#include "total_weight/total_weight_sheet.h"

namespace {

struct Command {
    const char* name;
    const char* caption;  // nullptr for a mode command, whose title and key its layout holds
    void (MainWindow::*handler)();
};
struct Menu {
    const char* name;
    const char* caption;
    std::vector<Command> commands;
};

QString fromUtf8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// The screen keeps the unit texts; a voice says "M2" as 平方米.
QString spokenUnit(const QString& unit) {
    const char* spoken = mode_layouts::spokenUnit(unit.toStdString());
    return spoken ? QString::fromUtf8(spoken) : unit;
}

// The snapshot's text that a field's text goes into.
core::Field snapshotField(const QWidget* field) {
    using S = core::Snapshot;
    static const std::pair<const char*, core::Field> fields[] = {
        {"Text1", &S::text1}, {"Text2", &S::text2}, {"Text3", &S::text3}, {"Text4", &S::text4},
        {"Text6", &S::text6}, {"Text7", &S::text7}, {"Text8", &S::text8}, {"Text9", &S::text9},
    };
    return std::find_if(
               std::begin(fields), std::end(fields),
               [&](const auto& entry) { return field->objectName() == QLatin1String(entry.first); })
        ->second;
}

const mode_layouts::Row& rowOf(const QWidget* field) {
    const auto& rows = mode_layouts::rows();
    return *std::find_if(rows.begin(), rows.end(), [&](const mode_layouts::Row& row) {
        return field->objectName() == QLatin1String(row.field);
    });
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("计算程序"));
    setWindowIcon(toolkit::windowIcon("form1"));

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

void MainWindow::buildMenus() {
    static const std::vector<Menu> menus{
        {"mw",
         "重量计算&W",
         {{"mwy", nullptr, &MainWindow::mwyClicked},
          {"mwl", nullptr, &MainWindow::mwlClicked},
          {"mwz", "总重&Z", &MainWindow::mwzClicked}}},
        {"my",
         "装配参数计算&Y",
         {{"myj", nullptr, &MainWindow::myjClicked},
          {"myr", nullptr, &MainWindow::myrClicked},
          {"RJJS", nullptr, &MainWindow::RJJSClicked}}},
        {"hrmj",
         "换热面积&M",
         {{"JTHM", nullptr, &MainWindow::JTHMClicked},
          {"PGHM", nullptr, &MainWindow::PGHMClicked},
          {"HRHM", nullptr, &MainWindow::HRHMClicked}}},
        {"HELP", "帮助&H", {{"ZC", "关于我的应用程序&L", &MainWindow::ZCClicked}}},
    };
    for (const Menu& menu : menus) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromUtf8(menu.caption));
        qmenu->setObjectName(QString::fromLatin1(menu.name));
        for (const Command& command : menu.commands) {
            const mode_layouts::ModeLayout* layout = mode_layouts::layoutOf(command.name);
            QAction* action =
                qmenu->addAction(layout ? QString::fromUtf8(layout->title) + QLatin1Char('&') +
                                              QLatin1Char(layout->accessKey)
                                        : QString::fromUtf8(command.caption));
            action->setObjectName(QString::fromLatin1(command.name));
            connect(action, &QAction::triggered, this, command.handler);
        }
    }
}

void MainWindow::setTabOrderChain() {
    const auto& order = mode_layouts::tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(control<QWidget>(order[i - 1]), control<QWidget>(order[i]));
    }
}

void MainWindow::buildRestOfWindow() {
    buildControls(surface_, Stage::FirstModeCommand);
    const QFont notesFont = toolkit::windowFont(toolkit::kSongTi, 12);
    fields_ = new toolkit::FieldChain({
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
        .enterOrderFrom = [this](toolkit::EntryField* from) { return enterOrderFrom(from); },
        .nameInNote = [this](const toolkit::EntryField* field) { return captionOf(field); },
        .currentCalculation = [this] { return currentCalculation(); },
    });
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
    const core::Calculation& calculation = calculationNow();
    if (!showsResultOf(calculation) || !calculation.formula) {
        fields_->refuseCopy(QStringLiteral("计算式"));
        return;
    }
    QGuiApplication::clipboard()->setText(fromUtf8(calculation.formula->numbers));
    fields_->tell(QStringLiteral("已复制计算式"));
}

// The mode commands.

void MainWindow::mwyClicked() {
    setUpMode("mwy");
}
void MainWindow::mwlClicked() {
    setUpMode("mwl");
}
void MainWindow::myjClicked() {
    setUpMode("myj");
}
void MainWindow::myrClicked() {
    setUpMode("myr");
}
void MainWindow::RJJSClicked() {
    setUpMode("RJJS");
}
void MainWindow::JTHMClicked() {
    setUpMode("JTHM");
}
void MainWindow::PGHMClicked() {
    setUpMode("PGHM");
}
void MainWindow::HRHMClicked() {
    setUpMode("HRHM");
}

void MainWindow::setUpMode(const char* command) {
    const mode_layouts::ModeLayout* layout = mode_layouts::layoutOf(command);
    Q_ASSERT(layout);
    if (!fields_) {
        buildRestOfWindow();
    }
    // Both notes stood clear of the controls of the mode that was; the new one may show others
    // where they stand.
    fields_->standingNote()->hide();
    fields_->briefNote()->hide();

    {
        // Emptied unspoken: the calculation told at the end is what the reader must say, and Orca
        // drops a notification while more than 50 updates wait to be read; each emptied field
        // is three or four of them. What a reader asks of a field's text is answered as ever.
        const toolkit::UnspokenChanges unread(this);
        for (const char* field : layout->emptied) {
            control<QLineEdit>(field)->clear();
        }
    }
    setResultUnit(QString());

    for (const auto& setting : layout->early) {
        setBox(setting.box, setting.ticked);
    }

    Tag = QString::number(layout->mode);

    const char digit = char('0' + layout->mode);
    for (const auto& group : mode_layouts::visibility()) {
        const bool shown = group.shownIn.find(digit) != std::string_view::npos;
        for (const char* name : group.controls) {
            QWidget* widget = control<QWidget>(name);
            widget->setVisible(shown);
            if (shown) {
                toolkit::announceShown(widget);
            }
        }
    }

    const auto& rows = mode_layouts::rows();
    for (int r = 0; r < layout->rowsMoved; ++r) {
        toolkit::setLeftTwips(control<QLineEdit>(rows[r].field), layout->fieldLeft);
        toolkit::setLeftTwips(control<QLabel>(rows[r].unit), layout->unitLeft);
    }

    for (toolkit::PictureBox* picture :
         {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8}) {
        if (picture->objectName() != QLatin1String(layout->picture)) {
            picture->hide();
        }
    }
    QWidget* picture = control<toolkit::PictureBox>(layout->picture);
    if (const auto& box = layout->pictureTwips) {
        toolkit::setGeometryTwips(picture, *box);
    }
    toolkit::renameForReader(picture, QString::fromUtf8(layout->diagramName));
    toolkit::describeForReader(picture, QString::fromUtf8(layout->diagramLetters));
    picture->show();
    toolkit::announceShown(picture);

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const char* caption = layout->captions[r];
        if (!caption) {
            continue;
        }
        const QString text = QString::fromUtf8(caption);
        control<QLabel>(rows[r].caption)->setText(text);
        // A screen reader names a field, or the box that stands in its row, by the row's caption.
        toolkit::renameForReader(control<QLineEdit>(rows[r].field), text.trimmed());
        if (rows[r].box) {
            toolkit::renameForReader(control<QCheckBox>(rows[r].box), text.trimmed());
        }
    }

    // A unit stands in a label beside its field, which a screen reader does not tie to the
    // field; and a label may show "mm" beside a count or an area.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const char* unit = layout->units[r];
        toolkit::describeForReader(control<QLineEdit>(rows[r].field),
                                   unit ? QString::fromUtf8(unit) : QString());
    }

    for (const auto& setting : layout->late) {
        setBox(setting.box, setting.ticked);
    }

    labelCalculation();

    // The focus stays where it was, on the menu bar or an emptied field: the window's new
    // calculation is heard, not seen.
    fields_->tell(modeSaid());
}

// "圆桶重量，3 个尺寸", and the result that stands, if any.
QString MainWindow::modeSaid() const {
    QString said = QStringLiteral("%1，%2 个尺寸")
                       .arg(QString::fromUtf8(mode_layouts::layoutOfTag(utf8(Tag))->title))
                       .arg(enterOrderFrom(Text1).size());
    if (!Label9->text().isEmpty()) {
        said += QStringLiteral("，结果 ") + resultSaid(Text5->text(), Label9->text());
    }
    return said;
}

// The result shown, with its unit as a voice says it: "4.4028 平方米".
QString MainWindow::resultSaid(const QString& result, const QString& unit) const {
    return result + QLatin1Char(' ') + spokenUnit(unit);
}

void MainWindow::setBox(const char* box, bool ticked) {
    // A real change runs the choice-pair rule through toggled(), before setChecked() returns.
    control<QCheckBox>(box)->setChecked(ticked);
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
    for (toolkit::EntryField* field : enterOrderFrom(Text1)) {
        const auto* unit = control<QLabel>(rowOf(field).unit);
        shownFields_.push_back({utf8(captionOf(field)),
                                unit->isVisibleTo(this) ? utf8(unit->text()) : std::string(),
                                snapshotField(field)});
    }
    choices_.clear();
    for (const mode_layouts::Row& row : mode_layouts::rows()) {
        auto* box = row.box ? control<QCheckBox>(row.box) : nullptr;
        if (box && box->isVisibleTo(this)) {
            choices_.emplace_back(box, utf8(control<QLabel>(row.caption)->text().trimmed()));
        }
    }
}

core::CalculationInput MainWindow::calculationInput(core::Snapshot inputs) const {
    const mode_layouts::ModeLayout* layout = mode_layouts::layoutOfTag(inputs.tag);
    core::CalculationInput input{.title = layout ? layout->title : "",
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

void MainWindow::moveFocusOnEnter(const toolkit::EntryField* from) {
    if (QWidget* target = nextInEnterOrder(from)) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

// Each mode shows the control its moves lead to from a field it shows, so Enter never gives the
// focus to a hidden one, where the user could not see what a key does.
QWidget* MainWindow::nextInEnterOrder(const toolkit::EntryField* from) const {
    const std::optional<double> mode = core::readModeNumber(Tag.toStdString());
    if (!mode) {
        return nullptr;
    }
    for (const mode_layouts::EnterMove& move : mode_layouts::enterMoves()) {
        if (from->objectName() == QLatin1String(move.from) && move.applies(*mode)) {
            return control<QWidget>(move.to);
        }
    }
    return nullptr;
}

// The field and the input fields that Enter visits after it.
std::vector<toolkit::EntryField*> MainWindow::enterOrderFrom(toolkit::EntryField* from) const {
    std::vector<toolkit::EntryField*> fields;
    for (toolkit::EntryField* field = from; field;
         field = qobject_cast<toolkit::EntryField*>(nextInEnterOrder(field))) {
        fields.push_back(field);
    }
    return fields;
}

QString MainWindow::captionOf(const toolkit::EntryField* field) const {
    return control<QLabel>(rowOf(field).caption)->text().trimmed();
}

// Whether the result shown is the calculation's: nothing copied may pair new inputs with an old
// result.
bool MainWindow::showsResultOf(const core::Calculation& calculation) const {
    const core::Result* result = calculation.result();
    return result && Text5->text() == fromUtf8(result->text) &&
           Label9->text() == fromUtf8(result->unit);
}

// The mode, each input as read with its unit, the ticked choice, the result and its formula,
// while the result shown is the one the inputs give.
std::optional<std::vector<core::TableRow>> MainWindow::currentCalculation() const {
    const core::Calculation& calculation = calculationNow();
    if (!showsResultOf(calculation)) {
        return std::nullopt;
    }
    return calculation.table();
}

// The windows opened from the menu.

void MainWindow::mwzClicked() {
    TotalWeightSheet* sheet = TotalWeightSheet::open(this);
    // Back from the sheet, the focus is where it was, and the calculation it stands in is heard
    // after the reader has said the window and the focus.
    connect(sheet, &QObject::destroyed, this, [this] {
        if (fields_ && isVisible()) {
            fields_->tellOnceActive(modeSaid());
        }
    });
}

void MainWindow::ZCClicked() {
    openAboutBox(this);
}
