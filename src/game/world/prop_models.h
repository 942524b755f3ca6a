#pragma once
// PropModels: how each prop of the street is built, at real size, bottom centre on the origin,
// the front facing +z (toward the street).
//
// Each builder composes a few simple solids with MeshBuilder and colours them; ModelLibrary
// calls them by role and sets the result exactly to the street's size. Everything is drawn from
// life in Jakarta's alleys: two-storey shop-houses with rolling shutters, kampung houses with
// tiled roofs, blue water drums, a wajan with two ear handles. Segment counts stay low (six to
// twelve around) so that a whole street stays within a software renderer's reach.

#include <string>

#include "game/world/mesh.h"

namespace PropModels {

// One of the eight house fronts, "a" to "h"; any other letter builds "a".
Mesh house(char letter);
// Any other role of the library; an empty mesh for a name it does not build.
Mesh prop(const std::string& role);

}  // namespace PropModels
