#pragma once
// PuffTexture: the soft round puff the steam and the smoke are made of, drawn in code.
//
// A small square RGBA picture: white (the particles tint it), opaque in the middle and fading
// to nothing at the rim along a smooth curve, with a little lumpiness so a cloud of them does not
// look like a pile of discs. Made once at construction; nothing is loaded from a file.

#include <QtQuick3D/QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>

class PuffTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int SIZE = 64;
    explicit PuffTexture(QQuick3DObject* parent = nullptr);
};
