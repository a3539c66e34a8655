// Writes a photo sheet: PHOTOS pictures of 3000 x 2000 pixels (a gradient under noise, as
// JPEG) on an A3 page, embedded as base64 data: URIs, or with --linked as files beside the
// drawing. For measuring how opening, tracing and printing a drawing of photographs grows.
//   generate_photo_sheet [--linked] [PHOTOS] OUT.svg
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

QByteArray photo(int number)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QRandomGenerator random(quint32(number + 1));
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int noise = int(random.bounded(256u));
            line[x] = qRgb((x * 255 / kWidth + noise) % 256, (y * 255 / kHeight + noise) % 256,
                (number * 37 + noise) % 256);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 98);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool linked = arguments.removeAll(QStringLiteral("--linked")) > 0;
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fprintf(stderr, "usage: generate_photo_sheet [--linked] [PHOTOS] OUT.svg\n");
        return 2;
    }
    const int photos = arguments.size() == 2 ? arguments.first().toInt() : 20;
    QFile out(arguments.last());
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "generate_photo_sheet: cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    // Four columns of photos 70 x 46.7 mm on a 297 x 420 mm page.
    out.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
        " width=\"297mm\" height=\"420mm\" viewBox=\"0 0 297 420\">\n");
    const QDir folder = QFileInfo(out.fileName()).absoluteDir();
    for (int i = 0; i < photos; ++i) {
        const QByteArray bytes = photo(i);
        out.write(
            QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"70\" height=\"46.667\" xlink:href=\"")
                .arg(10 + (i % 4) * 72)
                .arg(10 + (i / 4) * 49)
                .toUtf8());
        if (linked) {
            const QString name = QStringLiteral("photo%1.jpg").arg(i);
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return 1;
            out.write(name.toUtf8());
        } else {
            out.write("data:image/jpeg;base64,");
            out.write(bytes.toBase64());
        }
        out.write("\"/>\n");
    }
    out.write("</svg>\n");
    return out.error() == QFile::NoError ? 0 : 1;
}
