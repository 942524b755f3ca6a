#pragma once
// ModelLibrary: the street's own low-poly models, one per asset role, built from code.
//
// The scenery records each prop by its role (the model's name, as "furniture/bench" or
// "city/building-type-c") with a position and a wanted size along one axis; the 3D view scales
// the mesh uniformly by size / extent along that axis, with the mesh's bottom centre at the
// origin. Every mesh here is built to real proportions and then set exactly to the size the
// street asks of it at its main place, bottom centre on the origin, so that fitting changes
// nothing there (fit() is 1) and other places scale it a little. Meshes are built on first use and
// kept. A role that is not in the library — a letter past "h", a typo, characters no model name
// has — is not found, and the caller builds the role's simple fallback shape when it has one.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/world/mesh.h"

class ModelLibrary {
public:
    // A role's size at its main place: the extent along the axis (0 width x, 1 height y,
    // 2 depth z) that the mesh is built to.
    struct RoleSize {
        std::string role;
        int axis = 1;
        float size = 1.0f;
    };
    // The simple shape the street puts up when a role's model is missing.
    struct Fallback {
        enum Shape { BOX, CYLINDER } shape = BOX;
        Vec3f size{0, 0, 0};       // a box's width, height and depth
        float top_radius = 0;     // a cylinder's radii and height
        float bottom_radius = 0;
        float height = 0;
        Rgba color;
        Rgba alt_color;           // every second one of a row (the stools), else the same colour
        Vec3f offset{0, 0, 0};     // where its bottom centre stands from the prop's position
    };

    // Names the library knows: letters, digits, "_", "-" and "/" between parts, at most 64.
    static bool valid_role(const std::string& role);
    static const std::vector<RoleSize>& roles();  // every role, in a fixed order

    bool has(const std::string& role) const;
    // The role's mesh, built on first use; an empty mesh for a role the library lacks.
    const Mesh& mesh(const std::string& role);
    Aabb bounds(const std::string& role);
    // Uniform scale that gives the mesh the wanted size along the axis; 0 for a missing role.
    float fit(const std::string& role, float size, int axis);
    // Total vertices of every role's mesh (all built).
    std::size_t total_vertices();

    // The fallback shape for a role, by its family (every house letter, the tree, the bench, the
    // table, the wok, the stock freezer, the stools, the radio); none for the other props.
    static std::optional<Fallback> fallback(const std::string& role);
    // The same as a mesh, its bottom centre at the origin (the offset is the caller's).
    static Mesh fallback_mesh(const Fallback& f, bool alternate = false);

private:
    std::unordered_map<std::string, Mesh> _meshes;
};
