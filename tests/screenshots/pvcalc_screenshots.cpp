// Renders the windows to PNG files for the README: pvcalc_screenshots OUTPUT_DIRECTORY [SUFFIX];
// the suffix goes before ".png" (the build target renders again at QT_SCALE_FACTOR=2 as "@2x").
// Each shot starts from a fresh main window; add a row to kShots for another picture.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "main_window/main_window.h"
#include "record/record_window.h"
#include "toolkit/application_style.h"
#include "toolkit/calculation_record.h"
#include "toolkit/fonts.h"
#include "toolkit/platform_options.h"

namespace {

// Looks the action up by object name anywhere below the window and triggers it as a click in the
// menu would. `command` must name an existing QAction, because the result is used unchecked.
void choose(MainWindow& window, const char* command) {
    window.findChild<QAction*>(QString::fromLatin1(command))->trigger();
}

// Types the example's numbers into the named fields and presses Compute.
void compute(MainWindow& window,
             std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, value] : fields) {
        // Only the fields listed are written; the others keep what they hold.
        window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(value));
    }
    // click() runs the connected slots before it returns, so the results are there when compute()
    // returns. A disabled button would ignore it.
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}

struct Shot {
    const char* file;
    // Brings the window into the state to show; returns the window to render.
    std::function<QWidget*(MainWindow&)> prepare;
};

const Shot kShots[] = {
    {"form1_welcome.png", [](MainWindow& w) { return &w; }},
    {"form1_mode1_cylinder_weight.png",
     [](MainWindow& w) {
         choose(w, "mwy");
         compute(w, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
         return &w;
     }},
    {"form1_mode2_cuboid_weight.png",
     [](MainWindow& w) {
         choose(w, "mwl");
         compute(w, {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "10"}});
         return &w;
     }},
    {"form1_mode3_lug_support.png",
     [](MainWindow& w) {
         choose(w, "myr");
         compute(w, {{"Text1", "1000"},
                     {"Text2", "10"},
                     {"Text3", "8"},
                     {"Text6", "200"},
                     {"Text7", "12"},
                     {"Text8", "140"},
                     {"Text9", "35"}});
         return &w;
     }},
    {"form1_mode4_nozzle_height.png",
     [](MainWindow& w) {
         choose(w, "myj");
         compute(w, {{"Text1", "1000"},
                     {"Text2", "10"},
                     {"Text3", "108"},
                     {"Text6", "8"},
                     {"Text7", "300"}});
         return &w;
     }},
    {"form1_mode5_jacket_area.png",
     [](MainWindow& w) {
         choose(w, "JTHM");
         compute(w, {{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "1500"}, {"Text6", "1.2"}});
         return &w;
     }},
    {"form1_mode6_coil_area.png",
     [](MainWindow& w) {
         choose(w, "PGHM");
         compute(w, {{"Text1", "800"}, {"Text2", "38"}, {"Text3", "10"}});
         return &w;
     }},
    {"form1_mode7_tube_bundle_area.png",
     [](MainWindow& w) {
         choose(w, "HRHM");
         compute(w, {{"Text1", "25"}, {"Text2", "3000"}, {"Text3", "100"}});
         return &w;
     }},
    {"form1_mode8_vessel_volume.png",
     [](MainWindow& w) {
         choose(w, "RJJS");
         compute(w, {{"Text1", "1000"}, {"Text2", "2000"}});
         return &w;
     }},
    {"form2_total_weight.png",
     [](MainWindow& w) {
         choose(w, "mwz");
         QWidget* sheet = nullptr;
         // Without a parent the sheet is out of reach of findChild() on the main window, so it is
         // looked for among the application's top-level widgets. Hidden ones of the same name are
         // passed over.
         for (QWidget* window : QApplication::topLevelWidgets()) {
             if (window->objectName() == QLatin1String("FORM2") && window->isVisible()) {
                 sheet = window;
             }
         }
         // The sheet has no parent; it goes with this shot's main window.
         QObject::connect(&w, &QObject::destroyed,
                          [owned = QPointer<QWidget>(sheet)] { delete owned.data(); });
         const char* const weights[] = {"49.37", "49.37", "120.5", "12.8", "-3.5", "1 000"};
         // Cells are numbered from 1: "49.37" goes into Text1 and so on up to "1 000" in Text6.
         for (int cell = 1; const char* weight : weights) {
             sheet->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(cell++))
                 ->setText(QString::fromUtf8(weight));
         }
         // Sought below the sheet, since the main window has a Command1 of its own, the one
         // compute() presses.
         sheet->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
         return sheet;
     }},
    {"record_window.png",
     [](MainWindow& w) {
         choose(w, "mwy");
         compute(w, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
         // Changes the first field alone; the other two are left as they stand after the
         // calculation before.
         compute(w, {{"Text1", "273"}});
         choose(w, "myj");
         compute(w, {{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "108"}, {"Text7", "300"}});
         // At a time of their own, so that the picture is the same whenever it is made.
         std::vector<core::RecordEntry> entries = w.record()->entries();
         // `entries` is a copy, so it outlives the clearing and can be entered again in the same
         // order.
         w.record()->clear();
         // The first entry gets 10:31, the second 10:32. The minute is not padded or carried over,
         // so the times stay well formed for up to 29 entries.
         for (int minute = 31; core::RecordEntry& entry : entries) {
             entry.time = "10:" + std::to_string(minute++);
             entry.dateTime = "2027-01-04 " + entry.time + ":00";
             w.record()->enter(std::move(entry));
         }
         choose(w, "jsjl");
         return static_cast<QWidget*>(w.recordWindow());
     }},
    {"frmabout.png",
     [](MainWindow& w) {
         choose(w, "ZC");
         QWidget* box = nullptr;
         for (QWidget* window : QApplication::topLevelWidgets()) {
             if (window->objectName() == QLatin1String("frmAbout") && window->isVisible()) {
                 box = window;
             }
         }
         // With the box as receiver, Qt drops the connection if the box is destroyed before the
         // main window.
         QObject::connect(&w, &QObject::destroyed, box, &QWidget::close);
         return box;
     }},
};

}  // namespace

// Returns 0 when every picture was written, 1 when the directory or a picture could not be, and 2
// on wrong usage. One failed picture does not stop the rest.
int main(int argc, char* argv[]) {
    // QApplication picks its platform plugin while it is constructed, so this has to come first. A
    // platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    toolkit::choosePlatformOptions(argc, argv);
    QApplication app(argc, argv);
    // Counted only after QApplication has taken the options it knows, such as -platform, out of
    // argc and argv.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: pvcalc_screenshots OUTPUT_DIRECTORY [SUFFIX]\n");
        return 2;
    }
    const QString suffix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    toolkit::installFontSubstitutions();
    toolkit::installApplicationStyle();
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // Creates the directory itself with any missing parents, and also succeeds if it is already
    // there.
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const Shot& shot : kShots) {
        // Destroyed at the end of each pass, which sets off the handlers that delete the sheet or
        // close the about box before the next shot begins.
        MainWindow form1;
        form1.show();
        QWidget* window = shot.prepare(form1);
        window->show();
        // Lets pending layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        QString file = QString::fromLatin1(shot.file);
        file.insert(file.lastIndexOf(QLatin1Char('.')), suffix);
        const QString path = output.filePath(file);
        // The grabbed pixmap follows the device pixel ratio, so at a scale factor of 2 the picture
        // has twice the pixels each way.
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
