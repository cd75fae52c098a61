#pragma once

#include "engine/Owner.h"
#include "engine/Texture.h"

#include <functional>
#include <map>
#include <span>
#include <string_view>

namespace quimbo {

/// The textures of bundle folders, by name. A folder holds atlases (NAME.xml with NAME.png), which stay
/// in memory, and large pictures (NAME.png alone), which take memory only while something shows them.
class AssetManager {
public:
    /// Loads the folders and calls back a little later, unless the owner has gone by then.
    void load(const std::vector<std::string>& folders, Owner& owner, std::function<void()> onLoaded);

    /// Loads a folder at once; names that are known stay as they are. Throws BadBundle when it is missing or
    /// damaged.
    void loadNow(const std::string& folder);

    /// Looks at every picture and atlas table of a folder, without decoding or keeping any. Throws
    /// BadBundle when one is missing or damaged.
    static void check(const std::string& folder);

    void removeTextureAtlas(std::string_view atlas);

    /// An empty texture when there is no such name.
    Texture getTexture(std::string_view name);

    /// Every texture whose name begins with the prefix, in the order of the names.
    std::vector<Texture> getTextures(std::string_view prefix);

    /// Starts decoding those textures in the background. Hold the result until they are on show.
    std::vector<Texture> prefetch(std::span<const std::string_view> names);

private:
    struct Entry {
        Texture texture;
        std::string atlas;
        std::string largePicturePath;
        std::weak_ptr<Sheet> largePicture;
    };

    /// The pictures of an atlas, each checked to lie on its page.
    static std::vector<Texture> readAtlas(const std::string& folder, const std::string& atlas);
    void addAtlas(const std::string& folder, const std::string& atlas);
    static Texture textureOf(Entry& entry);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace quimbo
