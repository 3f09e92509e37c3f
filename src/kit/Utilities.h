// What every screen uses for layout and for the platform: fit and fill scales,
// pinning overlay layers to a corner or an edge, touch conversion, device
// classes, the level-up prices, the daily-bonus notifications, the lock badge,
// the numeric digit label and the screenshot with its sharing requests.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "kit/ImageLabel.h"

namespace engine {
class Node;
class Object;
class Sprite;
class Touch;
}  // namespace engine

// What a scrolling list reports about its items.
class KXScrollViewDataSource {
public:
    virtual unsigned numberOfItems(engine::Node* scrollView) = 0;

protected:
    ~KXScrollViewDataSource() = default;
};

class KXUtilities {
public:
    KXUtilities() = delete;

    // Of the window (in points) over the given design size.
    static float calculateFitScaleTimes(engine::Size size);
    static float calculateFillScaleTimes(engine::Size size);

    // Anchor (0, 0), the fit scale of the design size, and the layer touching
    // the named corner or edge of the window.
    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size size);
    static void scaleLayerToRightbottom(engine::Node* layer, engine::Size size);
    static void scaleLayerToLeftTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToMiddleTop(engine::Node* layer, engine::Size size);
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size);

    // For a strip on a layer pinned by one of the functions above (and already
    // its child): copies of its picture beside it, as its children, out to both
    // side edges of the window, so that it spans the window without stretching.
    static void extendStripToWindowEdges(engine::Sprite* strip);

    // The first touch of the set, in the node's space.
    static engine::Vec2 getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                                   engine::Node* node);
    // Removes the node and adds it back to the same parent at z; its actions stop.
    static void changZOrderForNode(engine::Node* node, int z);

    static bool isIpadShow();
    static bool isShowHighRetinaImages();
    static bool shouldShowHighRetinaImages();
    static bool isGlVersionCorrect();

    // The price of unlocking a level, 2 to 6; 0 for any other level.
    static int getLevelUpNeedCoins(int level);
    static int getLevelUpNeedGems(int level);

    // Schedules the daily-bonus reminders while fewer than ten bonuses were
    // taken, and cancels them after that.
    static void sendLifeFullNotification(int seconds);
    static std::string getBonusPath(const std::string& name);
    static void setMyCoins(int coins);
    static int getMyCoins();

    // The "suo.png" badge at the node's centre.
    static engine::Sprite* addLockOnNode(engine::Node* node, int tag);
    // A numeric label drawing the digits "ul_lv-shuzi0.png" ... "ul_lv-shuzi9.png".
    static WVImageLabelSpriteFormated* font_gk_number(WVImageLabelSpriteFileType fileType,
                                                      WVImageLabelSpriteTextAlignment alignment,
                                                      unsigned maxLength, unsigned remainder);
    static std::string convertIntToString(int n);
    static int getBeginAddLockIndex(KXScrollViewDataSource* source, engine::Node* scrollView, float fraction);
    static void addAdvert(engine::Node* node);

    // Draws the nodes in order into a picture of the window and writes it as an
    // RGB PNG to screenshotPath(); false (and a log line) when it was not written.
    static bool saveScreenToFile(const std::string& name, const std::vector<engine::Node*>* nodes);
    // The screenshot file: "screen.png" in the album folder, or in the writable
    // folder when the platform names no album.
    static std::string screenshotPath();
    // Hand the screenshot to the e-mail composer and to the photo album.
    static void mail(engine::Object* sender);
    static void save(engine::Object* sender);
    static void facebook(engine::Object* sender, engine::Object* delegate);
};
