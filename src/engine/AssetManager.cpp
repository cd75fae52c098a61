/*
 * Turns bundle folders into a map from texture name to entry. Atlas entries hold their page's
 * sheet for as long as they stay in the map, while a large picture's entry holds its region, its
 * path and a weak pointer. Each lookup goes through textureOf, which finds or reopens the sheet of
 * a large picture and hands out a copy that owns it. Both check and loading read atlases through
 * readAtlas, so a table that passes one is judged by the same rules in the other.
 */
#include "engine/AssetManager.h"

#include "engine/BundleXml.h"
#include "engine/Errors.h"
#include "engine/PngFile.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Sheet.h"
#include "engine/Trace.h"

namespace quimbo {
namespace {

// Pixels are decoded when a renderer first needs them, so loading only reads the tables. A fixed wait
// keeps runs repeatable and gives a splash or a loading animation its first frames.
constexpr double loadSeconds = 0.03;

} // namespace

void AssetManager::load(const std::vector<std::string>& folders, Owner& owner,
                        std::function<void()> onLoaded) {
    for (const std::string& folder : folders)
        loadNow(folder);
    // The folders are loaded by now, so a BadBundle reaches the caller directly and nothing gets
    // scheduled.
    delayedCall(owner, loadSeconds, std::move(onLoaded));
}

void AssetManager::loadNow(const std::string& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator files(bundlePath(folder), error);
    if (error) throw BadBundle(folder, error.message());
    for (const auto& file : files) {
        std::filesystem::path path = file.path();
        const std::string name = path.stem();
        if (path.extension() == ".xml") {
            // The table stands for the pair, and its PNG is passed over below because an XML file
            // lies beside it.
            addAtlas(folder, name);
        } else if (path.extension() == ".png" && !exists(path.replace_extension(".xml"))) {
            // The path's extension was replaced by the test above, so the file name is taken from
            // the directory entry again.
            const std::string picture = (std::filesystem::path(folder) / file.path().filename()).string();
            // Only the region is kept and the sheet pointer stays null, which is how textureOf
            // recognises a large picture.
            entries_.try_emplace(name, Entry{.texture = {nullptr, Texture::fromBundle(picture).region, name},
                                             .largePicturePath = picture});
        }
    }
}

void AssetManager::check(const std::string& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator files(bundlePath(folder), error);
    if (error) throw BadBundle(folder, error.message());
    for (const auto& file : files) {
        const std::filesystem::path name = file.path().filename();
        if (name.extension() == ".xml") readAtlas(folder, name.stem());
        if (name.extension() == ".png") readPngSize(std::filesystem::path(folder) / name);
    }
}

std::vector<Texture> AssetManager::readAtlas(const std::string& folder, const std::string& atlas) {
    const std::string table = folder + "/" + atlas + ".xml";
    const Texture page = Texture::fromBundle(folder + "/" + atlas + ".png");
    const pugi::xml_document document = readBundleXml(table, "TextureAtlas");
    std::vector<Texture> textures;
    for (const pugi::xml_node node : document.document_element().children("SubTexture")) {
        // A missing attribute reads as -1, so the bounds test below rejects it as a size.
        const auto number = [&](const char* key) { return double(node.attribute(key).as_int(-1)); };
        Texture& texture =
            textures.emplace_back(page.cut({number("x"), number("y"), number("width"), number("height")}));
        texture.name = node.attribute("name").value();
        // A region inside the page leaves the union equal to the page. On a page 100 wide, x 90
        // with width 20 stretches it to 110 and is refused.
        if (texture.width() < 1 || texture.height() < 1 || page.region.united(texture.region) != page.region)
            throw BadBundle(table, texture.name + " lies outside the atlas");
    }
    return textures;
}

void AssetManager::addAtlas(const std::string& folder, const std::string& atlas) {
    for (const Texture& texture : readAtlas(folder, atlas))
        entries_.try_emplace(texture.name, Entry{.texture = texture, .atlas = atlas});
}

void AssetManager::removeTextureAtlas(std::string_view atlas) {
    // Textures handed out earlier are copies with their own hold on the sheet, so they outlast the
    // entries.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.atlas == atlas; });
}

Texture AssetManager::getTexture(std::string_view name) {
    const auto found = entries_.find(name);
    return found == entries_.end() ? Texture{} : textureOf(found->second);
}

std::vector<Texture> AssetManager::prefetch(std::span<const std::string_view> names) {
    std::vector<Texture> textures;
    for (const std::string_view name : names)
        if (const Texture texture = getTexture(name)) textures.emplace_back(texture).sheet->prepare();
    return textures;
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) {
    std::vector<Texture> series;
    // The map is sorted, so names with a common prefix form one run. Order is by character:
    // "coin10" comes before "coin2".
    for (auto at = entries_.lower_bound(prefix); at != entries_.end() && at->first.starts_with(prefix); ++at)
        series.push_back(textureOf(at->second));
    return series;
}

Texture AssetManager::textureOf(Entry& entry) {
    // The sheet goes into this copy only; stored in the entry, it would keep the large picture in
    // memory.
    Texture texture = entry.texture;
    if (!texture.sheet) texture.sheet = entry.largePicture.lock();
    try {
        if (!texture.sheet)
            entry.largePicture = texture.sheet = Texture::fromBundle(entry.largePicturePath).sheet;
    } catch (const BadBundle& error) {
        trace(error.what()); // The start found the file sound, so this screen goes on without it.
    }
    return texture;
}

} // namespace quimbo
