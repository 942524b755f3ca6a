/*
 * Computes every pixel in the constructor from its angle and distance to the centre, then hands
 * the finished bytes to Quick 3D.
 */
#include "puff_texture.h"

#include <QByteArray>
#include <QSize>

#include <algorithm>
#include <cmath>

PuffTexture::PuffTexture(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
    QByteArray pixels(SIZE * SIZE * 4, '\0');
    auto* out = reinterpret_cast<unsigned char*>(pixels.data());
    // With SIZE 64 the centre is 31.5, between two pixels, so dx and dy run from exactly -1 to 1.
    const double c = (SIZE - 1) / 2.0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const double dx = (x - c) / c, dy = (y - c) / c;
            const double angle = std::atan2(dy, dx);
            // a rim that bulges a little in five places
            const double rim = 0.88 + 0.08 * std::sin(5 * angle) + 0.04 * std::sin(3 * angle + 1.3);
            // rim never exceeds 1.0, so the alpha reaches zero before the square's edge could cut
            // it.
            const double r = std::hypot(dx, dy) / rim;
            const double t = std::clamp(1.0 - r, 0.0, 1.0);
            const double a = t * t * (3 - 2 * t);  // smooth fade to the rim
            unsigned char* p = out + 4 * (y * SIZE + x);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(std::lround(255 * a));
        }
    setSize(QSize(SIZE, SIZE));
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(true);
    setTextureData(pixels);
}
