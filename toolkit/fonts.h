#pragma once
// The windows name their faces "宋体" and "隶书", as they would on a Chinese Windows desktop.

#include <QFont>
#include <QStringList>
#include <optional>

namespace toolkit {

inline constexpr char kSongTi[] = "宋体";
inline constexpr char kLiShu[] = "隶书";

enum class FacePlatform { Windows, Linux };
#ifdef Q_OS_WIN
inline constexpr FacePlatform kThisPlatform = FacePlatform::Windows;
#else
inline constexpr FacePlatform kThisPlatform = FacePlatform::Linux;
#endif

// The installed faces that stand in for kSongTi or kLiShu, best first: the real faces of a
// Chinese Windows there, the nearest faces Debian packages on Linux. Empty for other names.
QStringList standInFaces(const char* family, FacePlatform platform);

// The faces a printed page (a calculation sheet, its PDF) is set in, best first. Qt 6.4's PDF
// writer maps Noto CJK's glyphs back to text through their first code point, which gives Kangxi
// radicals for 工 示 日 and loses digits, so the text a reader copies from the PDF would not be
// the text printed; the AR PL faces and SimSun map back to what was drawn.
QStringList printedFaces(FacePlatform platform);

// Maps the two names onto the nearest installed faces where the real ones are missing, and
// turns hinting off for the application's font. Call once, right after the application object
// is made.
void installFontSubstitutions();

// A font of the given point size, set in pixels (pt × 4 / 3) so that it keeps with the
// pixel geometry whatever font DPI the desktop reports.
QFont windowFont(const char* family, double points, bool bold = false, bool italic = false);

// windowFont() for a fixed text of common Chinese characters, which kSongTi, kLiShu and each of
// their stand-ins hold whole. Where one of them is installed the text is drawn from that face
// alone: a font that may fall back asks the font system to rank every installed face for it,
// once per script, although no character needs another face. Elsewhere it falls back as usual.
QFont fixedTextFont(const char* family, double points, bool bold = false, bool italic = false);

// The face for the Latin letters and digits of texts that mix them (the captions l1, l2, l3),
// of the font's size and style: the Linux substitute for 宋体 draws "l2" as "12". Empty where
// the font's own face tells l from 1, as the real 宋体 on Windows does.
std::optional<QFont> distinctLatinFace(const QFont& font);

}  // namespace toolkit
