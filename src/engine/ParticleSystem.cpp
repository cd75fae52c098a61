/*
 * Draws each particle from a formula of its number and age. Starting and stopping only set the
 * time window of births; drawContent finds the waves that may still have living particles, and
 * drawParticle replays the random draws of each one from its own seed. Nothing is stored per
 * particle, so a change to config shows at once in those already flying.
 */
#include "engine/ParticleSystem.h"

#include "engine/Random.h"
#include "engine/Runtime.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace quimbo {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

} // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& configuration, Texture texture)
    : config(configuration), texture_(std::move(texture)), seed_(looksRandom().bits()) {}

void ParticleSystem::start(double seconds) {
    startedAt_ = gameSeconds();
    emitSeconds_ = seconds > 0 ? seconds : std::numeric_limits<double>::infinity();
}

void ParticleSystem::stop() {
    // The minimum keeps a late or second stop from lengthening the emission.
    if (startedAt_) emitSeconds_ = std::min(emitSeconds_, gameSeconds() - *startedAt_);
}

void ParticleSystem::drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) {
    if (!startedAt_) return;
    const double elapsed = gameSeconds() - *startedAt_;
    const double lastBirth = std::min(elapsed, emitSeconds_);
    const double waveLife = config.spread + config.lifespan.value + config.lifespan.variance;
    // Skips the waves whose particles must all be dead. With period 2, spread 1 and lifespan 2 ±
    // 0.5 a wave lasts 3.5 s, so at 10 s the loop starts at wave 3, which began at 6 s.
    auto wave = static_cast<std::uint64_t>(std::max(0.0, (elapsed - waveLife) / config.period));
    for (; double(wave) * config.period <= lastBirth; ++wave)
        for (int index = 0; index < config.count; ++index) {
            const double birth = double(wave) * config.period + config.spread * index / config.count;
            if (birth <= lastBirth)
                drawParticle(list, toStage, stageAlpha, wave * config.count + index, elapsed - birth);
        }
}

void ParticleSystem::drawParticle(DrawList& list, const Matrix& toStage, double stageAlpha,
                                  std::uint64_t number, double age) const {
    // The same seed gives the same draws in every frame, so their order must not change during a
    // particle's life.
    Random random(seed_ + number);
    const auto draw = [&](ParticleConfig::Varied v) { return v.value + v.variance * random.between(-1, 1); };
    const double lifespan = draw(config.lifespan);
    // This also catches a lifespan of 0 or less before the division.
    if (age >= lifespan) return;
    const double lived = age / lifespan;

    const Point birthplace{draw({emitter.x, config.positionVariance.x}),
                           draw({emitter.y, config.positionVariance.y})};
    const double heading = draw(config.angle) * radiansPerDegree;
    const Point launch = Point{std::cos(heading), std::sin(heading)} * draw(config.speed);
    const double speedLeft = std::exp(-config.drag * age);
    // The decaying speed summed over the age: with drag 2, a particle 1 s old has flown as far as
    // about 0.43 s at full speed.
    const double flown = config.drag > 0 ? (1 - speedLeft) / config.drag : age;
    const Point position = birthplace + launch * flown + config.gravity * (age * age / 2);

    double turn = draw(config.rotation) * radiansPerDegree;
    turn += draw(config.spin) * radiansPerDegree * age;
    if (config.alignToMotion) {
        const Point velocity = launch * speedLeft + config.gravity * age;
        turn += std::atan2(velocity.y, velocity.x);
    }

    // Drawn ahead of the call below, because the order in which arguments are evaluated isn't
    // fixed.
    const double firstSize = draw(config.startSize);
    const double size = std::max(0.0, std::lerp(firstSize, draw(config.endSize), lived));
    // With fadeStart 0.5, a particle 0.75 through its life is halfway through its fade.
    const double faded = std::max(0.0, (lived - config.fadeStart) / (1 - config.fadeStart));
    list.add(texture_, {-0.5, -0.5, 1, 1},
             toStage * Matrix::placing(position, size * config.aspect, size, turn),
             stageAlpha * std::lerp(config.startAlpha, config.endAlpha, faded), config.colour, config.blend);
}

} // namespace quimbo
