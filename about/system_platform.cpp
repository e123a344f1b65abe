#include <QPointer>
#include <QWidget>

#include "about/about_box.h"
#include "about/system_platforms.h"
#include "toolkit/message_box.h"

std::unique_ptr<sysinfo::Platform> makeSystemPlatform(QWidget* box) {
    sysinfo::MessageBoxFunction showMessage = [box = QPointer<QWidget>(box)](
                                                  const std::string& caption,
                                                  const std::string& text) {
        toolkit::showMessage(box, QString::fromStdString(caption), QString::fromStdString(text));
    };
#ifdef _WIN32
    return std::make_unique<sysinfo::WindowsPlatform>(std::move(showMessage));
#else
    return std::make_unique<sysinfo::NoRegistryPlatform>(std::move(showMessage));
#endif
}
