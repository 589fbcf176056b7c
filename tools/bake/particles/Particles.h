#pragma once

namespace bake {

class Plan;

// Turns each table of the sources under particles/ into the property list "particle/NAME.plist". The art must
// be planned first, for the textures.
void planParticles(Plan& plan);

} // namespace bake
