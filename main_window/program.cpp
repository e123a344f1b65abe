/*
 * Takes the program from its command line to a running application object. Help, version and
 * mistakes are answered without a display and end in an exit status; any other command line lets
 * the program go on. The application object is made while a message handler holds Qt's messages
 * back. A fatal one ends the process with a plain line about the display; otherwise the guard's
 * destructor passes the held ones on. The handler and the guard share the list of held messages.
 */
#include "main_window/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/accessible_line_edit.h"
#include "toolkit/application_style.h"
#include "toolkit/fonts.h"
#include "toolkit/platform_options.h"
#include "toolkit/qt_translation.h"

namespace program {

namespace {

constexpr char kName[] = "pvcalc";

// Options that QGuiApplication and QApplication read themselves, with whether they take a value;
// known here only so that they are not taken for mistakes.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},    {"sync", false},
    {"nograb", false},         {"dograb", false},
};

void printHelp(int argc, char* argv[], QCommandLineParser& parser) {
    // The usage line names the program as it was called; Qt knows that only from an
    // application object, which costs nothing without a display.
    QCoreApplication application(argc, argv);
    std::fputs(qPrintable(parser.helpText()), stdout);
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: "-style" is one word, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "计算程序: weights, nozzle heights, lug-support sizes, volumes and heat-transfer areas\n"
        "for pressure-vessel designers, in a window with a Simplified-Chinese interface."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    // A value name makes the parser take the next word as the option's value: in "-style fusion",
    // fusion would otherwise count as a positional argument and be refused below.
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // parse() leaves the printing and the exit status to the code below, where process() would
    // print and exit by itself. It is false for an unknown option, so --help beside one gives the
    // mistake and status 2.
    const bool understood = parser.parse(arguments);
    if (understood && parser.isSet(help)) {
        printHelp(argc, argv, parser);
        return 0;
    }
    if (understood && parser.isSet(version)) {
        std::printf("%s %s\n", kName, PVCALC_VERSION);
        return 0;
    }
    QString mistake = parser.errorText();
    // For the words a and b the message reads: takes no arguments, but was given 'a' 'b'.
    if (understood && !parser.positionalArguments().isEmpty()) {
        mistake = QStringLiteral("takes no arguments, but was given '%1'.")
                      .arg(parser.positionalArguments().join(QStringLiteral("' '")));
    }
    if (!mistake.isEmpty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kName,
                     qPrintable(mistake), kName);
        return 2;
    }
    return std::nullopt;
}

void setIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kName));
    QCoreApplication::setApplicationVersion(QStringLiteral(PVCALC_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PVCALC_APP_ID));
}

namespace {

// Owns copies of the strings, as the pointers in Qt's message context need not outlive the
// handler's call.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// A message handler is a plain function with no data of its own, so the list it shares with the
// guard's destructor lives here.
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

QString displayVariable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty()
               ? QStringLiteral("%1 not set").arg(QLatin1String(name))
               : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        // Null context strings become empty ones, since a std::string cannot be made from null.
        heldMessages().push_back({type, context.file ? context.file : "",
                                  context.function ? context.function : "",
                                  context.category ? context.category : "", context.line, text});
        return;
    }
    // Asked for plugin diagnostics, the user sees Qt's own account first.
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
        for (const HeldMessage& held : heldMessages()) {
            std::fprintf(stderr, "%s\n", qPrintable(held.text));
        }
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    std::fprintf(stderr, "%s: needs a graphical display, and none could be opened (%s, %s)\n",
                 kName, qPrintable(displayVariable("DISPLAY")),
                 qPrintable(displayVariable("WAYLAND_DISPLAY")));
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
    // before it. Returning from here instead would let Qt abort on the fatal message.
    std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(holdOrGiveUp)) {}

DisplayGuard::~DisplayGuard() {
    // The previous handler goes back first; otherwise the messages sent below would be held again
    // instead of shown.
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    // Empties the shared list, so that a later guard does not pass the same messages on again.
    held.swap(heldMessages());
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

std::unique_ptr<QApplication> startApplication(int& argc, char* argv[]) {
    setIdentity();
    toolkit::choosePlatformOptions(argc, argv);
    std::unique_ptr<QApplication> application;
    {
        // The inner block ends the guard as soon as the application stands, so messages from the
        // steps below go straight to the previous handler.
        DisplayGuard guard;
        application = std::make_unique<QApplication>(argc, argv);
    }
    toolkit::installQtChinese();
    toolkit::installFontSubstitutions();
    toolkit::installApplicationStyle();
    toolkit::installAccessibleLineEdit();
    return application;
}

}  // namespace program
