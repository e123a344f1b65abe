/*
 * Tries the folders in order and installs the first Qt translation that loads; the overload
 * without arguments only supplies the two usual folders.
 */
#include "toolkit/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace toolkit {

QString installQtChinese() {
    return installQtChinese(
        {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
         QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

QString installQtChinese(const QStringList& folders) {
    for (const QString& folder : folders) {
        // The application owns the translator, which has to live on after this call while Qt uses
        // it.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            return translator->filePath();
        }
        delete translator;
    }
    return QString();
}

}  // namespace toolkit
