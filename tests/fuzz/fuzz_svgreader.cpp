// libFuzzer target for the SVG reader of the embedded drawing host: the bytes are read as
// an SVG file; a document read from them is written back as the host saves it, and that
// text must read again into as many layers. Then the layers change as the commands change
// them (shapes drawn and taken away, layers locked, hidden and added; which of these, the
// last byte of the input says), and what the host would save and print must still be
// well-formed XML whenever the input was. The run aborts when the reader or the writer
// crashes or fails a sanitizer, when the saved file no longer reads, and when a written
// text is no XML.
#include "host/model/hostdocument.h"
#include "host/svg/readback.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkWellFormed(const QString &text, const char *what)
{
    const QString error = xmlWellFormednessError(text.toUtf8());
    if (!error.isEmpty()) {
        std::fprintf(
            stderr, "the %s text is no XML: %s\n%s\n", what, qPrintable(error), qPrintable(text));
        std::abort();
    }
}

// Changes the layers as marks, cut layer and print do; `choice` picks which changes.
void changeLayers(HostDocument &document, unsigned choice)
{
    const std::shared_ptr<HostPage> page = document.activePage();
    QPainterPath square;
    square.addRect(0.5, 0.5, 0.25, 0.25);
    for (const std::shared_ptr<HostLayer> &layer : page->layers()) {
        if ((choice & 1) && !layer->shapes().isEmpty())
            layer->removeShape(layer->shapes().first());
        if (choice & 2)
            layer->addShape(square);
        if (choice & 4)
            layer->setEditable(!layer->isEditable());
        if (choice & 8)
            layer->setVisible(!layer->isVisible());
        if (choice & 16)
            layer->setPrintable(!layer->isPrintable());
    }
    if (choice & 32) {
        const std::shared_ptr<HostLayer> added = page->createLayer(QStringLiteral("辅助层"));
        added->addShape(square);
        added->setEditable(false);
        added->setVisible(!(choice & 64));
    }
}

} // namespace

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
    // Qt's reader lets a prefix declared twice through; the writer mends that on layers only.
    if (!xmlWellFormednessError(bytes).isEmpty())
        return 0;
    checkWellFormed(saved, "saved");
    changeLayers(*read->document, size > 0 ? data[size - 1] : 0);
    checkWellFormed(SvgWriter::write(*read->document, read->source), "changed and saved");
    checkWellFormed(SvgWriter::writeForPrint(*read->document, read->source), "printed");
    return 0;
}
