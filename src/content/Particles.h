#pragma once

#include "engine/ParticleConfig.h"

namespace quimbo {

/// The particle configurations of "assets/particles", each in the file of its name.
struct Particles {
    ParticleConfig Normal;
    ParticleConfig Vertical;
    ParticleConfig Horizontal;
    ParticleConfig dzem1;
    ParticleConfig szklo;
    ParticleConfig hive;
    ParticleConfig particleBombedNormal;
    ParticleConfig particleMiazsz;
    ParticleConfig particlePestki;
    ParticleConfig particleProstyWybuch;
    ParticleConfig kamien;
    ParticleConfig wir;

    static Particles fromBundle();
};

} // namespace quimbo
