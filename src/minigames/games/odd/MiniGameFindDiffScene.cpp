// The grids of the odd-picture game, where the odd one hides, the tap and the clock.
#include "minigames/games/odd/MiniGameFindDiffScene.h"

#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameTimedScene.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

// The picture lookup shared by the marker and the grids; the numbered names run from a1 to a24,
// three for each of the eight sets that getPairId can draw.
const char* path(const std::string& name) { return MiniGameUtil::getFindDiffPath(name.c_str()); }
std::string numbered(int n) { return "a" + std::to_string(n) + ".png"; }

// A draw from 1 to 90 sorted into three places, the last the likeliest.
int ofThree() {
    // Each place owns 30 of the 90 numbers: 61 to 90 gives 0, 31 to 60 gives 1 and 1 to 30 gives
    // 2.
    const int d = createRandomInt(1, 90);
    return d > 60 ? 0 : d > 30 ? 1 : 2;
}
// The same idea with four bands of 25: a draw of 80 gives place 0, 60 gives 1, 30 gives 2 and 25
// gives 3.
int ofFour() {
    const int d = createRandomInt(1, 100);
    return d > 75 ? 0 : d > 50 ? 1 : d > 25 ? 2 : 3;
}

}  // namespace

Scene* MiniGameFindDiffScene::scene() { return timedGameScene<MiniGameFindDiffScene>(45); }

bool MiniGameFindDiffScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    best_ = Store::get()->getInt(keys::kBestOne, 0);
    // The size of a1.png stands for every picture: both the layout and the tap test use cell_, so
    // the other pictures need the same size to line up with their hit areas.
    if (Sprite* first = Sprite::create(path("a1.png"))) cell_ = first->getContentSize();
    layoutSize_ = kMiniGameSizeDevice;

    // A missing image leaves an empty sprite, because the tap and update code use marker_ without
    // a null check.
    marker_ = Sprite::create(path("select1.png"));
    if (!marker_) marker_ = Sprite::create();
    marker_->setVisible(false);
    addChild(marker_, 2);

    // Needs layoutSize_ and cell_ from above, as the centring is computed from both.
    InitPicMatrix(rows_, columns_);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// Call it once the layer has a parent, since the overlay is hung beside the layer and not in it.
// The state then stays at CountDown, with the clock still, until goStart sets Playing.
void MiniGameFindDiffScene::initCountDownLayer() {
    if (Node* parent = getParent()) parent->addChild(MiniGameCountDownLayer::scene(this), 10);
    state_ = RunState::CountDown;
}

void MiniGameFindDiffScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestOne); }

void MiniGameFindDiffScene::registerWithTouchDispatcher() {
    setTouchModeTargeted(false);
    setTouchPriority(0);
    Layer::registerWithTouchDispatcher();
}

// Draws again until the set differs from the one before, so two grids in a row never share their
// pictures. lastPair_ starts at -1, which no draw can equal, so the first draw stands.
int MiniGameFindDiffScene::getPairId() {
    int k = 0;
    do k = createRandomInt(0, 7);
    while (k == lastPair_);
    lastPair_ = k;
    return k;
}

// The bands of finds_ must agree with the grid sizes set in ccTouchesBegan: 2 x 2 up to 2 finds,
// then 2 x 3, 3 x 3, 3 x 4 and, from 12 on, 4 x 4 (rows first). A place outside the grid would
// match no cell, and oddIndex_ would keep its value from the grid before.
void MiniGameFindDiffScene::confirmRuleDifId() {
    if (finds_ <= 2) {
        oddRow_ = createRandomInt(1, 100) <= 5 ? 1 : 0;
        oddColumn_ = createRandomInt(1, 10) <= 5 ? 1 : 0;
    } else if (finds_ <= 5) {
        oddRow_ = createRandomInt(1, 10) <= 5 ? 1 : 0;
        oddColumn_ = ofThree();
    } else if (finds_ <= 8) {
        oddRow_ = ofThree();
        oddColumn_ = ofThree();
    } else if (finds_ <= 11) {
        oddRow_ = ofThree();
        oddColumn_ = ofFour();
    } else {
        oddRow_ = ofFour();
        oddColumn_ = ofFour();
    }
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    const float gap = dynamicValue(10);
    const int k = getPairId();
    // Set k owns the pictures 3k+1 to 3k+3 and the last is the odd one: for k = 2 the grid is
    // filled with a7 or a8 and hides a9.
    const std::string odd = numbered(3 * k + 3);
    const float W = layoutSize_.width, H = layoutSize_.height, w = cell_.width, h = cell_.height;
    // Centres the grid across the width, and below within the lower nine tenths of the height.
    // With W = 320, two columns of 100 and a gap of 10, x0 is (320 - 200 - 10) / 2 = 55.
    const float x0 = (W - float(columns) * w - float(columns - 1) * gap) / 2;
    const float y0 = (0.9f * H - float(rows) * h - float(rows - 1) * gap) / 2;
    std::string plain;
    if (finds_ <= 5)
        plain = numbered(3 * k + 2);
    else if (finds_ <= 11)
        plain = numbered(3 * k + 1);
    else
        plain = numbered(createRandomInt(1, 100) <= 50 ? 3 * k + 1 : 3 * k + 2);
    // Must run before the loops, which compare each cell with oddRow_ and oddColumn_.
    confirmRuleDifId();

    // Cells are stored column by column, so a cell's index is column * rows + row, the formula
    // used for oddIndex_. With 2 rows, column 2 and row 1 give index 5. Swapping the loops would
    // break the match with the tapped index.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            Picture* cell = Picture::create();
            const bool isOdd = r == oddRow_ && c == oddColumn_;
            if (isOdd) oddIndex_ = oddColumn_ * rows + oddRow_;
            cell->picture = Sprite::create(path(isOdd ? odd : plain));
            if (!cell->picture) cell->picture = Sprite::create();
            cell->picture->setAnchorPoint({0.5f, 0.5f});
            cell->picture->setPosition(x0 + float(c) * (w + gap) + w / 2, y0 + float(r) * (h + gap) + h / 2);
            cell->picture->setOpacity(0);
            cell->addChild(cell->picture);
            cell->picture->runAction(fadeIn(0.5f));
            addChild(cell, 2);
            pictures_.push_back(cell);
        }
    }
}

