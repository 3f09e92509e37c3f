// Layout and device helpers of the mini-games: picture paths of each game's
// folder, the device tests, fit and fill scales, layers pinned to a window edge
// (the kit's own pinning), number strings, and the two small free helpers that
// scale a design value for the device and draw a random integer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Utilities.h"

namespace engine {
class MenuItemSprite;
}

class MiniGameUtil : private KXUtilities {
public:
    MiniGameUtil() = delete;

    // "MiniGames/<folder>/<name>", valid until the end of the frame.
    static const char* getGetJumpLadderPath(const char* name);
    static const char* getJumpPath(const char* name);
    static const char* getBirdFlyPath(const char* name);
    static const char* getBreakOutPath(const char* name);
    static const char* getFishingPath(const char* name);
    static const char* getCardMemoryPath(const char* name);
    static const char* getFindDiffPath(const char* name);
    static const char* getSortingPath(const char* name);
    static const char* getWhackBooPath(const char* name);
    static const char* getGetThingPath(const char* name);
    // Pictures that all mini-game screens share.
    static const char* getUICommonPath(const char* name);

    static bool isIpad();
    // An iPhone whose window is taller than 960 points.
    static bool isPhoneRetina();
    using KXUtilities::shouldShowHighRetinaImages;

    using KXUtilities::calculateFillScaleTimes;
    using KXUtilities::calculateFitScaleTimes;
    using KXUtilities::extendStripToWindowEdges;
    using KXUtilities::getLocationByTouchesInNode;
    using KXUtilities::scaleLayerToLeftbottom;
    using KXUtilities::scaleLayerToLeftTop;
    using KXUtilities::scaleLayerToMiddleBottom;
    using KXUtilities::scaleLayerToMiddleTop;
    using KXUtilities::scaleLayerToRightbottom;
    using KXUtilities::scaleLayerToRightTop;

    static std::string convertIntToString(int n);

    // A picture of the shared folder, or an empty sprite when it cannot be
    // loaded, so that a screen lays itself out whatever its pictures.
    static engine::Sprite* commonSprite(const std::string& name);
    // A picture of the shared folder stretched across the design's width with
    // its top `drop` points below the design's top, added to a layer pinned to
    // the window's top and repeated out to the window's side edges.
    static engine::Sprite* addTopStrip(engine::Node* layer, const char* picture, engine::Size design,
                                       float drop = 0, int z = 0);
    // A button of two pictures of the shared folder, normal and pressed.
    static engine::MenuItemSprite* commonButton(const std::string& normal, const std::string& pressed,
                                                std::function<void(engine::Object*)> action);

    // The coin total under "MY_COINS", which no screen shows.
    static void setTotalCoins(int n);
    static int getTotalCoins();
};

// A design distance or speed for this device: doubled where the large art is shown.
float dynamicValue(float v);
// A whole number in [lo, hi]; lo when the range is empty.
int createRandomInt(int lo, int hi);
