/*
 * Rewrites the platform choice Qt will read at start, so that default options join it without
 * overriding the user's. One function works on plain strings and lists: it scans the arguments,
 * settles which source names the platform, and merges the defaults into each matching entry. The
 * other, on Windows alone, feeds it argv and the environment, then writes the result back to both.
 * When no default is missing, both stay untouched.
 */
#include "toolkit/platform_options.h"

#include <QByteArray>
#include <QSet>
#include <QtGlobal>

namespace toolkit {

namespace {

// The options before Qt picks its platform that take the next argument as their value, so that
// "-qwindowtitle -platform" names no platform.
bool takesValue(const QString& option) {
    static const QSet<QString> options{
        QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowtitle"),
        QStringLiteral("-qwindowicon")};
    return options.contains(option);
}

// "darkmode=2" and a bare "darkmode" both give "darkmode", so a default yields to the user's
// option whatever its value.
QString keyOf(const QString& option) {
    return option.section(QLatin1Char('='), 0, 0);
}

}  // namespace

std::optional<PlatformStart> platformWithDefaults(const QStringList& arguments,
                                                  const QString& environment,
                                                  const QString& qtDefault,
                                                  const PlatformDefaults& defaults) {
    std::optional<QString> named;
    QList<int> kept{0};
    for (int i = 1; i < arguments.size(); ++i) {
        QString option = arguments.at(i);
        // Two dashes are folded into one for the comparisons only; the argument itself is kept by
        // index, as it was typed.
        if (option.startsWith(QLatin1String("--"))) {
            option.remove(0, 1);
        }
        if (option == QLatin1String("-platform")) {
            // Qt drops a -platform without a value too.
            if (++i < arguments.size()) {
                named = arguments.at(i);
            }
            continue;
        }
        if (option.startsWith(QLatin1String("-platform="))) {
            // An empty value still counts as named: it hides the environment, and with no platform
            // to complete the result is nothing.
            named = option.mid(int(qstrlen("-platform=")));
            continue;
        }
        kept << i;
        if (takesValue(option) && i + 1 < arguments.size()) {
            kept << ++i;
        }
    }

    const QString chosen = named ? *named : !environment.isEmpty() ? environment : qtDefault;
    bool added = false;
    QStringList platforms;
    for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList parts = platform.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty() &&
            parts.first().compare(defaults.platform, Qt::CaseInsensitive) == 0) {
            // With the Windows defaults, "windows:darkmode=2" becomes
            // "windows:darkmode=2:fontengine=gdi".
            QSet<QString> given;
            for (const QString& own : parts.mid(1)) {
                given << keyOf(own);
            }
            for (const QString& option : defaults.options) {
                if (!given.contains(keyOf(option))) {
                    parts << option;
                    added = true;
                }
            }
        }
        platforms << parts.join(QLatin1Char(':'));
    }
    if (!added) {
        return std::nullopt;
    }
    return PlatformStart{platforms.join(QLatin1Char(';')), kept};
}

void choosePlatformOptions(int& argc, char* argv[]) {
#ifdef Q_OS_WIN
    static const PlatformDefaults windows{
        QStringLiteral("windows"),
        {QStringLiteral("fontengine=gdi"), QStringLiteral("darkmode=0")}};
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const std::optional<PlatformStart> start = platformWithDefaults(
        arguments, qEnvironmentVariable("QT_QPA_PLATFORM"), windows.platform, windows);
    if (!start) {
        return;
    }
    // The variable has to carry the merged choice, because a -platform left in argv would win over
    // it.
    qputenv("QT_QPA_PLATFORM", start->platform.toLocal8Bit());
    int count = 0;
    for (const int i : start->kept) {
        // The indices ascend, so count never passes i and no pointer is overwritten before it is
        // read.
        argv[count++] = argv[i];
    }
    if (count < argc) {
        // Keeps argv ending in a null pointer at its new, shorter length.
        argv[count] = nullptr;
    }
    argc = count;
#else
    // Qt 6.4, Linux's, draws as the program was made to.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

}  // namespace toolkit
