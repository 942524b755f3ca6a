#pragma once
// ShapeFigure: a street character built from simple shapes, in five parts that can be posed.
//
// The body (torso, head, hair or head scarf, cap, helmet, glasses, apron) is one part, each leg
// and each arm another, so a walking figure needs only five transforms: the legs swing about
// their hips, the arms about their shoulders, the body bobs. Each part's mesh is given in its
// pivot's frame (the pivot at the origin), so the view turns a part about its own origin and
// then places it at the pivot. Variety comes from the look: girth and height, skin tone,
// clothes, hair or a head scarf, a cap, a helmet, glasses, an apron. Units are world units,
// y up, the figure faces +z, its feet on y 0; at height 1 it stands BODY_HEIGHT tall.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/world/mesh.h"

class ShapeFigure {
public:
    static constexpr float BODY_HEIGHT = 1.65f;  // where a figure of height 1 keeps its extras

    struct Look {
        Rgba body;   // torso and arms
        Rgba legs;
        Rgba hair;   // the hair, or the head scarf
        Rgba skin;
        bool hijab = false;
        std::optional<Rgba> hat;     // a cap with a brim
        std::optional<Rgba> helmet;  // a rounded helmet (over the hair)
        std::optional<Rgba> apron;
        bool glasses = false;
        float height = 1.0f;  // the whole figure's scale, 0.85 .. 1.15
        float girth = 1.0f;   // torso and limbs made broader or slimmer, 0.8 .. 1.3
        Look();
    };

    enum PartId { BODY, LEFT_LEG, RIGHT_LEG, LEFT_ARM, RIGHT_ARM };
    struct Part {
        PartId id;
        Vec3f pivot;  // hip, shoulder, or the feet for the body
        Mesh mesh;   // in the pivot's frame
    };

    explicit ShapeFigure(const Look& look);

    const std::vector<Part>& parts() const { return _parts; }
    const Part& part(PartId id) const { return _parts[std::size_t(id)]; }
    // All parts in the rest pose as one mesh (for a figure that never moves, and the sheet).
    Mesh merged() const;

    // A few looks that show the range: a seller, a student in a head scarf, a rider, a child.
    static std::vector<std::pair<std::string, Look>> sample_looks();

private:
    std::vector<Part> _parts;
};
