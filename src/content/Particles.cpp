/*
 * Reads all the particle configurations in one go, so one that fails to load stops the whole set.
 */
#include "content/Particles.h"

namespace quimbo {

Particles Particles::fromBundle() {
    const auto read = [](const std::string& name) {
        return ParticleConfig::fromBundle("assets/particles/" + name + ".xml");
    };
    // Designated initialisers must follow the order of the fields in Particles.h, so a new effect
    // goes in the same place in both.
    return {
        .Normal = read("Normal"),
        .Vertical = read("Vertical"),
        .Horizontal = read("Horizontal"),
        .dzem1 = read("dzem1"),
        .szklo = read("szklo"),
        .hive = read("hive"),
        .particleBombedNormal = read("particleBombedNormal"),
        .particleMiazsz = read("particleMiazsz"),
        .particlePestki = read("particlePestki"),
        .particleProstyWybuch = read("particleProstyWybuch"),
        .kamien = read("kamien"),
        .wir = read("wir"),
    };
}

} // namespace quimbo
