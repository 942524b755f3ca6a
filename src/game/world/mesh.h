#pragma once
// Mesh: one low-poly model of the street as plain arrays, ready for a 3D view to upload.
//
// Positions and normals are xyz triples, colours rgba quadruples (the models carry their colours
// per vertex, so a whole prop is one draw with one plain material), triangles are index triples
// wound counter-clockwise seen from outside. World units, y up, a prop's bottom centre at the
// origin. No Qt types: the 3D view copies the arrays into its own geometry.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A point or direction of a mesh, in floats as a 3D view uploads them (the street's own
// positions, Vec3 of the scene, are doubles).
using Vec3f = std::array<float, 3>;

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

// Axis-aligned bounds; empty until a point is added.
struct Aabb {
    Vec3f min{0, 0, 0};
    Vec3f max{0, 0, 0};
    bool empty = true;

    void add(const Vec3f& p);
    void add(const Aabb& o);
    float extent(int axis) const;  // 0 x (width), 1 y (height), 2 z (depth); 0 when empty
    Vec3f centre() const;
};

struct Mesh {
    std::vector<float> positions;  // xyz per vertex
    std::vector<float> normals;    // xyz per vertex, unit length
    std::vector<float> colors;     // rgba per vertex, 0 .. 1
    std::vector<uint32_t> indices;  // three per triangle
    Aabb bounds;                    // of the positions, kept by MeshBuilder
    std::vector<uint32_t> solids;   // where each solid it was built from begins in indices, kept by MeshBuilder

    std::size_t vertex_count() const { return positions.size() / 3; }
    std::size_t triangle_count() const { return indices.size() / 3; }
    Vec3f position(std::size_t i) const { return {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]}; }
    Vec3f normal(std::size_t i) const { return {normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]}; }
    Rgba color(std::size_t i) const { return {colors[4 * i], colors[4 * i + 1], colors[4 * i + 2], colors[4 * i + 3]}; }
};
