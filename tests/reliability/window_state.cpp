/*
 * Works out what a test should expect from the texts held in the window states, and offers helpers
 * that look at live widgets. Texts go to the core functions as UTF-8 and come back as QString, so
 * the expected values follow the core's own reading and writing rules. The widget helpers go
 * together: settling first lets closed windows that await deletion go before the live ones are
 * counted.
 */
#include "window_state.h"

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <limits>

#include "core/numeric_text.h"

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

core::Snapshot Form1State::computeSnapshot() const {
    return {.tag = utf8(tag),
            .check1 = check1,
            .check2 = check2,
            .text1 = utf8(text[1]),
            .text2 = utf8(text[2]),
            .text3 = utf8(text[3]),
            .text4 = utf8(text[4]),
            .text6 = utf8(text[6]),
            .text7 = utf8(text[7]),
            .text8 = utf8(text[8]),
            .text9 = utf8(text[9])};
}

std::optional<QString> expectedSum(const SheetState& sheet) {
    double total = 0.0;
    for (int n = 1; n <= 100; ++n) {
        const std::optional<double> value = core::readField(utf8(sheet.cell[n]));
        if (!value) {
            return std::nullopt;
        }
        total += *value;
    }
    // Finite cells can overflow together: 1e308 twice gives infinity, and no later finite cell
    // brings that back, so one check after the loop is enough.
    if (!std::isfinite(total)) {
        return std::nullopt;
    }
    return QString::fromStdString(core::numberToText(total));
}

bool isWrittenNumber(const QString& text) {
    if (text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("nan"), Qt::CaseInsensitive)) {
        return false;
    }
    const std::optional<double> value = core::readField(utf8(text));
    if (!value) {
        // The largest doubles round, at 15 digits, to a text just beyond the double range.
        const double largest = std::numeric_limits<double>::max();
        return text == QString::fromStdString(core::numberToText(largest)) ||
               text == QString::fromStdString(core::numberToText(-largest));
    }
    // Reading and rewriting must give the same characters, so a number spelt another way is
    // refused.
    return std::isfinite(*value) && QString::fromStdString(core::numberToText(*value)) == text;
}

QString shortened(const QString& text) {
    // Cut before escaping, so the 40 counts original characters and no escape is split; 40
    // newlines come out as 80 characters.
    QString shown = text.left(40);
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    shown.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    shown.replace(QChar(0), QLatin1String("\\0"));
    return QLatin1Char('"') + shown +
           (text.size() > 40 ? QStringLiteral("…\" (%1 chars)").arg(text.size())
                             : QStringLiteral("\""));
}

QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents can leave deleteLater requests waiting when no event loop runs, so they are
    // sent explicitly; the last pass delivers what the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int liveWindows(const QString& objectName, QWidget** first) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName) {
            if (count++ == 0 && first) {
                *first = window;
            }
        }
    }
    // Clears the caller's pointer, so that it cannot keep a window from an earlier search.
    if (count == 0 && first) {
        *first = nullptr;
    }
    return count;
}
