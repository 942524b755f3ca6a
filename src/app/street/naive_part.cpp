/*
 * Holds one piece of the street as an object of its own, either a solid cut out of a larger mesh
 * or a bulb without geometry. Later changes go through place and set_colour, which signal only
 * when a value differs.
 */
#include "naive_part.h"

#include <unordered_map>

NaivePart::NaivePart(const Mesh& mesh, std::size_t first, std::size_t end, Kind kind)
    : _geometry(std::make_unique<MeshGeometry>()), _kind(kind) {
    // the solid's own vertices, renumbered from 0
    Mesh own;
    std::unordered_map<uint32_t, uint32_t> renumbered;
    for (std::size_t k = first; k < end && k < mesh.indices.size(); ++k) {
        const uint32_t v = mesh.indices[k];
        // The next free number is the count of vertices copied so far, so indices 7, 9, 7, 12
        // become 0, 1, 0, 2 and a shared vertex is copied once.
        auto [it, fresh] = renumbered.try_emplace(v, uint32_t(own.vertex_count()));
        if (fresh) {
            const Vec3f p = mesh.position(v), n = mesh.normal(v);
            own.positions.insert(own.positions.end(), p.begin(), p.end());
            own.normals.insert(own.normals.end(), n.begin(), n.end());
            own.colors.insert(own.colors.end(), mesh.colors.begin() + std::ptrdiff_t(4 * v),
                              mesh.colors.begin() + std::ptrdiff_t(4 * v + 4));
            own.bounds.add(p);
        }
        own.indices.push_back(it->second);
    }
    _geometry->set_mesh(own);
}

NaivePart::NaivePart(const QVector3D& at, float scale, const QColor& colour)
    : _position(at), _scale(scale, scale, scale), _colour(colour) {}

NaivePart::~NaivePart() = default;

void NaivePart::place(const QVector3D& at, const QQuaternion& turn, const QVector3D& scale, bool shown) {
    if (at == _position && turn == _rotation && scale == _scale && shown == _shown) return;
    // All four values are set before the one signal, so its listeners never read a half-moved
    // part.
    _shown = shown;
    _position = at;
    _rotation = turn;
    _scale = scale;
    emit moved();
}

void NaivePart::set_colour(const QColor& c) {
    if (c == _colour) return;
    _colour = c;
    emit recoloured();
}
