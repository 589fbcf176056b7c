#pragma once

namespace bake {

class Plan;

// Plans media/*.ogg from the scores and the effect recipes in content/sounds/, and the table that maps
// sound ids to the effects.
void planSounds(Plan& plan);

} // namespace bake
