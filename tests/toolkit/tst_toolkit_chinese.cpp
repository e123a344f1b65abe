// Qt's own texts in Chinese: the standard context menu of a field, and where the translation is
// looked for. Qt loads no translation of its own accord, whatever the locale.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "toolkit/entry_field.h"
#include "toolkit/qt_translation.h"

namespace {

const QString kFile = QStringLiteral("qtbase_zh_CN.qm");

QString qtFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The texts of the menu a right click opens on the field, without their shortcuts.
QStringList contextMenuTexts(QLineEdit& field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        return {};
    }
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    menu->close();
    return texts;
}

}  // namespace

class ToolkitChineseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QFile::exists(qtFolder() + QLatin1Char('/') + kFile)); }

    // Tried before anything is installed: English texts until the translation is in.
    void fieldMenuIsInChinese() {
        toolkit::EntryField field(QStringLiteral("219"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QCOMPARE(contextMenuTexts(field).value(0), QStringLiteral("&Undo"));

        QVERIFY(!toolkit::installQtChinese().isEmpty());
        QCOMPARE(contextMenuTexts(field), QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)",
                                                       "复制(&C)", "粘贴(&P)", "删除", "全选"}));
    }

    void firstFolderHoldingTheTranslationWins() {
        QTemporaryDir beside;
        QTemporaryDir empty;
        QVERIFY(QFile::copy(qtFolder() + QLatin1Char('/') + kFile, beside.filePath(kFile)));
        QCOMPARE(toolkit::installQtChinese({beside.path(), qtFolder()}), beside.filePath(kFile));
        QCOMPARE(toolkit::installQtChinese({empty.path(), qtFolder()}),
                 QDir(qtFolder()).filePath(kFile));
        QCOMPARE(toolkit::installQtChinese({empty.path()}), QString());
    }
};

// The one test that starts a bare application, not as the program starts: it checks what
// installing Qt's Chinese texts changes.
QTEST_MAIN(ToolkitChineseTest)
#include "tst_toolkit_chinese.moc"
