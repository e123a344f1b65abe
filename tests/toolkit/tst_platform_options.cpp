// Which platform the command line and QT_QPA_PLATFORM name, as Qt reads them, and the options the
// program adds to it: the windows platform's, as choosePlatformOptions gives them on Windows.

#include <QTest>

#include "toolkit/platform_options.h"

namespace {

// Checks the function that works out the platform string to start Qt with and the arguments to
// leave for it. Every case is a row of data: the command line, the variable's value, Qt's default,
// and the two expected results. The test slot passes the first three to platformWithDefaults()
// with the defaults below, then turns the returned argument indexes back into words to compare
// them. The environment comes in as a plain string, so the machine's own setting plays no part.
const toolkit::PlatformDefaults kWindows{
    QStringLiteral("windows"), {QStringLiteral("fontengine=gdi"), QStringLiteral("darkmode=0")}};
// The name followed by both options in the order of kWindows, joined by colons; the order matters
// because the results are compared as whole strings.
const QString kDefaulted = QStringLiteral("windows:fontengine=gdi:darkmode=0");

// Splits at blanks with no quoting, so an argument that itself holds a blank cannot be written
// this way.
QStringList words(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

// Qt Test pairs the two slots by name: the one ending in _data fills the table, and the other runs
// once per row.
class PlatformOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void addsTheOptionsWhereverThePlatformIsNamed_data();
    void addsTheOptionsWhereverThePlatformIsNamed();
};

void PlatformOptionsTest::addsTheOptionsWhereverThePlatformIsNamed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("qtDefault");
    QTest::addColumn<QString>("platform");  // empty: Qt starts as it would
    QTest::addColumn<QStringList>("kept");  // the arguments handed to Qt
    // Stands for a variable that is not set in the environment column, and for nothing to add in
    // the platform column.
    const QString none;
    const QString windows = QStringLiteral("windows");

    QTest::newRow("nothing named, Qt's default")
        << words("pvcalc") << none << windows << kDefaulted << words("pvcalc");
    QTest::newRow("nothing named, another default")
        << words("pvcalc") << none << "xcb" << none << words("pvcalc");
    QTest::newRow("variable") << words("pvcalc") << windows << windows << kDefaulted
                              << words("pvcalc");
    QTest::newRow("variable, another platform")
        << words("pvcalc") << "offscreen" << windows << none << words("pvcalc");
    // Both options are there already, so there is nothing to add and no new start is expected.
    QTest::newRow("variable with every option")
        << words("pvcalc") << kDefaulted << windows << none << words("pvcalc");
    QTest::newRow("variable with an option of its own")
        << words("pvcalc") << "windows:nocolorfonts" << windows
        << "windows:nocolorfonts:fontengine=gdi:darkmode=0" << words("pvcalc");
    // Options are matched by the part before the equals sign: darkmode is present with the value
    // 2, so only fontengine is appended.
    QTest::newRow("the user's own value wins")
        << words("pvcalc") << "windows:darkmode=2" << windows << "windows:darkmode=2:fontengine=gdi"
        << words("pvcalc");
    // Both the option and its value leave the arguments, since the platform string now carries
    // them; only index 0 is kept.
    QTest::newRow("-platform over the variable") << words("pvcalc -platform windows") << "offscreen"
                                                 << windows << kDefaulted << words("pvcalc");
    QTest::newRow("--platform") << words("pvcalc --platform windows") << none << windows
                                << kDefaulted << words("pvcalc");
    QTest::newRow("-platform=") << words("pvcalc -platform=windows") << "offscreen" << windows
                                << kDefaulted << words("pvcalc");
    QTest::newRow("--platform=") << words("pvcalc --platform=windows") << none << windows
                                 << kDefaulted << words("pvcalc");
    QTest::newRow("-platform with the user's engine")
        << words("pvcalc -platform windows:fontengine=directwrite") << none << windows
        << "windows:fontengine=directwrite:darkmode=0" << words("pvcalc");
    // With nothing to add, the option stays in the arguments, where Qt reads it for itself.
    QTest::newRow("-platform names another over the variable")
        << words("pvcalc -platform offscreen") << windows << windows << none
        << words("pvcalc -platform offscreen");
    // Both mentions are removed, including the overruled one, so no platform is left among the
    // arguments.
    QTest::newRow("the last -platform wins")
        << words("pvcalc -platform offscreen -platform=windows") << none << windows << kDefaulted
        << words("pvcalc");
    QTest::newRow("the last -platform wins, another")
        << words("pvcalc -platform windows -platform offscreen") << none << windows << none
        << words("pvcalc -platform windows -platform offscreen");
    // The name is matched without regard to case, but the user's spelling is kept in the result.
    QTest::newRow("the name in any case") << words("pvcalc -platform Windows") << none << windows
                                          << "Windows:fontengine=gdi:darkmode=0" << words("pvcalc");
    // A semicolon separates platforms to try in turn. The options go to the windows entry alone,
    // and the empty option after its colon disappears.
    QTest::newRow("platforms tried in turn")
        << words("pvcalc") << "windows:;offscreen" << windows
        << "windows:fontengine=gdi:darkmode=0;offscreen" << words("pvcalc");
    // Of the indexes 0 to 6, 3 and 4 are the platform option and its value, so 0, 1, 2, 5 and 6
    // remain.
    QTest::newRow("other arguments stay, in order")
        << words("pvcalc -style fusion -platform windows -reverse file") << none << windows
        << kDefaulted << words("pvcalc -style fusion -reverse file");
    // The word after -qwindowtitle is its value, so -platform is a title here and the variable
    // decides.
    QTest::newRow("a value that looks like -platform")
        << words("pvcalc -qwindowtitle -platform offscreen") << "offscreen" << windows << none
        << words("pvcalc -qwindowtitle -platform offscreen");
    QTest::newRow("a value that looks like -platform, windows")
        << words("pvcalc -qwindowtitle -platform") << none << windows << kDefaulted
        << words("pvcalc -qwindowtitle -platform");
}

void PlatformOptionsTest::addsTheOptionsWhereverThePlatformIsNamed() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, qtDefault);
    QFETCH(QString, platform);
    QFETCH(QStringList, kept);
    // Empty when there is nothing to add; otherwise it holds the platform string and the indexes
    // of the arguments to keep.
    const std::optional<toolkit::PlatformStart> start =
        toolkit::platformWithDefaults(arguments, environment, qtDefault, kWindows);
    QCOMPARE(start ? start->platform : QString(), platform);
    QStringList handed = arguments;  // untouched where nothing is added
    if (start) {
        handed.clear();
        // The indexes refer to the original list, and their order is the order in which the
        // arguments are handed on.
        for (const int i : start->kept) {
            handed << arguments.at(i);
        }
    }
    QCOMPARE(handed, kept);
}

// Runs without an application object, which suffices because the function under test works on the
// strings it is given.
QTEST_APPLESS_MAIN(PlatformOptionsTest)
#include "tst_platform_options.moc"
