#pragma once
// The options the program gives the platform Qt starts on, however the platform was named.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace toolkit {

// Options for the platform plugin of that name ("windows"), each "key=value" or a bare key, that
// stand unless the user gives the same key.
struct PlatformDefaults {
    QString platform;
    QStringList options;
};

// How Qt is to be started: QT_QPA_PLATFORM, and the indices of the arguments to hand it, the
// program's name first, those that named the platform left out.
struct PlatformStart {
    QString platform;
    QList<int> kept;
};

// The platform `arguments` (argv, the program's name first) and `environment` (QT_QPA_PLATFORM)
// name, read as Qt reads them, with `defaults` added where a platform of that name lacks them;
// nothing where none is missing. The last -platform NAME or --platform NAME wins over the variable,
// which wins over `qtDefault`; "a;b" names platforms tried in turn, "name:option:option" gives
// options. -platform=NAME, which the program's own command line takes and Qt would not, counts as
// -platform NAME.
std::optional<PlatformStart> platformWithDefaults(const QStringList& arguments,
                                                  const QString& environment,
                                                  const QString& qtDefault,
                                                  const PlatformDefaults& defaults);

// On Windows, the windows platform's options that draw as Qt 6.4 did: 宋体 through GDI (Qt 6.8
// draws with DirectWrite), light colours and frames whatever the system's theme; an option the
// user gives the platform stands. Sets QT_QPA_PLATFORM and takes the arguments that named the
// platform out of argv. Call before the application object is made.
void choosePlatformOptions(int& argc, char* argv[]);

}  // namespace toolkit
