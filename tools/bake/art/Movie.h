#pragma once

#include "bake/art/Animation.h"
#include "bake/art/Sheet.h"

namespace bake {

// The pictures of all art sources, by the path that the game asks for.
struct Gallery {
    std::map<std::string, Sprite> pictures;
    std::map<std::string, Sheet> sheets;

    Image image(const std::string& path, const Cache& cache) const;
};

// One [[am]] entry: the animations of one .am file and the pictures that they are drawn from.
class Movie {
public:
    // `fields` holds the entries that it is `like`, then its own. `sourceKey` is the digest of the source
    // file.
    Movie(const Fields& fields, PieceSet& pieces, std::string sourceKey);

    // Finds each piece its place in the gallery, adding sheets; all pictures must be there already.
    void claimSheets(Gallery& gallery, const Cache& cache);

    const AnimationFileInfo& info() const { return m_info; }
    // These need every movie to have claimed its sheets. `sheetKeys` holds Sheet::key() by path.
    std::string key(const std::map<std::string, std::string>& sheetKeys) const;
    AmFile build() const;
    // The picture that an animation's pieces in that slot come from.
    const std::string& pictureOf(int animationId, int slot) const;

private:
    struct Home {
        int slot = 0;
        std::string picture;
        const Sheet* sheet = nullptr; // null for a cut
        Cell cut;
    };

    void readAnimations(const Fields& fields, const Layer::PieceFinder& findPieces);
    Home findHome(const Piece& piece, Gallery& gallery) const;
    AmFile::Frame buildFrame(const Animation& animation, int tick, AmFile& file) const;

    std::string m_sourceKey;
    AnimationFileInfo m_info;
    std::vector<std::vector<std::string>> m_slots; // for each image file, the pictures that may stand there
    std::map<int, Animation> m_animations;         // by id
    std::vector<const Piece*> m_pieces;            // in order of use; the layers own them
    std::map<const Piece*, Home> m_homes;
};

} // namespace bake
