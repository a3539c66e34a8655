// Reads an SVG file in two passes: the element tree, then the walk that turns what a
// renderer draws into shapes (host/svg/reader/).
#include "host/svg/svgreader.h"

#include "host/svg/reader/elementtree.h"
#include "host/svg/reader/readlimits.h"
#include "host/svg/reader/walker.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)
};

// Whether `text` encodes to `bytes` as UTF-8, a piece at a time: the whole text encoded at
// once would take room for three bytes a character, three times a photo sheet's file.
bool encodesBackTo(const QString &text, const QByteArray &bytes)
{
    constexpr int piece = 64 * 1024;
    int compared = 0;
    for (int begin = 0; begin < text.size();) {
        int end = std::min(text.size(), begin + piece);
        // A surrogate pair stays whole.
        if (end < text.size() && text.at(end - 1).isHighSurrogate())
            --end;
        const QByteArray encoded = text.midRef(begin, end - begin).toUtf8();
        if (encoded.size() > bytes.size() - compared
            || std::memcmp(encoded.constData(), bytes.constData() + compared, encoded.size()) != 0)
            return false;
        compared += encoded.size();
        begin = end;
    }
    return compared == bytes.size();
}

} // namespace

QString SvgReader::Result::skippedSummary() const
{
    int total = 0;
    QStringList kinds;
    for (auto it = skipped.constBegin(); it != skipped.constEnd(); ++it) {
        total += it.value();
        kinds << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    }
    QStringList parts;
    if (total > 0)
        parts << (total == 1 ? Text::tr("1 element not turned into shapes: %1")
                             : Text::tr("%1 elements not turned into shapes: %2").arg(total))
                     .arg(kinds.join(QStringLiteral(", ")));
    const int paths = readPast.value(PathCutShort);
    if (paths > 0)
        parts << (paths == 1 ? Text::tr("1 path cut short at its error")
                             : Text::tr("%1 paths cut short at their errors").arg(paths));
    const int lengths = readPast.value(LengthNotGiven);
    if (lengths > 0)
        parts << (lengths == 1
                ? Text::tr("1 length that cannot be read taken as not given")
                : Text::tr("%1 lengths that cannot be read taken as not given").arg(lengths));
    const int transforms = readPast.value(TransformNotGiven);
    if (transforms > 0)
        parts << (transforms == 1
                ? Text::tr("1 transform that cannot be read taken as none")
                : Text::tr("%1 transforms that cannot be read taken as none").arg(transforms));
    return parts.join(QStringLiteral("; "));
}

QString SvgReader::Result::refusedImagesSummary() const
{
    // A drawing of many broken links names a few; the count says how many there are.
    const int named = 3;
    if (refusedImages.isEmpty())
        return QString();
    QString summary = refusedImages.size() == 1
        ? Text::tr("1 image not printed and not cut: %1").arg(refusedImages.first())
        : Text::tr("%1 images not printed and not cut: %2")
              .arg(refusedImages.size())
              .arg(refusedImages.mid(0, named).join(QLatin1Char(' ')));
    if (refusedImages.size() > named)
        summary += QLatin1Char(' ') + Text::tr("%1 more.").arg(refusedImages.size() - named);
    return summary;
}

std::optional<SvgReader::Result> SvgReader::read(
    const QByteArray &bytes, QString *error, const QString &baseDirectory)
{
    return readSvgWithin(SvgReadLimits(), bytes, error, baseDirectory);
}

namespace {

// The decoded text of a file's bytes, whether they start with a byte order mark and the bytes
// past it (`utf8`); no value and the reason in `error` when they are empty or not UTF-8.
std::optional<QString> decodedText(
    const QByteArray &bytes, QString *error, bool *byteOrderMark, QByteArray *utf8)
{
    static const QByteArray mark("\xEF\xBB\xBF");
    *byteOrderMark = bytes.startsWith(mark);
    *utf8 = *byteOrderMark ? bytes.mid(mark.size()) : bytes;
    const QByteArray &body = *utf8;
    if (body.trimmed().isEmpty()) {
        if (error)
            *error = Text::tr("It is empty.");
        return std::nullopt;
    }
    QString text = QString::fromUtf8(body);
    // Only text that decodes and encodes back to the same bytes can be written back with
    // the untouched parts exactly as they were.
    if (!encodesBackTo(text, body)) {
        if (error)
            *error
                = Text::tr("It is not UTF-8 text; save it as UTF-8 (plain SVG) and open it again.");
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<SvgReader::Result> readSvgWithin(const SvgReadLimits &limits, const QByteArray &bytes,
    QString *error, const QString &baseDirectory)
{
    using Result = SvgReader::Result;
    bool byteOrderMark = false;
    QByteArray utf8;
    const std::optional<QString> text = decodedText(bytes, error, &byteOrderMark, &utf8);
    if (!text)
        return std::nullopt;
    svgreader::Walker parser(*text, utf8, baseDirectory, limits);
    std::optional<Result> result = parser.run(error);
    if (result)
        result->source.byteOrderMark = byteOrderMark;
    return result;
}

std::optional<SvgReader::Markup> SvgReader::readMarkup(const QByteArray &bytes, QString *error)
{
    bool byteOrderMark = false;
    QByteArray utf8;
    const std::optional<QString> text = decodedText(bytes, error, &byteOrderMark, &utf8);
    if (!text)
        return std::nullopt;
    Markup markup;
    svgreader::ElementTree tree(*text, utf8);
    QString reason;
    if (!tree.build(SvgReadLimits().nesting, &reason, &markup.asciiMarkup, false)) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    markup.repeatedPrefixLine = tree.repeatedPrefixLine();
    markup.repeatedPrefix = tree.repeatedPrefix();
    return markup;
}
