#pragma once
// StreetKit: the street's bigger pieces, composed from simple solids like the props.
//
// The motorbike parked in the alley, a vendor's cart and tent in the stall's own colour, the
// carousel (its base, and the top that turns, apart), the player's cart at tier 1 and the shop
// front of tiers 3 to 5. Each is one mesh with vertex colours, bottom centre on the origin,
// facing +z; the caller places and turns it. Glowing bulbs are left to the caller (the view
// gives them a glowing material); the carousel's top says where its bulbs go.

#include <vector>

#include "game/world/mesh.h"

namespace StreetKit {

// A red scooter with a black seat, grey handlebars and two wheels, 1.4 long along x.
Mesh motorbike();
// A push cart 1.9 wide, 0.8 deep, its body 0.7 high, wheels on the +z side, a pole and a cone
// umbrella of radius 1.2 in a lighter shade of the colour.
Mesh vendor_cart(const Rgba& color);
// Four poles 2.5 high at (±1.05, ±0.5) under a roof of six stripes, colour and white in turn.
Mesh tent(const Rgba& color);
// The carousel's base (radius 1.5) with its pole, and its top: a cone roof of radius 1.75 and
// six horses on golden poles at radius 1.1, turning about the y axis.
Mesh carousel_base();
Mesh carousel_top();
std::vector<Vec3f> carousel_bulbs();  // sixteen, at radius 1.7 under the roof's edge, in the top's frame
// The tier-1 counter cart: 2.2 wide, 0.72 high, 0.85 deep, with its glass case, posts and roof.
Mesh stall_cart();
// The shop of tiers 3 to 5: side walls, top beam and counter in the tier's colours (any other
// tier as tier 3), centred on its counter's middle; the counter's front faces +z.
Mesh shop(int tier);

}  // namespace StreetKit