void MiniGameFindDiffScene::ccTouchesBegan(const std::vector<Touch*>& touches) {
    // One answer per grid: further taps are ignored until update has put up the next one.
    if (answering_) return;
    for (Touch* t : touches) {
        const Vec2 p = convertTouchToNodeSpace(t);
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            Sprite* pic = pictures_.at(i)->picture;
            const Vec2 at = pic->getPosition();
            // The hit area is the picture's own box, edges included, so a tap in the gap between
            // two pictures counts for neither.
            if (std::fabs(at.x - p.x) > cell_.width / 2 || std::fabs(at.y - p.y) > cell_.height / 2) continue;
            marker_->setPosition(at);
            marker_->setVisible(true);
            // The fade of the previous answer has run the marker's opacity down, so it is restored
            // before each new one.
            marker_->setOpacity(255);
            const bool found = int(i) == oddIndex_;
            if (found) {
                // The two sounds keep their old names: "wrong" is the find.
                Audio::get()->playEffect("touchWrong.mp3");
                score_ += 2;
                ++finds_;
                // Only the size for the next grid changes here; the cells on screen stay until
                // ChangMatrixStyle rebuilds them. Between these counts the size is kept.
                switch (finds_) {
                    case 3:
                        rows_ = 2, columns_ = 3;
                        break;
                    case 6:
                        rows_ = 3, columns_ = 3;
                        break;
                    case 9:
                        rows_ = 3, columns_ = 4;
                        break;
                    case 12:
                        rows_ = 4, columns_ = 4;
                        break;
                }
            } else {
                Audio::get()->playEffect("touchCorrect.mp3");
            }
            if (Texture2D* tex = TextureCache::get()->addImage(path(found ? "select2.png" : "select1.png")))
                marker_->setTexture(tex);
            marker_->runAction(fadeOut(0.5f));
            answering_ = true;
            answerFrames_ = 0;
            // A wrong tap also costs the grid: it fades and is replaced just like a found one,
            // only without points. The fade takes half a second, 30 frames at 60 per second, and
            // so ends within the 40 frames of kAnswerFrames.
            for (Picture* cell : pictures_) cell->picture->runAction(fadeOut(0.5f));
            return;
        }
    }
}

void MiniGameFindDiffScene::update(float) {
    if (state_ != RunState::Playing) return;
    GameTimeUpdate();
    // The state is tested again because the clock may just have run out, and then no new grid is
    // built.
    if (state_ != RunState::Playing || !answering_) return;
    if (++answerFrames_ >= kAnswerFrames) {
        answering_ = false;
        marker_->setVisible(false);
        ChangMatrixStyle();
    }
}

void MiniGameFindDiffScene::GameTimeUpdate() {
    if (countGameFrame(frames_, frameLimit_, score_, bar_, this, this)) {
        state_ = RunState::Over;
        answering_ = false;
    }
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    // The old cells must leave both the layer and pictures_. InitPicMatrix only appends, so
    // leftovers would shift the new indices away from oddIndex_.
    for (Picture* cell : pictures_) {
        cell->setVisible(false);
        cell->removeFromParentAndCleanup(true);
    }
    pictures_.clear();
    InitPicMatrix(rows_, columns_);
}
