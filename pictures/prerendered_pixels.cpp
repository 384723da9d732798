// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/prerendered_pixels.h"

#include <QResource>

namespace brevanto {

namespace {

qsizetype BytesPerLine(int width, QImage::Format format) {
  const qsizetype bits = qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel();
  return (bits + 31) / 32 * 4;
}

}  // namespace

QByteArray PrerenderedBytes(const QImage& image) {
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

QImage PrerenderedImage(const QString& resource, QSize size, QImage::Format format) {
  const QByteArray bytes = QResource(resource).uncompressedData();
  const qsizetype stride = BytesPerLine(size.width(), format);
  if (size.isEmpty() || bytes.size() != stride * size.height()) return {};
  // A copy of its own: the resource's bytes may lie at any address, and the image then
  // owns memory aligned for its rows.
  return QImage(reinterpret_cast<const uchar*>(bytes.constData()), size.width(), size.height(),
                stride, format)
      .copy();
}

}  // namespace brevanto
