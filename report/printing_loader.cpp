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
    // Beside the program (Windows, and the build tree), where the package installs it, and
    // where the build put it for the tests.
    const QStringList folders{QCoreApplication::applicationDirPath(),
                              QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                  QStringLiteral(PVCALC_PRINTING_FROM_PROGRAM),
                              QStringLiteral(PVCALC_PRINTING_BUILD_DIR)};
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
