/*
 * Fills the settings from one bundled JSON file while the object is being constructed. The
 * addresses and the test post have fixed fields, but identifiers go into a map, so a name that the
 * file lacks shows up only when identifier() is asked for it.
 */
#include "device/ServiceSettings.h"

#include "engine/Errors.h"
#include "engine/JsonView.h"
#include "engine/PerRun.h"

namespace quimbo {
namespace {

FeedPost readPost(JsonView post) {
    // Sets linkUrl and imageUrl even when their text is empty; extraParams stays unset.
    return {.name = post["name"].asText(),
            .caption = post["caption"].asText(),
            .message = post["message"].asText(),
            .description = post["description"].asText(),
            .linkUrl = post["linkUrl"].asText(),
            .imageUrl = post["imageUrl"].asText()};
}

} // namespace

ServiceSettings::ServiceSettings() {
    readBundleJson(path, [this](JsonView file) {
        probeAddress = file["probeAddress"].asText();
        timeServer = file["timeServer"].asText();
        testShare = readPost(file["testShare"]);
        for (const auto& [name, value] : file["identifiers"].members())
            identifiers_[name] = value.asText();
    });
}

const std::string& ServiceSettings::identifier(const std::string& name) const {
    const auto found = identifiers_.find(name);
    if (found == identifiers_.end()) throw BadBundle(path, name + " is missing");
    return found->second;
}

const ServiceSettings& serviceSettings() {
    return perRun<ServiceSettings>();
}

} // namespace quimbo
