#pragma once

namespace bake {

class Plan;

// Plans every .xd table from content/tables/ and content/stages/. It checks the rows against the catalogue,
// so art, particles and sounds are planned first.
void planTables(Plan& plan);

} // namespace bake
