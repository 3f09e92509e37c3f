// Layout helpers, device classes, prices and the screenshot.
#include "kit/Utilities.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "shell/Amounts.h"
#include "shell/JQSharers.h"
#include "shell/JQSpread.h"
#include "shell/StoredKeys.h"

namespace {

struct LevelPrice {
    int level;
    int coins;
    int gems;
};

// Prices exist for levels 2 to 6 only; the lookup goes by the level field, so the order of the
// rows does not matter.
constexpr LevelPrice kLevelPrices[] = {
    {.level = 2, .coins = 100, .gems = 0},    {.level = 3, .coins = 600, .gems = 20},
    {.level = 4, .coins = 1500, .gems = 60},  {.level = 5, .coins = 3200, .gems = 120},
    {.level = 6, .coins = 6000, .gems = 200},
};

// The result points into the constant table and stays valid; null means that the level has no
// price.
const LevelPrice* priceOf(int level) {
    for (const LevelPrice& price : kLevelPrices)
        if (price.level == level) return &price;
    return nullptr;
}

engine::Size window() { return engine::Director::get()->getWinSize(); }

enum class Pin { Low, Middle, High };

// Scales the layer to fit the window and places it along each axis. With a window of 1000 x 600
// and a design of 800 x 600 the scale is 1, and x becomes 0 for Low, 100 for Middle and 200 for
// High. The anchor is set to the lower left corner because the positions are worked out for that
// corner.
void pin(engine::Node* layer, engine::Size size, Pin horizontal, Pin vertical) {
    const engine::Size win = window();
    const float s = KXUtilities::calculateFitScaleTimes(size);
    // The return type is deduced, so each return has to be a float; a plain 0 for Low would not
    // compile.
    auto place = [s](Pin p, float windowExtent, float designExtent) {
        switch (p) {
            case Pin::Low:
                return 0.0f;
            case Pin::Middle:
                return windowExtent * 0.5f - s * designExtent * 0.5f;
            case Pin::High:
                break;
        }
        return windowExtent - s * designExtent;
    };
    layer->setAnchorPoint({0, 0});
    layer->setScale(s);
    layer->setPosition(place(horizontal, win.width, size.width), place(vertical, win.height, size.height));
}

// A null list, which glGetString gives on an error, counts as having no extensions.
bool hasExtension(const char* extensions, const char* name) {
    return extensions && std::strstr(extensions, name) != nullptr;
}

}  // namespace

// The smaller ratio keeps the whole design inside the window. Both sides of the size must be above
// zero, as they are divisors.
float KXUtilities::calculateFitScaleTimes(engine::Size size) {
    const engine::Size win = window();
    return std::min(win.width / size.width, win.height / size.height);
}

// The larger ratio leaves no gap but may cut something off: a design of 800 x 600 in a window of
// 1000 x 600 gets 1.25 and becomes 750 high, 150 more than the window shows.
float KXUtilities::calculateFillScaleTimes(engine::Size size) {
    const engine::Size win = window();
    return std::max(win.width / size.width, win.height / size.height);
}

void KXUtilities::scaleLayerToLeftbottom(engine::Node* layer, engine::Size size) {
    pin(layer, size, Pin::Low, Pin::Low);
}
void KXUtilities::scaleLayerToRightbottom(engine::Node* layer, engine::Size size) {
    pin(layer, size, Pin::High, Pin::Low);
}
void KXUtilities::scaleLayerToLeftTop(engine::Node* layer, engine::Size size) {
    pin(layer, size, Pin::Low, Pin::High);
}
void KXUtilities::scaleLayerToRightTop(engine::Node* layer, engine::Size size) {
    pin(layer, size, Pin::High, Pin::High);
}
void KXUtilities::scaleLayerToMiddleTop(engine::Node* layer, engine::Size size) {
    pin(layer, size, Pin::Middle, Pin::High);
}
void KXUtilities::scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size) {
    pin(layer, size, Pin::Middle, Pin::Low);
}

