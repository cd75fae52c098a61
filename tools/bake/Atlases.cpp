/*
 * Turns rendered pictures into atlas pages, each an image with an XML list of its regions, and
 * publishes pictures without an atlas as they are. Pictures are grouped by atlas, packed into
 * pages, and the pages are then made in parallel. The groups hold pointers to the caller's
 * pictures, which must be rendered already and stay in place until the work is done.
 */
#include "bake/Atlases.h"

#include "bake/Packing.h"
#include "bake/Parallel.h"

#include <pugixml.hpp>

#include <sstream>

namespace quimbo::bake {
namespace {

using Members = std::vector<const Picture*>;

std::string describe(const Page& page, const Members& members, const fs::path& image) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    // The file name alone is enough, as the image lies beside the XML.
    atlas.append_attribute("imagePath") = image.filename().c_str();
    for (const Placement& place : page.placements) {
        const Picture& picture = *members[place.picture];
        pugi::xml_node region = atlas.append_child("SubTexture");
        region.append_attribute("name") = picture.name.c_str();
        // Points to the picture itself; the extruded border lies outside the region.
        region.append_attribute("x") = place.x;
        region.append_attribute("y") = place.y;
        region.append_attribute("width") = picture.size.width;
        region.append_attribute("height") = picture.size.height;
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void bundlePage(const Page& page, const Members& members, const std::string& name, Kitchen& kitchen) {
    const std::string xml = describe(page, members, name + ".png");
    // The XML covers names, places and sizes, and the stems of the baked files stand for their
    // contents. A change in either makes a new page image.
    Digest ingredients = Digest().add(xml);
    for (const Placement& place : page.placements)
        ingredients.add(members[place.picture]->baked.stem().string());

    const fs::path png = kitchen.cache.obtain(ingredients, ".png", [&](const fs::path& result) {
        Image image(page.size);
        for (const Placement& place : page.placements) {
            pasteExtruded(image, Image::readPng(members[place.picture]->baked), place);
        }
        image.writePng(result);
    });
    // Published on every run, even when the image came from the cache.
    kitchen.bundle.publish(name + ".png", png);
    kitchen.bundle.write(name + ".xml", xml);
}

void addPageJobs(Jobs& jobs, const std::string& atlas, const Members& members, Kitchen& kitchen) {
    // Kept in the order of the members, so that a placement's picture number is also an index into
    // them.
    std::vector<Size> sizes;
    for (const Picture* picture : members)
        sizes.push_back(picture->size);
    int number = 0;
    for (const Page& page : packPages(sizes)) {
        // The first page has the plain name and later ones a number from 2: ui, ui2, ui3.
        const std::string name = ++number == 1 ? atlas : atlas + std::to_string(number);
        // Page and name are copied because they end with the loop, before the job runs. Members
        // and kitchen are references and must outlive the jobs.
        jobs.emplace_back([page, name, &members, &kitchen] { bundlePage(page, members, name, kitchen); });
    }
}

} // namespace

void bundlePictures(const std::vector<Picture>& pictures, Kitchen& kitchen) {
    std::map<std::string, Members> atlases;
    for (const Picture& picture : pictures) {
        if (picture.atlas.empty()) {
            kitchen.bundle.publish(picture.file, picture.baked);
        } else {
            atlases[picture.atlas].push_back(&picture);
        }
    }
    Jobs jobs;
    for (const auto& [atlas, members] : atlases)
        addPageJobs(jobs, atlas, members, kitchen);
    // Waits for the pages here, while the map that the jobs refer to still exists.
    runInParallel(jobs, kitchen.threads);
}

} // namespace quimbo::bake
