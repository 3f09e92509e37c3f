// A quad particle system set up from a property-list particle file: gravity
// or radius emitter, colours, sizes and spins that run from start to finish
// values over each particle's life, one quad per particle. Particles can stay
// where they were emitted (free), follow the emitter's parent (relative) or
// move with the emitter itself (grouped). Random numbers come from a source
// that tests and replays can replace.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class EmitterMode { Gravity = 0, Radius = 1 };
enum class ParticlePositionType { Free, Relative, Grouped };

class ParticleSystem : public Node {
public:
    // Uniform numbers in [0, 1).
    using RandomSource = std::function<float()>;
    // The source that new systems take; null restores the engine's seeded one.
    static void setDefaultRandomSource(RandomSource r);

    // Null when the file cannot be read or is not a particle list.
    static ParticleSystem* create(const std::string& plistFile) {
        return engine::create<ParticleSystem>(plistFile);
    }
    using Node::init;
    bool init(const std::string& plistFile);
    bool init(const std::map<std::string, std::string>& dict, const std::string& dir);

    // Starts emitting again from the beginning; live particles go.
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    // Removes itself from its parent once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    void setPositionType(ParticlePositionType t) { positionType_ = t; }
    // -1 emits for ever.
    static constexpr float kDurationInfinity = -1;
    float getDuration() const { return duration_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    void setTotalParticles(std::size_t n);
    EmitterMode getEmitterMode() const { return mode_; }
    void setTexture(Texture2D* t) { texture_ = t; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }
    const std::string& getFileName() const { return file_; }

    // Where the live particles are, in world points, oldest first.
    std::vector<Vec2> particlePositionsInWorld() const;

    void update(float dt) override;
    void draw(Renderer& r, const AffineTransform& world) override;
    void inspect(NodeInfo& info) const override { info.picture = file_; }
    const char* className() const override { return "ParticleSystem"; }

private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 dir;  // gravity mode
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radius mode
    };
    float rnd();     // [0, 1)
    float rndPM1();  // [-1, 1)
    void addParticle();
    Vec2 particleCentre(const Particle& p, const AffineTransform& world) const;

    RandomSource random_;
    std::vector<Particle> particles_;
    std::size_t total_ = 0;
    bool active_ = true, autoRemove_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
    float duration_ = kDurationInfinity, emissionRate_ = 0;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    EmitterMode mode_ = EmitterMode::Gravity;

    float life_ = 0, lifeVar_ = 0, angle_ = 0, angleVar_ = 0;
    Vec2 posVar_;
    Color4F startColor_, startColorVar_, endColor_, endColorVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    // gravity mode
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0, radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0,
          tangentialAccelVar_ = 0;
    // radius mode
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0, rotatePerSecond_ = 0,
          rotatePerSecondVar_ = 0;

    Ref<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    std::string file_;
};

// The keys and values of a property list's top dictionary (numbers, strings
// and booleans as text). False when the text is no property list.
bool parsePropertyList(const std::string& text, std::map<std::string, std::string>& out);

}  // namespace engine
