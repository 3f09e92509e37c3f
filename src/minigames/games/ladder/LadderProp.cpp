// Making a cloud of the stair and its landing dip.
#include "minigames/games/ladder/LadderProp.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

std::string numbered(const char* stem, long n) {
    return MiniGameUtil::getGetJumpLadderPath((stem + std::to_string(n) + ".png").c_str());
}

// Picks one of yun1 to yun4; yun5 is kept for bombs.
std::string randomCloud() { return numbered("yun", sys::lrand48() % 4 + 1); }

}  // namespace

// The new prop is autoreleased, so the caller must add it to a parent or retain it to keep it.
LadderProp* LadderProp::create(bool bomb, int itemFlag) {
    auto* prop = new LadderProp();
    if (!prop->setUp(bomb, itemFlag)) {
        delete prop;
        return nullptr;
    }
    prop->autorelease();
    return prop;
}

bool LadderProp::setUp(bool bomb, int itemFlag) {
    const std::string bombCloud = MiniGameUtil::getGetJumpLadderPath("yun5.png");
    // The sprite's own picture is drawn apart from the visible cloud's, so the two may differ. The
    // children are laid out by cloud_.
    if (!initWithFile(bomb ? bombCloud : randomCloud())) return false;
    setOpacity(0);

    if (bomb) {
        cloud_ = Sprite::create(bombCloud);
        item_ = Sprite::create(MiniGameUtil::getGetJumpLadderPath("zd.png"));
        if (!cloud_ || !item_) return false;
        item_->runAction(repeatForever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1))));
        kind_ = kBomb;
    } else {
        cloud_ = Sprite::create(randomCloud());
        if (!cloud_) return false;
        if (itemFlag < 0) {
            // The number serves both as the kind and as the toy's picture number.
            kind_ = int(sys::lrand48() % 10 + 1);
            item_ = Sprite::create(numbered("daoju", kind_));
            if (!item_) return false;
        }
    }
    addChild(cloud_, 0);
    const Size size = cloud_->getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    cloud_->setPosition(centre);
    cloud_->runAction(repeatForever(
        sequence(scaleTo(0.1f, 0.9f, 1), scaleTo(0.1f, 1, 1), scaleTo(0.1f, 1, 0.9f), scaleTo(0.1f, 1, 1))));
    if (item_) {
        // The item rests on the cloud's centre by a point a fifth of the way up its height.
        item_->setAnchorPoint({0.5f, 0.2f});
        item_->setPosition(centre);
        addChild(item_, 1);
    }
    return true;
}

float LadderProp::dynamicValue(float v) {
    const auto platform = Director::get()->getTargetPlatform();
    const bool large = platform == TargetPlatform::IPad ||
                       (platform == TargetPlatform::IPhone && Director::get()->getWinSize().width > 320);
    return large ? v : v * 0.5f;
}

void LadderProp::propFadeOut() {
    if (item_) item_->runAction(fadeOut(0.1f));
    const float dip = dynamicValue(10);
    // Equal moves down and up bring the cloud back to its place. The prop itself stays still,
    // which matters because new clouds are placed by the position of the last prop.
    cloud_->runAction(sequence(moveBy(0.05f, {0, -dip}), moveBy(0.05f, {0, dip})));
}
