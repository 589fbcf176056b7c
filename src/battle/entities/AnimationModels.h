#pragma once

#include "engine/core/Object.h"
#include "gamedata/records/AnimationSource.h"

#include <string>
#include <unordered_map>

// One animation player for each key text, of which entities take copies, so that those made by the hundred
// in a fight build no paths and look up no files. Each kind of entity has models of its own, which keep
// their textures until they are purged.
template <class Entity, class Player>
class AnimationModels {
public:
    // Null when the animation cannot be loaded.
    static Player* copyFor(const AnimationSource& source)
    {
        engine::Ref<Player>& model = models()[source.keyText];
        if (!model)
            model = Player::create(source.animFile, source.imageFiles);
        return Player::create(model);
    }
    static void purge() { models().clear(); }

private:
    // Never destroyed: by then the textures would have no renderer to go back to.
    static auto& models()
    {
        static auto* byKeyText = new std::unordered_map<std::string, engine::Ref<Player>>;
        return *byKeyText;
    }
};
