// libFuzzer target for the SVG reader of the embedded drawing host: the bytes are read as
// an SVG file; a document read from them is written back as the host saves it, and that
// text must read again into as many layers. The run aborts when the reader or the writer
// crashes or fails a sanitizer, and when the saved file no longer reads.
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text becomes glyph outlines, which needs the GUI application's font database; no
    // display is needed for that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform never frees its screen and cursor objects: not the leaks
    // looked for here.
    __lsan_disable();
    static QGuiApplication application(*argc, *argv);
    __lsan_enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const std::optional<SvgReader::Result> read = SvgReader::read(bytes, &error);
    if (!read)
        return 0;
    const QString saved = SvgWriter::write(*read->document, read->source);
    QString again;
    const std::optional<SvgReader::Result> reread = SvgReader::read(saved.toUtf8(), &again);
    if (!reread) {
        std::fprintf(stderr, "the saved file does not read: %s\n", qPrintable(again));
        std::abort();
    }
    if (reread->document->activePage()->layers().size()
        != read->document->activePage()->layers().size()) {
        std::fprintf(stderr, "the saved file reads into another number of layers\n");
        std::abort();
    }
    return 0;
}
