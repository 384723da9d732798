// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures that the build renders once and the window shows as they are: raw pixels in a
// resource, so that showing them needs no image decoder. (Reading a PNG through Qt's image
// reader makes it load every image-format plugin at the window's first paint.) The bytes
// are QImage's own rows, each padded to four bytes; the writer and the reader agree on the
// size and the format, and the reader refuses bytes of any other length.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace brevanto {

// The circuit drawing is grey on white; the icon has colour and a transparent ground.
inline constexpr QImage::Format kCircuitPixelFormat = QImage::Format_Grayscale8;
inline constexpr QImage::Format kIconPixelFormat = QImage::Format_RGBA8888_Premultiplied;

// The image's pixels as the resource holds them; `image` must already be in its format.
QByteArray PrerenderedBytes(const QImage& image);

// The image that resource holds, of that size and format; a null image when the resource
// is missing or holds another number of bytes.
QImage PrerenderedImage(const QString& resource, QSize size, QImage::Format format);

}  // namespace brevanto
