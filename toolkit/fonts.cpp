#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace toolkit {

QStringList standInFaces(const char* family, FacePlatform platform) {
    const bool songTi = std::strcmp(family, kSongTi) == 0;
    if (!songTi && std::strcmp(family, kLiShu) != 0) return {};
    if (platform == FacePlatform::Windows) {
        // The English names, which Windows knows in every display language. LiSu is missing
        // from many installations: KaiTi is the nearest brush style, SimSun is always there.
        if (songTi) return {"SimSun"};
        return {"LiSu", "KaiTi", "SimSun"};
    }
    // UMing's line height is closest to SimSun's; Noto Serif CJK's taller lines clip in
    // 25-pixel labels, so it only stands in when UMing is missing. Left unmapped, fontconfig
    // draws both names in a Kai face with Latin letters from DejaVu.
    if (songTi) return {"AR PL UMing CN", "Noto Serif CJK SC", "Noto Serif CJK"};
    // Debian packages no clerical-script face; Kai is the nearest brush style.
    return {"AR PL UKai CN", "AR PL UKai TW", "Noto Serif CJK SC"};
}

QStringList printedFaces(FacePlatform platform) {
    // Under Wine, which has no SimSun, the AR PL faces of the Linux side are found.
    if (platform == FacePlatform::Windows) return {"SimSun", "AR PL UMing CN", "AR PL UKai CN"};
    return {"AR PL UMing CN", "AR PL UKai CN", "AR PL UMing TW"};
}

void installFontSubstitutions() {
    // The menu bar's font, and the CJK face it falls back on, unhinted like the windows' fonts.
    QFont application = QGuiApplication::font();
    application.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(application);
    for (const char* family : {kSongTi, kLiShu}) {
        if (!QFontDatabase::hasFamily(QString::fromUtf8(family))) {
            QFont::insertSubstitutions(QString::fromUtf8(family),
                                       standInFaces(family, kThisPlatform));
        }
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

QFont fixedTextFont(const char* family, double points, bool bold, bool italic) {
    QFont font = windowFont(family, points, bold, italic);
    // The face drawn is the first installed of the name and its stand-ins. Asking for a family's
    // writing systems reads Qt's own list, where asking whether it exists would run the font
    // system's substitution rules.
    QStringList faces = standInFaces(family, kThisPlatform);
    faces.prepend(QString::fromUtf8(family));
    for (const QString& face : faces) {
        const auto systems = QFontDatabase::writingSystems(face);
        if (!systems.isEmpty()) {
            if (systems.contains(QFontDatabase::SimplifiedChinese)) {
                font.setStyleStrategy(QFont::NoFontMerging);
            }
            break;
        }
    }
    return font;
}

std::optional<QFont> distinctLatinFace(const QFont& font) {
    if (kThisPlatform == FacePlatform::Windows) {
        return std::nullopt;
    }
    // fonts-dejavu-core, on every Debian desktop.
    QFont latin = font;
    latin.setFamily(QStringLiteral("DejaVu Serif"));
    return latin;
}

}  // namespace toolkit
