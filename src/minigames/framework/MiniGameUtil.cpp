// Picture paths, device tests, the coin store and the random integer.
#include "minigames/framework/MiniGameUtil.h"

#include <string>

#include "engine/app/Director.h"
#include "engine/base/Object.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// A path that lives until the autorelease pool drains at the end of the frame.
class PooledString : public engine::Object {
public:
    bool init(std::string s) {
        text = std::move(s);
        return true;
    }
    std::string text;
};

// Builds, for instance, "MiniGames/UICommon/x1.png". The returned pointer reaches into a pooled
// object, so a caller that needs the path in a later frame must copy it. A null name gives the
// folder with its closing slash.
const char* pooledPath(const char* folder, const char* name) {
    return engine::create<PooledString>(std::string("MiniGames/") + folder + "/" + (name ? name : ""))
        ->text.c_str();
}

constexpr const char* kCoinsKey = "MY_COINS";

}  // namespace

const char* MiniGameUtil::getGetJumpLadderPath(const char* name) { return pooledPath("JumpLadder", name); }
const char* MiniGameUtil::getJumpPath(const char* name) { return pooledPath("Jump", name); }
const char* MiniGameUtil::getBirdFlyPath(const char* name) { return pooledPath("BirdFly", name); }
const char* MiniGameUtil::getBreakOutPath(const char* name) { return pooledPath("BreakOut", name); }
const char* MiniGameUtil::getFishingPath(const char* name) { return pooledPath("Fishing", name); }
const char* MiniGameUtil::getCardMemoryPath(const char* name) { return pooledPath("CardMemory", name); }
const char* MiniGameUtil::getFindDiffPath(const char* name) { return pooledPath("FindDifferences", name); }
const char* MiniGameUtil::getSortingPath(const char* name) { return pooledPath("Sorting", name); }
const char* MiniGameUtil::getWhackBooPath(const char* name) { return pooledPath("WhackBoo", name); }
const char* MiniGameUtil::getGetThingPath(const char* name) { return pooledPath("GetThing", name); }
const char* MiniGameUtil::getUICommonPath(const char* name) { return pooledPath("UICommon", name); }

bool MiniGameUtil::isIpad() { return isIpadShow(); }

bool MiniGameUtil::isPhoneRetina() {
    engine::Director* director = engine::Director::get();
    // Strictly taller: a height of 960 gives false, 961 gives true.
    return director->getTargetPlatform() == engine::TargetPlatform::IPhone &&
           director->getWinSize().height > 960;
}

std::string MiniGameUtil::convertIntToString(int n) { return std::to_string(n); }

// The empty sprite stands in for null because callers read the size and add children straight
// away, without a check.
engine::Sprite* MiniGameUtil::commonSprite(const std::string& name) {
    if (engine::Sprite* s = engine::Sprite::create(getUICommonPath(name.c_str()))) return s;
    return engine::Sprite::create();
}

// Places the strip by its centre, using its unstretched height. For a design of 640 by 960, a drop
// of 5 and a picture of 320 by 80, the centre goes to x 320 and y 960 - 5 - 40 = 915, and the
// picture is stretched by 2 in width only.
engine::Sprite* MiniGameUtil::addTopStrip(engine::Node* layer, const char* picture, engine::Size design,
                                          float drop, int z) {
    engine::Sprite* strip = commonSprite(picture);
    const engine::Size size = strip->getContentSize();
    strip->setPosition(design.width / 2, design.height - drop - size.height / 2);
    // The empty sprite from commonSprite() may have no width, and zero must not become the
    // divisor.
    if (size.width > 0) strip->setScaleX(design.width / size.width);
    layer->addChild(strip, z);
    extendStripToWindowEdges(strip);
    return strip;
}

engine::MenuItemSprite* MiniGameUtil::commonButton(const std::string& normal, const std::string& pressed,
                                                   std::function<void(engine::Object*)> action) {
    return engine::MenuItemSprite::create(commonSprite(normal), commonSprite(pressed), std::move(action));
}

// Replaces the stored total, adding nothing to it, and flushes at once.
void MiniGameUtil::setTotalCoins(int n) {
    engine::Store::get()->setInt(kCoinsKey, n);
    engine::Store::get()->flush();
}

// A total that was never stored reads as 0.
int MiniGameUtil::getTotalCoins() { return engine::Store::get()->getInt(kCoinsKey, 0); }

float dynamicValue(float v) { return MiniGameUtil::shouldShowHighRetinaImages() ? 2 * v : v; }

int createRandomInt(int lo, int hi) {
    // Also catches lo == hi, where there is nothing to draw.
    if (hi <= lo) return lo;
    // One draw over the width of the range, so no value needs a second draw.
    const auto width = std::uint64_t(std::int64_t(hi) - lo) + 1;
    // For lo = -2 and hi = 3 the width is 6, the remainder 0 to 5 and the result -2 to 3. The
    // 64-bit steps keep the subtraction from overflowing even over the full int range, whose width
    // of 2^32 would not fit in 32 bits.
    return int(std::int64_t(lo) + std::int64_t(engine::sys::arc4random() % width));
}
