#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Compressed SVG files (.svgz, as Inkscape saves them): the drawing's text in gzip form.

bool isGzipped(const QByteArray &bytes);
// The bytes unpacked, every gzip member in turn; no value, with the reason, when they do not
// unpack or would unpack to more than `limit` bytes.
std::optional<QByteArray> unpackGzip(const QByteArray &bytes, qint64 limit, QString *error);
// The bytes packed as one gzip member; no value when zlib fails (out of memory).
std::optional<QByteArray> packGzip(const QByteArray &bytes);
