#include "about/about_box.h"

#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "about/native_owner.h"
#include "about/system_platforms.h"
#include "toolkit/control_table.h"
#include "toolkit/geometry.h"
#include "toolkit/message_box.h"
#include "toolkit/picture_box.h"
#include "toolkit/placement.h"

namespace {

constexpr int kMajor = PVCALC_VERSION_MAJOR;
constexpr int kMinor = PVCALC_VERSION_MINOR;
constexpr int kRevision = PVCALC_VERSION_REVISION;

const char kDescription[] =
    "     本程序可以进行压力容器设计时的辅助计算"
    "                                                  "
    "请使用者提出宝贵意见！";

QPointer<AboutBox>& openBox() {
    static QPointer<AboutBox> box;
    return box;
}

}  // namespace

AboutBox* openAboutBox(QWidget* mainWindow) {
    return openAboutBox(mainWindow, sysinfo::makeSystemPlatform);
}

AboutBox* openAboutBox(QWidget* mainWindow, const PlatformFactory& makePlatform) {
    QPointer<AboutBox>& box = openBox();
    if (!box) {
        box = new AboutBox(makePlatform, mainWindow);
        if (mainWindow) {
            toolkit::centreOver(box, mainWindow);
        }
        box->show();
    }
    box->raise();
    box->activateWindow();
    return box;
}

AboutBox::AboutBox(const PlatformFactory& makePlatform, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      mainWindow_(mainWindow),
      platform_(makePlatform()) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toolkit::sizeFromTwips(5730, 3555));
    buildControls();
    runLoadSteps();
    // Kept out of the main window's widget tree, so that closing or discarding the main window
    // leaves the box open; it only stays above the main window while that one is shown.
    if (mainWindow_) {
        mainWindow_->installEventFilter(this);
        winId();  // the transient parent must be known before the first show
        followMainWindow(mainWindow_->isVisible());
    }
}

AboutBox::~AboutBox() = default;

void AboutBox::buildControls() {
    using toolkit::ControlKind;
    const toolkit::ControlRow rows[] = {
        // The box takes the picture's own size, 92 × 120. Tab stops on it, so a screen reader
        // must have something to say there.
        {.kind = ControlKind::PictureBox,
         .name = QStringLiteral("picIcon"),
         .twips = QRect(120, 240, 0, 0),
         .text = QStringLiteral(":/icons/portrait.svg"),
         .accessibleName = QStringLiteral("肖像"),
         .accessibleDescription = QStringLiteral("一位戴眼镜、穿西装打领带的男子的画像"),
         .into = &picIcon},
        {.kind = ControlKind::Label,
         .name = QStringLiteral("lblVersion"),
         .twips = QRect(1920, 780, 3885, 225),
         .text = QStringLiteral("版本 "),
         .into = &lblVersion},
        // Out to the buttons' right edge: the first line, up to the blanks, takes 270 pixels in
        // SimSun's 12-pixel characters, more than the 255 the form's 3885 twips left it.
        {.kind = ControlKind::Label,
         .name = QStringLiteral("lblDescription"),
         .twips = QRect(1440, 1200, 4185, 1170),
         .text = QString::fromUtf8(kDescription),
         .into = &lblDescription},
        {.kind = ControlKind::PushButton,
         .name = QStringLiteral("cmdOK"),
         .twips = QRect(4125, 2625, 1500, 345),
         .text = QStringLiteral("确定"),
         .into = &cmdOK},
        {.kind = ControlKind::PushButton,
         .name = QStringLiteral("cmdSysInfo"),
         .twips = QRect(4140, 3075, 1485, 345),
         .text = QStringLiteral("系统信息(&S)..."),
         .into = &cmdSysInfo},
    };
    toolkit::Controls().build(this, rows);

    picIcon->setFocusPolicy(Qt::TabFocus);
    QPalette black = lblDescription->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblDescription->setPalette(black);
    // The description's box reaches 4 pixels into the portrait's: the picture stays on top, as a
    // windowed control does over a label, and the text starts clear of it.
    picIcon->raise();
    lblDescription->setContentsMargins(picIcon->geometry().right() + 1 - lblDescription->x(), 0, 0,
                                       0);

    // In a dialog every button is auto-default: Enter presses the one that holds the focus, and
    // this one wherever the focus is on no button.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::cmdOKClicked);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::cmdSysInfoClicked);

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();
}

void AboutBox::runLoadSteps() {
    setWindowTitle(QStringLiteral("关于我的应用程序"));
    lblVersion->setText(QStringLiteral("版本 %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));
    // What a screen reader reads when the box opens, as it reads a message box: the program, its
    // version and the text, without the blanks that only place the text on the screen.
    setAccessibleDescription(
        QStringLiteral("计算程序 %1。%2")
            .arg(lblVersion->text(), QString::fromUtf8(kDescription).simplified()));
}

void AboutBox::followMainWindow(bool mainWindowShown) {
    QWindow* box = windowHandle();
    if (!box) {
        return;
    }
    // A window with a transient parent gets no taskbar button, but neither does it keep the
    // program running: once the main window is gone the box must stand on its own.
    QWindow* owner = mainWindowShown && mainWindow_ ? mainWindow_->windowHandle() : nullptr;
    box->setTransientParent(owner);
    followTransientParentNatively(box);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_) {
        if (event->type() == QEvent::Show) {
            followMainWindow(true);
        } else if (event->type() == QEvent::Hide) {
            followMainWindow(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The etched rule: a grey line over a white one, placed to the pixel.
    QPainter painter(this);
    const int left = toolkit::pixels(90);
    const int right = toolkit::pixels(5654);
    painter.fillRect(QRect(left, toolkit::pixels(2445), right - left, 1), QColor(128, 128, 128));
    const int whiteLeft = toolkit::pixels(105);
    painter.fillRect(QRect(whiteLeft, toolkit::pixels(2460), right - whiteLeft, 2), Qt::white);
}

void AboutBox::cmdOKClicked() {
    close();
}

void AboutBox::cmdSysInfoClicked() {
    sysinfo::StartSysInfo(*platform_, [this](const std::string& caption, const std::string& text) {
        toolkit::showMessage(this, QString::fromStdString(caption), QString::fromStdString(text));
    });
}
