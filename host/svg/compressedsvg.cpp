/*
 * Recognises, unpacks and packs gzip data held whole in memory, using zlib. Unpacking grows its
 * result piece by piece and stops once it passes the caller's limit, while packing sizes its
 * result once and deflates in a single call. Unpacking words its failures through the two message
 * helpers; packing gives no reason. Once a stream is initialised, each way out ends it first, and
 * a new return path must do the same.
 */
#include "host/svg/compressedsvg.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// Window bits for zlib's gzip wrapper instead of its own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kPiece = 64 * 1024;

QString unpackFailure(const QString &reason)
{
    return QCoreApplication::translate(
        "SvgDocumentFile", "It is a compressed SVG file that cannot be unpacked: %1.")
        .arg(reason);
}

QString tooLarge(qint64 limit)
{
    return QCoreApplication::translate("SvgDocumentFile", "It unpacks to more than %1 MB.")
        .arg(limit / (1024 * 1024));
}

} // namespace

// Looks only at the two bytes that open a gzip member, and also tells unpackGzip() whether another
// member follows. The casts matter where char is signed, since 0x8b would compare as negative.
bool isGzipped(const QByteArray &bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes.at(0)) == 0x1f
        && static_cast<unsigned char>(bytes.at(1)) == 0x8b;
}

std::optional<QByteArray> unpackGzip(const QByteArray &bytes, qint64 limit, QString *error)
{
    const auto failed = [error](const QString &reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return failed(unpackFailure(QString::fromLatin1(stream.msg ? stream.msg : "zlib")));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    QByteArray text;
    int status = Z_OK;
    while (true) {
        if (text.size() > limit) {
            inflateEnd(&stream);
            return failed(tooLarge(limit));
        }
        const int before = text.size();
        // One byte past the limit is allowed for: a text of exactly the limit still has room in
        // which to reach its end, and a byte more proves it too large. With a limit of 100000, a
        // full first piece of 65536 leaves room for 34465.
        const int room = int(std::min<qint64>(kPiece, limit + 1 - before));
        text.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(text.data() + before);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        text.resize(before + room - int(stream.avail_out));
        if (status == Z_STREAM_END) {
            // Another member may follow, as gzip allows; padding or junk after the last one is
            // passed over, as gzip passes it over.
            const QByteArray rest = QByteArray::fromRawData(
                reinterpret_cast<const char *>(stream.next_in), int(stream.avail_in));
            if (!isGzipped(rest))
                break;
            // The reset keeps the input position, so the next member's text is appended to this
            // one's and counts towards the same limit.
            if (inflateReset(&stream) != Z_OK)
                break;
            continue;
        }
        // Z_BUF_ERROR says that zlib could make no progress. With the room full, the next turn
        // supplies more; with room left, the input has run out.
        if (status != Z_OK && !(status == Z_BUF_ERROR && stream.avail_out == 0)) {
            const QString reason = status == Z_BUF_ERROR
                ? QCoreApplication::translate("SvgDocumentFile", "it ends before its data does")
                : QString::fromLatin1(stream.msg ? stream.msg : "damaged data");
            inflateEnd(&stream);
            return failed(unpackFailure(reason));
        }
    }
    inflateEnd(&stream);
    // The last call may write the byte past the limit and end the stream at once, leaving the loop
    // before its own check.
    if (text.size() > limit)
        return failed(tooLarge(limit));
    return text;
}

std::optional<QByteArray> packGzip(const QByteArray &bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
            Z_DEFAULT_STRATEGY)
        != Z_OK)
        return std::nullopt;
    // With this much room a single deflate call with Z_FINISH can complete. The bound must also
    // fit the int size of a QByteArray.
    const uLong bound = deflateBound(&stream, uLong(bytes.size()));
    if (bound > uLong(std::numeric_limits<int>::max())) {
        deflateEnd(&stream);
        return std::nullopt;
    }
    QByteArray packed(int(bound), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    packed.resize(int(written));
    return packed;
}
