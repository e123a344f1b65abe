#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>

namespace toolkit {

void installFontSubstitutions() {
    // The menu bar's font, and the CJK face it falls back on, unhinted like the windows' fonts.
    QFont application = QGuiApplication::font();
    application.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(application);
    // UMing's line height is closest to SimSun's; Noto Serif CJK's taller lines clip in
    // 25-pixel labels, so it only stands in when UMing is missing. Left unmapped, fontconfig
    // draws both names in a Kai face with Latin letters from DejaVu.
    if (!QFontDatabase::hasFamily(QString::fromUtf8(kSongTi))) {
        QFont::insertSubstitutions(QString::fromUtf8(kSongTi),
                                   {"AR PL UMing CN", "Noto Serif CJK SC", "Noto Serif CJK"});
    }
    // Debian packages no clerical-script face; Kai is the nearest brush style.
    if (!QFontDatabase::hasFamily(QString::fromUtf8(kLiShu))) {
        QFont::insertSubstitutions(QString::fromUtf8(kLiShu),
                                   {"AR PL UKai CN", "AR PL UKai TW", "Noto Serif CJK SC"});
    }
    // The diagrams letter their dimensions in Noto Serif, whose δ cannot be taken for a 6;
    // where it is missing (Windows) a serif face keeps the letters upright and serif.
    if (!QFontDatabase::hasFamily(QStringLiteral("Noto Serif CJK SC"))) {
        QFont::insertSubstitutions(QStringLiteral("Noto Serif CJK SC"),
                                   {"Times New Roman", "Cambria", "DejaVu Serif"});
    }
}

QFont windowFont(const char* family, double points, bool bold, bool italic) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    font.setBold(bold);
    font.setItalic(italic);
    // FreeType's auto-hinter reads megabytes of each CJK collection before its first glyph;
    // antialiased and unhinted, the glyphs look the same at these sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace toolkit
