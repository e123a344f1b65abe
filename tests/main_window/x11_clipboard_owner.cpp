// Another program that owns the X clipboard or the primary selection with several formats at
// once, as a spreadsheet does after a copy (xclip offers one). It prints "owned" once it owns
// it, answers every request for it, and ends when another program takes it over.
// Usage: x11_clipboard_owner clipboard|primary FORMAT DATA [FORMAT DATA...]; "text/plain" is the
// text, in UTF-8.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: x11_clipboard_owner clipboard|primary FORMAT DATA...\n");
        return 2;
    }
    const QClipboard::Mode mode =
        std::strcmp(argv[1], "primary") == 0 ? QClipboard::Selection : QClipboard::Clipboard;
    auto* offered = new QMimeData;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "text/plain") == 0) {
            offered->setText(QString::fromUtf8(argv[i + 1]));
        } else {
            offered->setData(QString::fromUtf8(argv[i]), QByteArray(argv[i + 1]));
        }
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(offered, mode);
    QObject::connect(clipboard, &QClipboard::changed, &app, [&](QClipboard::Mode changed) {
        const bool owns =
            mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        if (changed == mode && !owns) {
            app.quit();
        }
    });
    std::printf("owned\n");
    std::fflush(stdout);
    return app.exec();
}