// Repeats the strip's picture to its left and right until the row covers the window's width. The
// layer must already have its final scale and position, since the window's edges are worked out
// from them. Each call adds its copies anew, so call it once per strip.
void KXUtilities::extendStripToWindowEdges(engine::Sprite* strip) {
    engine::Node* layer = strip ? strip->getParent() : nullptr;
    // The scale is a divisor below, and the copies need the strip's texture.
    if (!layer || layer->getScaleX() <= 0 || !strip->getTexture()) return;
    const float width = strip->getContentSize().width * strip->getScaleX();
    if (width <= 0) return;
    // The window's side edges in the layer's units, and the strip's own.
    const float s = layer->getScaleX(), x = layer->getPositionX();
    const float windowLeft = -x / s, windowRight = (window().width - x) / s;
    const float left = strip->getPositionX() - strip->getAnchorPoint().x * width;
    // Rounded up, so a partly visible gap gets a whole copy. With layer scale 1 at x = 100, a
    // window 1000 wide and a strip 800 wide starting at 0, the window runs from -100 to 900 and
    // each side needs one copy. A strip that already reaches past an edge gives zero or less, and
    // no copy there.
    const int before = int(std::ceil((left - windowLeft) / width));
    const int after = int(std::ceil((windowRight - left - width) / width));
    const engine::Size size = strip->getContentSize();
    for (int k = -before; k <= after; ++k) {
        if (k == 0) continue;
        engine::Sprite* copy =
            engine::Sprite::createWithTexture(strip->getTexture(), strip->getTextureRect());
        copy->setPictureName(strip->pictureName());
        // The copies are children of the strip and inherit its scale, so the unscaled content size
        // is used here, unlike in the width above. Copy 1 is centred at 1.5 widths, copy -1 at
        // -0.5.
        copy->setPosition(size.width * (0.5f + float(k)), size.height / 2);
        strip->addChild(copy, -1);
    }
}

// Only the first touch counts. With no touches the result is the zero point, which a caller cannot
// tell from a touch at the node's origin.
engine::Vec2 KXUtilities::getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                                     engine::Node* node) {
    if (touches.empty()) return {};
    return node->convertTouchToNodeSpace(touches.front());
}

void KXUtilities::changZOrderForNode(engine::Node* node, int z) {
    engine::Node* parent = node->getParent();
    if (!parent) return;
    // The parent may hold the last reference, so without this one the node could be freed between
    // removal and adding. A node without a parent is left alone.
    engine::Ref<engine::Node> keep(node);
    node->removeFromParentAndCleanup(true);
    parent->addChild(node, z);
}

bool KXUtilities::isIpadShow() {
    return engine::Director::get()->getTargetPlatform() == engine::TargetPlatform::IPad;
}

// The width test tells the larger iPhone windows from those 320 wide.
bool KXUtilities::isShowHighRetinaImages() {
    return engine::Director::get()->getTargetPlatform() == engine::TargetPlatform::IPhone &&
           window().width > 320;
}

bool KXUtilities::shouldShowHighRetinaImages() { return isIpadShow() || isShowHighRetinaImages(); }

// Both extensions are required. The query needs a current GL context, so call it only once the
// renderer is up.
bool KXUtilities::isGlVersionCorrect() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return hasExtension(extensions, "GL_OES_texture_npot") &&
           hasExtension(extensions, "GL_IMG_texture_compression_pvrtc");
}

// Level 3 costs 600 coins. A level outside the table, such as 1 or 7, gives 0, so a caller must
// not take 0 as proof that the level can be bought.
int KXUtilities::getLevelUpNeedCoins(int level) {
    const LevelPrice* price = priceOf(level);
    return price ? price->coins : 0;
}

int KXUtilities::getLevelUpNeedGems(int level) {
    const LevelPrice* price = priceOf(level);
    return price ? price->gems : 0;
}

void KXUtilities::sendLifeFullNotification(int seconds) {
    // A count that was never stored reads as 0 and so schedules the notification. From 10 on, the
    // call cancels instead, whatever the seconds say.
    if (engine::Store::get()->getInt(keys::kBonusTimes, 0) < 10)
        JQSpread::scheduleBonusNotification(seconds);
    else
        JQSpread::cancelBonusNotification();
}

std::string KXUtilities::getBonusPath(const std::string& name) { return "bonus/" + name; }

