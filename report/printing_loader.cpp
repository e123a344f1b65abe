#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include "report/printing.h"

namespace report {

PrintFunction loadPrinting(QString& error) {
    static PrintFunction loaded = nullptr;
    if (loaded) {
        return loaded;
    }
    // Beside the program (Windows, the build tree, a test), or where the Debian package
    // installs it. Nowhere else: a module is code, and any other folder may be another's.
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders{programDir};
#ifndef Q_OS_WIN
    folders << programDir + QLatin1Char('/') + QStringLiteral(PVCALC_PRINTING_FROM_PROGRAM);
#endif
    QStringList reasons;
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("pvcalc_printing")));
        if (module.load()) {
            loaded = reinterpret_cast<PrintFunction>(module.resolve(kPrintFunctionName));
            if (loaded) {
                return loaded;
            }
        }
        reasons << module.errorString();
    }
    error = reasons.join(QLatin1Char('\n'));
    return nullptr;
}

}  // namespace report
