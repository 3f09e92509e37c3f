// A frame animation: sprite frames shown one after another, each for the same
// delay, played a number of loops, and the cache that keeps animations by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/node/Sprite.h"

namespace engine {

class Animation : public Object {
public:
    static Animation* create() { return engine::create<Animation>(); }
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops = 1) {
        return engine::create<Animation>(frames, delayPerUnit, loops);
    }
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture; false when it cannot be loaded.
    bool addSpriteFrameWithFileName(const std::string& file);
    const RefVector<SpriteFrame>& getFrames() const { return frames_; }

    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned n) { loops_ = n; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite goes back to the frame it had when the animation stops.
    void setRestoreOriginalFrame(bool r) { restoreOriginalFrame_ = r; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // One loop's length.
    float getDuration() const { return delayPerUnit_ * float(frames_.size()); }

    Animation* clone() const;

private:
    RefVector<SpriteFrame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
public:
    static AnimationCache* get();
    // A second animation under one name replaces the first.
    void addAnimation(Animation* animation, const std::string& name);
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAll() { animations_.clear(); }

private:
    std::vector<std::pair<std::string, Ref<Animation>>> animations_;
};

}  // namespace engine
