/*
 * Random texts for a field to read, from well-formed numbers to broken bytes. One draw picks the
 * kind, a helper for that kind builds the text from further draws, and the pair is returned. The
 * typable variant redraws and filters such inputs until one can be entered by keys. All helpers
 * advance the one generator passed by reference, so an added or dropped draw changes what a seed
 * yields from there on.
 */
#include "bad_inputs.h"

#include <QByteArray>
#include <QList>

namespace {

// The alphabet must hold at least one character, as its length becomes the divisor in below(). A
// count of 0 gives an empty text.
QString digits(Randomness& random, int count, const char* alphabet = "0123456789") {
    const int size = static_cast<int>(qstrlen(alphabet));
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1Char(alphabet[random.below(size)]);
    }
    return text;
}

QString sign(Randomness& random) {
    static const char* const signs[] = {"", "", "-", "+", "- ", " "};
    return QString::fromLatin1(random.pick(signs));
}

QString plainNumber(Randomness& random) {
    // 1 to 18 digits, leading zeros included.
    QString text = sign(random) + digits(random, 1 + random.below(18));
    if (random.percent(50)) {
        // The fraction has 0 to 11 digits, so a number may end in its point, as "12." does.
        text += QLatin1Char('.') + digits(random, random.below(12));
    }
    return text;
}

// Maps digit by digit: 7 becomes U+FF10 + 7 = U+FF17. A plus sign has no branch and stays ASCII,
// so "+1.5" comes out in mixed widths.
QString toFullWidth(const QString& text) {
    QString wide;
    for (QChar c : text) {
        if (c.isDigit()) {
            wide += QChar(0xFF10 + c.digitValue());
        } else if (c == QLatin1Char('.')) {
            wide += QChar(0xFF0E);
        } else if (c == QLatin1Char('-')) {
            wide += QChar(0xFF0D);
        } else if (c == QLatin1Char(' ')) {
            wide += QChar(0x3000);
        } else {
            wide += c;
        }
    }
    return wide;
}

QString letters(Randomness& random) {
    static const char* const words[] = {"abc",  "mm",       "kg",  "E",   "e",   "D",
                                        "H",    "O",        "x",   "NaN", "inf", "Infinity",
                                        "-inf", "nan(0x1)", "ZZZ", "δ"};
    // UTF-8, not Latin-1 as in most helpers here, because of the δ.
    QString word = QString::fromUtf8(random.pick(words));
    switch (random.below(3)) {
        case 0:
            return word;
        case 1:
            // May leave an exponent mark without digits: "12.5" and "E" give "12.5E".
            return plainNumber(random) + word;
        default:
            return word + plainNumber(random);
    }
}

QString blanks(Randomness& random) {
    static const char* const texts[] = {" ",    "   ",  " 1 2.5", "1 000", "- 7",  "\t12\t",
                                        "1\n2", " . 5", "+ 7 ",   "\r\n",  "1\r2", " \t \n "};
    return QString::fromLatin1(random.pick(texts));
}

QString hexOrOctal(Randomness& random) {
    static const char* const marks[] = {"&H", "&h", "&O", "&o"};
    const QString mark = QString::fromLatin1(random.pick(marks));
    const bool hex = mark.endsWith(QLatin1Char('H'), Qt::CaseInsensitive);
    // 0 to 13 digits, so the mark can stand alone.
    QString text =
        mark + digits(random, random.below(14), hex ? "0123456789abcdefABCDEF" : "01234567");
    if (random.percent(30)) {
        // G is a digit in neither base; 8 is one in hexadecimal but not in octal, where the text
        // goes wrong a character earlier.
        text += QString::fromLatin1(random.percent(50) ? "G9" : "8.5");
    }
    return sign(random) + text;
}

QString exponent(Randomness& random) {
    static const char* const marks[] = {"e", "E", "d", "D"};
    static const char* const signs[] = {"", "+", "-"};
    // 0 to 4 exponent digits: the text may break off after the mark or its sign, or reach 9999,
    // far outside a double's range.
    return plainNumber(random) + QString::fromLatin1(random.pick(marks)) +
           QString::fromLatin1(random.pick(signs)) + digits(random, random.below(5));
}

QString hugeOrTiny(Randomness& random) {
    // Values on both sides of a double's limits: the largest finite one and 1.8e308 just above it,
    // the smallest normal and the smallest subnormal.
    static const char* const edges[] = {"1e308",    "1.7976931348623157e308",
                                        "1.8e308",  "-1e309",
                                        "4.9e-324", "2.2250738585072014e-308",
                                        "1e-400",   "1e400",
                                        "-1e400",   "1e+99999",
                                        "1e-99999"};
    switch (random.below(3)) {
        case 0:
            return QString::fromLatin1(random.pick(edges));
        case 1:
            // 300 to 399 zeros straddle the upper limit: 1 with 308 zeros still fits a double,
            // with 309 it overflows.
            return sign(random) + QLatin1Char('1') +
                   QString(300 + random.below(100), QLatin1Char('0'));
        default:
            // The same at the lower end: after 323 zeros the 7 means 7e-324, which rounds to the
            // smallest subnormal; one zero more and it rounds to 0.
            return QStringLiteral("0.") + QString(300 + random.below(100), QLatin1Char('0')) +
                   QLatin1Char('7');
    }
}

