// Frame animations and their cache.
#include "engine/node/Animation.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

// The frames go through addSpriteFrame, so null entries drop out: three pointers with one null
// leave two frames, and with a delay of 0.1 getDuration gives 0.2.
bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.push_back(frame);
}

bool Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::get()->addImage(file);
    if (!texture) return false;
    const Size s = texture->contentSize();
    // The rectangle starts at the origin and spans the texture's content size, so the frame shows
    // the whole picture.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect{0, 0, s.width, s.height});
    if (!frame) return false;
    frame->setName(file);
    addSpriteFrame(frame);
    return true;
}

Animation* Animation::clone() const {
    // Only the pointers are copied: the clone has its own list but shares the SpriteFrame objects.
    std::vector<SpriteFrame*> frames(frames_.begin(), frames_.end());
    Animation* a = create(frames, delayPerUnit_, loops_);
    // create takes no restore flag, so it has to be carried over separately.
    a->setRestoreOriginalFrame(restoreOriginalFrame_);
    return a;
}

AnimationCache* AnimationCache::get() {
    static AnimationCache cache;
    return &cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    for (auto& [key, value] : animations_)
        if (key == name) {
            // Replacing the value in place keeps names unique, which lets the lookup stop at the
            // first match.
            value = animation;
            return;
        }
    animations_.emplace_back(name, Ref<Animation>(animation));
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    for (const auto& [key, value] : animations_)
        if (key == name) return value.get();
    return nullptr;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    // Erases at most one entry; an unknown name changes nothing.
    std::erase_if(animations_, [&](const auto& e) { return e.first == name; });
}

}  // namespace engine
