#pragma once
// What the Form1 tests share: a shown, active window, its controls by objectName, and the
// user's actions on it.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "main_window/main_window.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"

namespace form1_test {

template <typename T = QWidget>
T* child(const QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) {
        qFatal("Form1 has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

// A fresh Form1, shown and active so that focus and key events behave as on a desktop.
class Form1 {
public:
    Form1() : window_(std::make_unique<MainWindow>()) {
        window_->show();
        QApplication::setActiveWindow(window_.get());
    }
    bool ready() { return QTest::qWaitForWindowActive(window_.get()); }

    MainWindow* operator->() const { return window_.get(); }
    MainWindow* get() const { return window_.get(); }

    QLineEdit* field(const QString& name) const { return child<QLineEdit>(get(), name); }
    QLabel* label(const QString& name) const { return child<QLabel>(get(), name); }
    QCheckBox* box(const QString& name) const { return child<QCheckBox>(get(), name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(get(), name); }
    toolkit::DrawingSurface* surface() const {
        return child<toolkit::DrawingSurface>(get(), QStringLiteral("surface"));
    }
    QString focusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    void choose(const QString& command) const { child<QAction>(get(), command)->trigger(); }

    // Clicks into the field and types `text`, as a user would.
    void typeInto(const QString& name, const QString& text) const {
        QLineEdit* edit = field(name);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QCoreApplication::processEvents();  // the field selects its text after the click
        QTest::keyClicks(edit, text);
    }
    void pressEnter() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

private:
    std::unique_ptr<MainWindow> window_;
};

// The shown top-level windows of that objectName: the windows Form1's menu opens.
inline QList<QWidget*> shownTopLevels(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

using Fields = QList<QPair<QString, QString>>;

// Sets the named fields' texts directly, as a program that fills the form would.
inline void fill(const Form1& form, const Fields& fields) {
    for (const auto& [name, value] : fields) {
        form.field(name)->setText(value);
    }
}

// The boxes were sized for 宋体's own lines or its stand-ins'; a fallback face (Wine without
// SimSun) says nothing about them.
inline bool songTiDrawnAsPlanned() {
    const QString songTi = QString::fromUtf8(toolkit::kSongTi);
    return QFontDatabase::hasFamily(songTi) ||
           toolkit::standInFaces(toolkit::kSongTi, toolkit::kThisPlatform)
               .contains(QFontInfo(toolkit::windowFont(toolkit::kSongTi, 12)).family());
}

}  // namespace form1_test