// Now and then beyond the 32 767 characters at which a Qt line edit stops by default.
QString longText(Randomness& random) {
    const int length = random.percent(10) ? 100000 : 10000;
    switch (random.below(4)) {
        case 0:
            return digits(random, length);
        case 1:
            return QString(length, QLatin1Char('9'));
        case 2:
            // One character from U+4E00 to U+9DFF, repeated. Each is a single UTF-16 unit, so the
            // text has exactly the wanted length.
            return QString(length, QChar(0x4E00 + random.below(0x5000)));
        default: {
            QString text = plainNumber(random);
            while (text.size() < length) {
                text += QStringLiteral(" 1e");
            }
            // The loop adds three characters at a time and can overshoot by two.
            return text.left(length);
        }
    }
}

QString invalidUtf8(Randomness& random) {
    QByteArray bytes;
    const int length = 1 + random.below(12);
    for (int i = 0; i < length; ++i) {
        bytes += random.percent(40) ? static_cast<char>('0' + random.below(10))
                                    : static_cast<char>(0x80 + random.below(0x80));
    }
    // Random bytes may happen to be valid, hence these: impossible bytes, a wrong or absent
    // continuation byte, a surrogate, a code point past U+10FFFF and an overlong form.
    static const char* const broken[] = {"\xff\xfe",     "\xc3\x28",         "\xe2\x82",
                                         "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf"};
    // The + 1 lets the sequence also land at the very end.
    bytes.insert(random.below(static_cast<int>(bytes.size()) + 1), random.pick(broken));
    // Decoding puts U+FFFD where bytes make no sense, so the field meets replacement characters,
    // not raw bytes.
    return QString::fromUtf8(bytes);
}

QString otherUnicode(Randomness& random) {
    static const char16_t* const texts[] = {
        u"二一九", u"😀",   u"1😀2",   u"1\u03012", u"\u202E12", u"\uFEFF7",
        u",5",     u"1,5", u"1.2.3", u".",        u"-",        u"+",
        u"",       u"&",   u"&H-1",  u"\u00A012", u"١٢٣",      u"\u2212\u0037"};
    const QString text = QString::fromUtf16(random.pick(texts));
    // The null character is added after the conversion, which would stop at it.
    return random.percent(5) ? QString(QChar(0)) + text : text;
}

}  // namespace

BadInput makeBadInput(Randomness& random) {
    // Count is the exclusive bound, so a new kind must stand before it in the enum to be drawn.
    const auto kind = static_cast<InputKind>(random.below(static_cast<int>(InputKind::Count)));
    switch (kind) {
        case InputKind::Digits:
            return {kind, plainNumber(random)};
        case InputKind::FullWidth:
            return {kind, toFullWidth(plainNumber(random))};
        case InputKind::Letters:
            return {kind, letters(random)};
        case InputKind::Blanks:
            return {kind, blanks(random)};
        case InputKind::HexOctal:
            return {kind, hexOrOctal(random)};
        case InputKind::Exponent:
            return {kind, exponent(random)};
        case InputKind::HugeOrTiny:
            return {kind, hugeOrTiny(random)};
        case InputKind::Long:
            return {kind, longText(random)};
        case InputKind::InvalidUtf8:
            return {kind, invalidUtf8(random)};
        case InputKind::OtherUnicode:
        case InputKind::Count:
            break;
    }
    return {InputKind::OtherUnicode, otherUnicode(random)};
}

// Needs a limit of at least 1, or the loop never ends. With the default of 24 no Long text gets
// through, as those have 10 000 printable characters or more.
BadInput makeTypableInput(Randomness& random, int limit) {
    for (;;) {
        BadInput input = makeBadInput(random);
        // A key delivers only printable text, and formatting marks such as RLM.
        QString typable;
        // Whole code points, because the two surrogates of an emoji would each fail the printable
        // test.
        const QList<uint> codePoints = input.text.toUcs4();
        for (char32_t c : codePoints) {
            if (QChar::isPrint(c) || QChar::category(c) == QChar::Other_Format) {
                typable += QString::fromUcs4(&c, 1);
            }
        }
        // size() counts UTF-16 units, so an emoji takes two of the limit.
        if (!typable.isEmpty() && typable.size() <= limit) {
            // The kind stays that of the unfiltered text: "\t12\t" becomes "12" but is still
            // reported as Blanks.
            input.text = typable;
            return input;
        }
    }
}

const char* inputKindName(InputKind kind) {
    // Indexed by the enum's value, so the order must follow InputKind. Count has no entry and must
    // not be passed.
    static const char* const names[] = {
        "digits",        "full-width",   "letters",      "blanks",
        "&H/&O",         "exponent",     "huge or tiny", "10 000 or 100 000 characters",
        "invalid UTF-8", "other Unicode"};
    return names[static_cast<int>(kind)];
}