// Replaces the balance rather than adding to it, and does not check the range, so a caller reads
// getMyCoins, does the sum and passes the result. The notification comes last, so that observers
// who read the balance find the new one already stored.
void KXUtilities::setMyCoins(int coins) {
    engine::Store::get()->setInt(keys::kMyCoins, coins);
    engine::Store::get()->flush();
    engine::NotificationCenter::get()->postNotification(notes::kCoinsChanged);
}

int KXUtilities::getMyCoins() { return amounts::owned(keys::kMyCoins); }

// The lock is a child centred on the node's content, so it moves and scales with it. The tag is
// the caller's handle for finding it again; a second call adds a second lock.
engine::Sprite* KXUtilities::addLockOnNode(engine::Node* node, int tag) {
    engine::Sprite* lock = engine::Sprite::create("suo.png");
    if (!lock) return nullptr;
    lock->setTag(tag);
    const engine::Size content = node->getContentSize();
    lock->setPosition(content.width / 2, content.height / 2);
    node->addChild(lock, 0);
    return lock;
}

WVImageLabelSpriteFormated* KXUtilities::font_gk_number(WVImageLabelSpriteFileType fileType,
                                                        WVImageLabelSpriteTextAlignment alignment,
                                                        unsigned maxLength, unsigned remainder) {
    auto* label = WVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    if (!label) return nullptr;
    // Only the ten digits get a picture, '7' for example ul_lv-shuzi7.png. Other characters, a
    // minus sign included, are left out of the row unless the caller maps them too.
    for (char digit = '0'; digit <= '9'; ++digit)
        label->mapTextWithImageName(std::string(1, digit), std::string("ul_lv-shuzi") + digit + ".png");
    return label;
}

std::string KXUtilities::convertIntToString(int n) { return std::to_string(n); }

int KXUtilities::getBeginAddLockIndex(KXScrollViewDataSource* source, engine::Node* scrollView,
                                      float fraction) {
    // Cut to a whole index: 10 items with a fraction of 0.25 give 2.
    return int(float(source->numberOfItems(scrollView)) * fraction);
}

void KXUtilities::addAdvert(engine::Node* node) { (void)node; }

// The folder is joined to the name without a separator, so it has to end in one. Saving, mailing
// and the album all take the path from here and so agree on the file.
std::string KXUtilities::screenshotPath() {
    std::string folder = JQSpread::getAlbumPath();
    if (folder.empty()) folder = engine::FileUtils::get()->getWritablePath();
    return folder + "screen.png";
}

bool KXUtilities::saveScreenToFile(const std::string& name, const std::vector<engine::Node*>* nodes) {
    (void)name;  // the picture is always the one screenshot file
    const engine::Size win = window();
    // The canvas has the window's size, with the view scale passed along for the pixel density.
    engine::RenderTexture* canvas = engine::RenderTexture::create(int(win.width), int(win.height),
                                                                  engine::Director::get()->getViewScale());
    if (!canvas) {
        engine::log("screenshot: no render texture");
        return false;
    }
    canvas->setPosition(win.width / 2, win.height / 2);
    canvas->beginWithClear(0, 0, 0, 0);
    // The nodes are drawn in list order, later ones on top, and none may be null. Without a list
    // the picture stays fully transparent but is still written.
    if (nodes)
        for (engine::Node* node : *nodes)
            node->visit(*engine::Director::get()->getRenderer(), engine::AffineTransform::identity());
    // Ends the drawing begun by beginWithClear; the image is read only after this.
    canvas->end();

    const std::string path = screenshotPath();
    engine::Ref<engine::Image> image(canvas->newImage());
    if (!image || !image->saveToFile(path, false)) {
        engine::log("screenshot: could not write %s", path.c_str());
        return false;
    }
    return true;
}

// Sends the file as it is on disk and takes no picture itself, so saveScreenToFile has to have
// succeeded before. Unused textures are dropped first.
void KXUtilities::mail(engine::Object* sender) {
    (void)sender;
    engine::TextureCache::get()->removeUnusedTextures();
    JQSharers::shareByEmailWithFile(screenshotPath().c_str());
}

// Like mail, this relies on a screenshot written earlier.
void KXUtilities::save(engine::Object* sender) {
    (void)sender;
    JQSharers::saveToAlbumWithFile(screenshotPath().c_str());
}

void KXUtilities::facebook(engine::Object* sender, engine::Object* delegate) {
    (void)sender;
    (void)delegate;
}
