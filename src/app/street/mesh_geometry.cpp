/*
 * Packs a mesh's separate arrays into one interleaved vertex buffer and one index buffer for Quick
 * 3D. The constructor fixes the layout once, and set_mesh must write its floats in that same
 * order.
 */
#include "mesh_geometry.h"

#include <QVector3D>

#include <cstring>

namespace {
constexpr int FLOATS = 3 + 3 + 4;  // position, normal, colour
constexpr int STRIDE = FLOATS * int(sizeof(float));
}  // namespace

MeshGeometry::MeshGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    // Ten floats make 40 bytes per vertex: the position at byte 0, the normal at 12, the colour at
    // 24.
    setStride(STRIDE);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, 3 * sizeof(float), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::ColorSemantic, 6 * sizeof(float), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
}

void MeshGeometry::set_mesh(const Mesh& mesh) {
    const std::size_t n = mesh.vertex_count();
    _vertex_data.resize(qsizetype(n * STRIDE));
    auto* out = reinterpret_cast<float*>(_vertex_data.data());
    // The mesh must hold three normal floats and four colour floats for each vertex, as nothing
    // here checks the lengths.
    for (std::size_t i = 0; i < n; ++i, out += FLOATS) {
        std::memcpy(out, &mesh.positions[3 * i], 3 * sizeof(float));
        std::memcpy(out + 3, &mesh.normals[3 * i], 3 * sizeof(float));
        std::memcpy(out + 6, &mesh.colors[4 * i], 4 * sizeof(float));
    }
    _index_data.resize(qsizetype(mesh.indices.size() * sizeof(uint32_t)));
    if (!mesh.indices.empty()) std::memcpy(_index_data.data(), mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
    setVertexData(_vertex_data);
    setIndexData(_index_data);
    // An empty mesh gets zero bounds, so those of the mesh before it do not linger.
    if (mesh.bounds.empty) {
        setBounds({}, {});
    } else {
        setBounds(QVector3D(mesh.bounds.min[0], mesh.bounds.min[1], mesh.bounds.min[2]),
                  QVector3D(mesh.bounds.max[0], mesh.bounds.max[1], mesh.bounds.max[2]));
    }
    _vertices = int(n);
    update();
    emit uploaded();
}
