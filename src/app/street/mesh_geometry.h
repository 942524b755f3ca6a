#pragma once
// MeshGeometry: one of our Mesh records handed to Quick 3D as custom geometry with vertex colours.
//
// The street's meshes (merged scenery, the posed figures, a single prop on the naive path) are
// plain arrays built without Qt; this item interleaves them into one vertex buffer (position,
// normal, colour) and one 32-bit index buffer, with the bounds Quick 3D culls and fits shadows
// by. A material with vertex colours turned on then draws the whole mesh in one call. Setting a
// new mesh re-uploads it; an empty mesh draws nothing.

#include <QtQuick3D/QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

#include "game/world/mesh.h"

class MeshGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the street view")
    Q_PROPERTY(int vertices READ vertices NOTIFY uploaded)

public:
    explicit MeshGeometry(QQuick3DObject* parent = nullptr);

    // Copies the mesh into the buffers and asks for a redraw.
    void set_mesh(const Mesh& mesh);
    int vertices() const { return _vertices; }

signals:
    void uploaded();

private:
    int _vertices = 0;
    QByteArray _vertex_data, _index_data;  // kept between uploads, so a per-frame refill reuses them
};
