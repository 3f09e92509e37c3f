// Particle emission, motion and drawing, and the particle file reader.
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"

namespace engine {

namespace {

// Runs a particle emitter from a property list. init maps the file's keys to base values and
// variances; addParticle picks a particle's start and end values at birth and stores the change
// per second, so update mostly adds deltas. update emits first, then ages and moves the particles,
// and removes a finished system from its parent if asked to. Stored positions are relative to an
// origin that depends on the position type, and particleCentre resolves them for both drawing and
// position queries.
constexpr float kStartSizeEqualToEndSize = -1;

// The engine's seeded generator, so that a seed replays the sparkles too.
ParticleSystem::RandomSource builtInRandom() {
    return [] { return sys::randomUnit(); };
}

ParticleSystem::RandomSource& defaultRandom() {
    // Made on first use, so it is ready even if a source is set early. Systems copy it in init,
    // and a later change does not reach those already set up.
    static ParticleSystem::RandomSource r = builtInRandom();
    return r;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::string directoryOf(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

bool parsePropertyList(const std::string& text, std::map<std::string, std::string>& out) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return false;
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return false;
    // Holds the last key read until its value element follows. Entries are added to out without
    // clearing it, and a repeated key keeps its last value.
    std::string key;
    for (pugi::xml_node n : dict.children()) {
        std::string tag = n.name();
        if (tag == "key")
            key = n.text().get();
        else if (tag == "true" || tag == "false")
            out[key] = tag == "true" ? "1" : "0";
        else
            out[key] = n.text().get();
    }
    return true;
}

void ParticleSystem::setDefaultRandomSource(RandomSource r) {
    defaultRandom() = r ? std::move(r) : builtInRandom();
}

bool ParticleSystem::init(const std::string& plistFile) {
    std::map<std::string, std::string> dict;
    if (!parsePropertyList(FileUtils::get()->getStringFromFile(plistFile), dict)) return false;
    if (!init(dict, directoryOf(plistFile))) return false;
    file_ = plistFile;
    return true;
}

bool ParticleSystem::init(const std::map<std::string, std::string>& d, const std::string& dir) {
    if (!Node::init()) return false;
    // A missing or empty entry gives the fallback, while text that is not a number gives 0.
    auto f = [&](const char* key, float fallback = 0) {
        auto it = d.find(key);
        return it == d.end() || it->second.empty() ? fallback : std::strtof(it->second.c_str(), nullptr);
    };
    auto color = [&](const char* prefix) {
        std::string p(prefix);
        return Color4F{f((p + "Red").c_str()), f((p + "Green").c_str()), f((p + "Blue").c_str()),
                       f((p + "Alpha").c_str())};
    };
    // This key is what marks the dictionary as a particle list.
    if (!d.count("maxParticles")) return false;
    random_ = defaultRandom();
    // A negative count is raised to 0 before the conversion to an unsigned size. This has to come
    // before the emission rate, which divides total_ by the lifespan.
    setTotalParticles(std::size_t(std::max(0.0f, f("maxParticles"))));
    duration_ = f("duration", kDurationInfinity);
    life_ = f("particleLifespan");
    lifeVar_ = f("particleLifespanVariance");
    // The rate that just keeps the system full: 100 particles living 2 seconds need 50 a second.
    // With no lifespan the rate is 0 and update emits nothing.
    emissionRate_ = life_ > 0 ? float(total_) / life_ : 0;
    angle_ = f("angle");
    angleVar_ = f("angleVariance");
    startColor_ = color("startColor");
    startColorVar_ = color("startColorVariance");
    endColor_ = color("finishColor");
    endColorVar_ = color("finishColorVariance");
    startSize_ = f("startParticleSize");
    startSizeVar_ = f("startParticleSizeVariance");
    // Without this key the marker value makes addParticle leave the size constant over the
    // particle's life.
    endSize_ = f("finishParticleSize", kStartSizeEqualToEndSize);
    endSizeVar_ = f("finishParticleSizeVariance");
    startSpin_ = f("rotationStart");
    startSpinVar_ = f("rotationStartVariance");
    endSpin_ = f("rotationEnd");
    endSpinVar_ = f("rotationEndVariance");
    if (d.count("sourcePositionx") || d.count("sourcePositiony"))
        setPosition(f("sourcePositionx"), f("sourcePositiony"));
    posVar_ = {f("sourcePositionVariancex"), f("sourcePositionVariancey")};
    // Any value other than 1 selects the gravity emitter.
    mode_ = f("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    gravity_ = {f("gravityx"), f("gravityy")};
    speed_ = f("speed");
    speedVar_ = f("speedVariance");
    radialAccel_ = f("radialAcceleration");
    radialAccelVar_ = f("radialAccelVariance");
    tangentialAccel_ = f("tangentialAcceleration");
    tangentialAccelVar_ = f("tangentialAccelVariance");
    // Radius particles start at maxRadius and travel towards minRadius.
    startRadius_ = f("maxRadius");
    startRadiusVar_ = f("maxRadiusVariance");
    endRadius_ = f("minRadius");
    endRadiusVar_ = f("minRadiusVariance");
    rotatePerSecond_ = f("rotatePerSecond");
    rotatePerSecondVar_ = f("rotatePerSecondVariance");
    blend_ = {GLenum(f("blendFuncSource", GL_ONE)),
              GLenum(f("blendFuncDestination", GL_ONE_MINUS_SRC_ALPHA))};
    // Pictures are premultiplied and so are the vertex colours: alpha is in
    // the source already.
    if (blend_.src == GL_SRC_ALPHA) blend_.src = GL_ONE;

    if (auto it = d.find("textureFileName"); it != d.end() && !it->second.empty()) {
        Texture2D* t = nullptr;
        // Looks beside the particle file first, then tries the name as written.
        if (!dir.empty()) t = TextureCache::get()->addImage(dir + it->second);
        if (!t) t = TextureCache::get()->addImage(it->second);
        texture_ = t;  // without it the particles are flat squares
    }
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(std::size_t n) {
    total_ = n;
    particles_.reserve(n);
    // Cuts from the end, so the youngest particles go. The emission rate is not recalculated.
    if (particles_.size() > n) particles_.resize(n);
}

// Without a source, 0.5 makes rndPM1 return 0, so each value stays at its base.
float ParticleSystem::rnd() { return random_ ? random_() : 0.5f; }
float ParticleSystem::rndPM1() { return rnd() * 2 - 1; }

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    // Drops the time saved up towards the next particle; those already alive keep running in
    // update.
    emitCounter_ = 0;
}

// The order of the random draws is part of the behaviour: moving, adding or skipping one changes
// what a given seed replays. Braced lists are evaluated left to right, so the channels draw in a
// fixed order too.
void ParticleSystem::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * rndPM1());
    p.pos = {posVar_.x * rndPM1(), posVar_.y * rndPM1()};
    auto vary = [&](Color4F base, Color4F var) {
        return Color4F{clamp01(base.r + var.r * rndPM1()), clamp01(base.g + var.g * rndPM1()),
                       clamp01(base.b + var.b * rndPM1()), clamp01(base.a + var.a * rndPM1())};
    };
    Color4F start = vary(startColor_, startColorVar_);
    Color4F end = vary(endColor_, endColorVar_);
    // Avoids dividing by zero; a particle with no life is removed by the ageing loop in the same
    // update.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    // Red going from 1 to 0 over 2 seconds gives -0.5 a second.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    p.size = std::max(0.0f, startSize_ + startSizeVar_ * rndPM1());
    if (endSize_ != kStartSizeEqualToEndSize) {
        float endSize = std::max(0.0f, endSize_ + endSizeVar_ * rndPM1());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = startSpin_ + startSpinVar_ * rndPM1();
    p.deltaRotation = (endSpin_ + endSpinVar_ * rndPM1() - p.rotation) / life;
    // Free particles remember the emitter's origin in world space, relative ones its position in
    // the parent; grouped ones need no origin.
    if (positionType_ == ParticlePositionType::Free)
        p.startPos = convertToWorldSpace({0, 0});
    else if (positionType_ == ParticlePositionType::Relative)
        p.startPos = getPosition();
    const float a = degreesToRadians(angle_ + angleVar_ * rndPM1());
    if (mode_ == EmitterMode::Gravity) {
        float s = speed_ + speedVar_ * rndPM1();
        p.dir = Vec2{std::cos(a), std::sin(a)} * s;
        p.radialAccel = radialAccel_ + radialAccelVar_ * rndPM1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rndPM1();
    } else {
        float startRadius = startRadius_ + startRadiusVar_ * rndPM1();
        float endRadius = endRadius_ + endRadiusVar_ * rndPM1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = a;
        // Holds radians per second despite its name, which lets update add it straight to the
        // angle, also in radians.
        p.degreesPerSecond = degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * rndPM1());
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float rate = 1.0f / emissionRate_;
        // Time does not build up while the system is full, so a freed place is not followed by a
        // burst.
        if (particles_.size() < total_) emitCounter_ += dt;
        // At 50 a second the interval is 0.02, so a step of 0.05 emits two particles and carries
        // 0.01 over to the next update.
        while (particles_.size() < total_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Erasing in place keeps the oldest-first order. The next particle moves into index i,
            // so i must not advance, and p may not be used afterwards.
            particles_.erase(particles_.begin() + long(i));
            continue;
        }
        if (mode_ == EmitterMode::Gravity) {
            Vec2 radial;
            // A particle exactly on the emitter has no outward direction; leaving radial at zero
            // avoids dividing by a zero length.
            if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos / p.pos.length();
            Vec2 tangential{-radial.y, radial.x};
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            // The velocity changes before the position, so this step's acceleration already
            // affects the move below.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is rebuilt from angle and radius, replacing the random offset given at
            // birth. The minus signs put angle 0 on the left: radius 50 gives (-50, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    if (autoRemove_ && !active_ && particles_.empty() && getParent()) {
        unscheduleUpdate();
        // Removal can drop the last reference to this system, so it must stay the final step and
        // no member may be touched after it.
        getParent()->removeChild(this, true);
    }
}

Vec2 ParticleSystem::particleCentre(const Particle& p, const AffineTransform& world) const {
    switch (positionType_) {
        case ParticlePositionType::Free:
            // The callers apply world to the result, so the inverse cancels it and the particle
            // stays where it was emitted, however the emitter moves.
            return world.inverse().apply(p.startPos + p.pos);
        case ParticlePositionType::Relative:
            // Takes out the emitter's own movement: emitted at x 10 with offset 5 and the emitter
            // now at 30, the result is -15, which lands on 15 in the parent if the emitter is
            // neither turned nor scaled.
            return p.pos + p.startPos - getPosition();
        default:
            return p.pos;
    }
}

std::vector<Vec2> ParticleSystem::particlePositionsInWorld() const {
    const AffineTransform world = nodeToWorldTransform();
    std::vector<Vec2> out;
    for (const Particle& p : particles_) out.push_back(world.apply(particleCentre(p, world)));
    return out;
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& world) {
    if (particles_.empty()) return;
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& p : particles_) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        const Vec2 c = particleCentre(p, world);
        const float h = p.size / 2;
        // Clockwise degrees, as for nodes.
        const float rad = -degreesToRadians(p.rotation);
        const float cs = std::cos(rad), sn = std::sin(rad);
        auto corner = [&](float x, float y) {
            return world.apply(c + Vec2{x * cs - y * sn, x * sn + y * cs});
        };
        const float a = clamp01(p.color.a);
        // Each channel is multiplied by alpha to match the premultiplied blend: full red at alpha
        // 0.5 gives 127 for both red and alpha. Clamping first keeps the conversion to a byte in
        // range, since update lets colours drift past 0 and 1.
        const Color4B col{uint8_t(clamp01(p.color.r) * a * 255), uint8_t(clamp01(p.color.g) * a * 255),
                          uint8_t(clamp01(p.color.b) * a * 255), uint8_t(a * 255)};
        Quad q;
        q.bl = {corner(-h, -h), col, 0, 1};
        q.br = {corner(h, -h), col, 1, 1};
        q.tl = {corner(-h, h), col, 0, 0};
        q.tr = {corner(h, h), col, 1, 0};
        quads.push_back(q);
    }
    // One call draws all the quads with a shared texture and blend, in order of birth, so younger
    // particles come after older ones.
    if (!quads.empty()) r.drawQuads(texture_, quads.data(), quads.size(), blend_);
}

}  // namespace engine
