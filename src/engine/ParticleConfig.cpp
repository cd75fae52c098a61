/*
 * Turns a bundle's particles element into a ParticleConfig. Small helpers read one element each
 * and fall back to the struct's own defaults, then a last check refuses values that the drawing
 * formulas can't work with.
 */
#include "engine/ParticleConfig.h"

#include "engine/BundleXml.h"
#include "engine/Errors.h"

#include <cmath>

namespace quimbo {

ParticleConfig ParticleConfig::fromBundle(const std::string& path) {
    const pugi::xml_document document = readBundleXml(path, "particles");
    const pugi::xml_node root = document.document_element();
    // A missing element or attribute gives the fallback, because pugixml's empty nodes answer with
    // the default. The negated comparison also refuses NaN, which a plain `> 10000` would let
    // through.
    const auto number = [&](const char* name, double fallback, const char* attribute = "value") {
        const double value = root.child(name).attribute(attribute).as_double(fallback);
        if (!(std::abs(value) <= 10000)) throw BadBundle(path, std::string(name) + " is out of range");
        return value;
    };
    // A missing variance is 0, whatever the fallback holds.
    const auto varied = [&](const char* name, Varied fallback) {
        return Varied{number(name, fallback.value), number(name, 0, "variance")};
    };
    const auto point = [&](const char* name) { return Point{number(name, 0, "x"), number(name, 0, "y")}; };
    // Read past the range check, which the default colour 0xFFFFFF would fail.
    const auto value = [&](const char* name) { return root.child(name).attribute("value"); };

    const ParticleConfig usual;
    const ParticleConfig config{
        .count = static_cast<int>(number("count", usual.count)),
        .spread = number("spread", usual.spread),
        .period = number("period", usual.period),
        .lifespan = varied("lifespan", usual.lifespan),
        .positionVariance = point("positionVariance"),
        .angle = varied("angle", usual.angle),
        .speed = varied("speed", usual.speed),
        .drag = number("drag", usual.drag),
        .gravity = point("gravity"),
        .startSize = varied("startSize", usual.startSize),
        .endSize = varied("endSize", usual.endSize),
        .aspect = number("aspect", usual.aspect),
        .rotation = varied("rotation", usual.rotation),
        .spin = varied("spin", usual.spin),
        .alignToMotion = value("alignToMotion").as_bool(),
        .startAlpha = number("startAlpha", usual.startAlpha),
        .endAlpha = number("endAlpha", usual.endAlpha),
        .fadeStart = number("fadeStart", usual.fadeStart),
        .colour = value("colour").as_uint(usual.colour),
        .blend = value("additive").as_bool() ? Blend::Add : Blend::Normal,
    };
    // The count was cut to a whole number above, so 0.9 has become 0 and is refused. Drawing
    // divides by the period and by 1 - fadeStart, so both must stay above zero.
    if (config.count < 1 || config.period < 0.01 || config.drag < 0 || config.fadeStart >= 1)
        throw BadBundle(path, "count, period, drag or fadeStart is out of range");
    return config;
}

} // namespace quimbo
