/*
 * Turns the art sources into jobs of the bake plan. planArt() first reads all the sources into one
 * Art, then lets each movie claim its sheets in the shared gallery, and at last adds a job for
 * each picture, sheet and movie. The order matters, because a movie's key depends on the keys of
 * the sheets. Work is wrapped in plan.attempt() for each source and entry, so that one failure
 * does not stop the rest. The jobs hold a shared pointer to the Art, since they need it after
 * planArt() has returned.
 */
#include "bake/art/Art.h"

#include "bake/art/Container.h"
#include "bake/core/Digest.h"
#include "bake/svg/SvgLibrary.h"

namespace bake {

namespace {

// A text stands for the group's `text` argument when the group names a template, and else for the drawing.
Sprite readPicture(const SpriteReader& reader, const Value& group, const Value& entry)
{
    // A text entry has no fields of its own and takes the group's; a table entry is laid over
    // them, so its own 'use' wins over the group's.
    const Fields fields = entry.isText() ? Fields(group) : Fields(group).with(entry);
    const Value* use = fields.find("use");
    if (!entry.isText() && !use)
        entry.fail("'use' is missing");
    Arguments text;
    if (entry.isText() && use)
        text = {{"text", entry.asText()}};
    return reader.read(entry.origin(), (use ? *use : entry).asText(), fields, {"folder"}, text);
}

void readPictures(Plan& plan, Gallery& gallery, const SpriteReader& reader, const Value& group)
{
    const std::string folder = group.text("folder", "");
    for (const Value& entry : group.asTable()) {
        // The group's table also holds settings such as 'folder' and 'use'; only keys that end
        // like a picture file are entries.
        if (!isPicturePath(entry.key()))
            continue;
        plan.attempt(entry.origin(), [&] {
            const std::string path = folder.empty() ? entry.key() : folder + "/" + entry.key();
            // On a duplicate path the first sprite stays in the gallery and the later entry is
            // reported.
            const auto [other, isNew] = gallery.pictures.emplace(path, readPicture(reader, group, entry));
            if (!isNew)
                entry.fail("'" + path + "' is already made at " + other->second.origin.toString());
        });
    }
}

void readMovies(Plan& plan, Art& art, PieceSet& pieces, const std::vector<Value>& entries,
                const std::string& sourceKey)
{
    // The merged fields of each entry, by the file it makes. Since they are already merged, 'like'
    // can follow an entry that itself used 'like'.
    std::map<std::string, Fields> earlier;
    for (const Value& entry : entries) {
        plan.attempt(entry.origin(), [&] {
            const std::string& path = entry["file"].asText();
            if (!path.ends_with(".am"))
                entry["file"].fail("the name of an animation file ends in .am");
            const Value* like = entry.find("like");
            if (like && !earlier.contains(like->asText()))
                like->fail("no earlier entry of this source makes '" + like->asText() + "'");
            // The entry goes last and so hides the fields of the one it is like. `fields` refers
            // into the map, whose elements stay in place when others are added.
            const Fields& fields = earlier[path] = (like ? earlier.at(like->asText()) : Fields()).with(entry);
            const auto [other, isNew] = art.movies.try_emplace(path, fields, pieces, sourceKey);
            if (!isNew)
                entry.fail("'" + path + "' is already made at " + other->second.info().origin.toString());
        });
    }
}

void readSource(Plan& plan, Art& art, SvgLibrary& library, const std::string& path)
{
    // The count is compared at the end, because attempt() keeps an entry's failure from ending
    // this function.
    const size_t errorsBefore = plan.failureCount();
    const Bytes text = readFile(path);
    const Value source = Value::parse(text, path);
    const SpriteReader reader(library, path);
    for (const Value& group : source.list("pictures"))
        readPictures(plan, art.gallery, reader, group);
    PieceSet pieces(reader, source.table("pieces"));
    // The movies get a digest of the source's whole text, so an edit anywhere in the source gives
    // them a different source key.
    readMovies(plan, art, pieces, source.list("am"), Digest().add(text).key());
    // After a failure, sound fields are left unread too.
    if (plan.failureCount() == errorsBefore)
        source.refuseUnknown();
}

void addPicture(Plan& plan, const std::shared_ptr<const Art>& art, const std::string& path,
                const Origin& origin, const std::string& imageKey, std::vector<Preparation> preparations)
{
    plan.attempt(origin, [&] {
        // The extension is part of the key because it chooses the encoding: one image stored as
        // .png and as .jpg needs two results.
        const std::string key = Digest::ofBaker("art").add(imageKey).add(path.substr(path.rfind('.'))).key();
        // The cache is captured by reference, so the plan must outlive the running of its jobs.
        const auto make = [art, path, &cache = plan.cache()] {
            return storePicture(path, art->gallery.image(path, cache));
        };
        plan.add({origin, containerPath(path), key, make, std::move(preparations)});
        // The picture enters the catalogue only once its job has been added.
        plan.catalogue().pictures.insert(path);
    });
}

void addJobs(Plan& plan, const std::shared_ptr<const Art>& art)
{
    for (const auto& [path, sprite] : art->gallery.pictures)
        addPicture(plan, art, path, sprite.origin, sprite.key(), {sprite.preparation(plan.cache())});
    // Filled by the loop over the sheets and read by the one over the movies, so these two cannot
    // change places.
    std::map<std::string, std::string> sheetKeys;
    for (const auto& [path, sheet] : art->gallery.sheets)
        addPicture(plan, art, path, sheet.origin(), sheetKeys[path] = sheet.key(), sheet.preparations());
    for (const auto& [path, movie] : art->movies) {
        plan.attempt(movie.info().origin, [&] {
            // `movie` is a reference into the map inside `art`; capturing `art` as well keeps it
            // valid until the job runs.
            plan.add({movie.info().origin, path, movie.key(sheetKeys),
                      [art, &movie] { return movie.build().encode(); }});
            plan.catalogue().animationFiles[path] = movie.info();
        });
    }
}

} // namespace

std::shared_ptr<const Art> planArt(Plan& plan)
{
    const auto art = std::make_shared<Art>();
    SvgLibrary library(plan);
    for (const std::string& path : listFiles(plan.sourcePath("art"), ".toml"))
        plan.attempt({path}, [&] { readSource(plan, *art, library, path); });
    // Claiming takes the gallery as changeable, so it is finished for all movies before addJobs()
    // walks the gallery. A movie whose claim fails is erased and gets no job; erase() returns the
    // next entry, which keeps the loop going.
    for (auto entry = art->movies.begin(); entry != art->movies.end();) {
        Movie& movie = entry->second;
        const bool claimed =
            plan.attempt(movie.info().origin, [&] { movie.claimSheets(art->gallery, plan.cache()); });
        entry = claimed ? std::next(entry) : art->movies.erase(entry);
    }
    addJobs(plan, art);
    return art;
}

} // namespace bake
