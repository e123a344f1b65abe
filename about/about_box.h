#pragma once
// The About box frmAbout.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "about/sys_info.h"

class QLabel;
class QPushButton;
class QWidget;

namespace toolkit {
class PictureBox;
}

class AboutBox;

// Shows the About box without blocking `mainWindow`, creating it centred over `mainWindow` if no
// box is open, else bringing the open one to the front. Returns the box, which owns itself.
AboutBox* openAboutBox(QWidget* mainWindow);

// Makes the launcher's platform for a new box.
using PlatformFactory = std::function<std::unique_ptr<sysinfo::Platform>()>;

// As above, with the launcher running on the platform that `makePlatform` gives a new box.
AboutBox* openAboutBox(QWidget* mainWindow, const PlatformFactory& makePlatform);

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    AboutBox(const PlatformFactory& makePlatform, QWidget* mainWindow);
    ~AboutBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdOKClicked();
    void cmdSysInfoClicked();

private:
    void buildControls();
    void runLoadSteps();
    void followMainWindow(bool mainWindowShown);

    QPointer<QWidget> mainWindow_;
    std::unique_ptr<sysinfo::Platform> platform_;
    toolkit::PictureBox* picIcon = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};
