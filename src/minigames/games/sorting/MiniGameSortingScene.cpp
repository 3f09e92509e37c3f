// The sorting game's boxes and queue, the swipes and the steps that play them out.
#include "minigames/games/sorting/MiniGameSortingScene.h"

#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Store.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameTimedScene.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {
const char* path(const std::string& name) { return MiniGameUtil::getSortingPath(name.c_str()); }
// Ids 1 to 16 map to d1.png to d16.png, the same picture for the thing in the queue and for the
// sign on its box.
std::string itemPicture(int id) { return path("d" + std::to_string(id) + ".png"); }
}  // namespace

Scene* MiniGameSortingScene::scene() { return timedGameScene<MiniGameSortingScene>(45); }

bool MiniGameSortingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    best_ = Store::get()->getInt(keys::kBestThree, 0);
    layoutSize_ = kMiniGameSizeDevice;
    const float W = layoutSize_.width, H = layoutSize_.height;
    playLayer_ = Layer::create();
    addChild(playLayer_.get(), 1);
    MiniGameUtil::scaleLayerToMiddleTop(playLayer_.get(), layoutSize_);

    // Comes after playLayer_ and layoutSize_ are set, which the queue needs, and before the boxes
    // are built, since it draws the boxItems_ that they show.
    InitSortArray();

    if (Sprite* frame = Sprite::create(path("kuang.png"))) {
        frame->setPosition(W * 0.5f, H * 0.2f);
        playLayer_->addChild(frame);
    }
    // Boxes 0 and 3 stand on the left, 1 and 2 on the right. ccTouchesMoved relies on this order
    // to tell which boxes a swipe can reach.
    const Vec2 places[4] = {
        {W * 0.2f, H * 0.1f}, {W * 0.8f, H * 0.1f}, {W * 0.8f, H * 0.3f}, {W * 0.2f, H * 0.3f}};
    for (int i = 0; i < 4; ++i) {
        Sprite* box = Sprite::create(path("xiangzi.png"));
        if (!box) box = Sprite::create();
        // ChangeSortArray finds the third and fourth box by the tags 102 and 103 when it opens
        // them.
        box->setTag(100 + i);
        box->setScale(0.8f);
        box->setPosition(places[i]);
        box->setVisible(i < 2);
        // Kept in play layer units, the same space as the queue's pictures, so a flight can use it
        // directly as its target.
        boxPositions_[i] = places[i];
        const Size bs = box->getContentSize();
        if (Sprite* shown = Sprite::create(itemPicture(boxItems_[i]))) {
            shown->setScale(0.6f);
            shown->setPosition(bs.width * 0.5f, bs.height * 0.4f);
            box->addChild(shown);
        }
        playLayer_->addChild(box);
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// The layer must already have a parent to carry the overlay. Until goStart is called, swipes are
// refused and the clock does not count.
void MiniGameSortingScene::initCountDownLayer() {
    if (Node* parent = getParent()) parent->addChild(MiniGameCountDownLayer::scene(this), 10);
    state_ = RunState::CountDown;
}

void MiniGameSortingScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestThree); }

void MiniGameSortingScene::registerWithTouchDispatcher() {
    setTouchPriority(0);
    Layer::registerWithTouchDispatcher();
}

// Gives the four boxes different things by drawing again on a clash with an earlier box; 16 ids
// for 4 boxes always leave a free one. The closed boxes get theirs now too.
void MiniGameSortingScene::ConfirmActorId() {
    for (int i = 0; i < 4; ++i) {
        bool repeated = true;
        while (repeated) {
            boxItems_[i] = createRandomInt(1, 16);
            repeated = false;
            for (int j = 0; j < i; ++j) repeated = repeated || boxItems_[j] == boxItems_[i];
        }
    }
}

// Picks among the open boxes only, with more weight on the newer ones. Of the 100 draws, two boxes
// share 49 and 51, three get 29, 30 and 41, and four get 19, 20, 30 and 31.
int MiniGameSortingScene::confirmNameId() {
    const int r = createRandomInt(0, 99);
    int box = 0;
    if (boxes_ <= 2)
        box = r > 50 ? 0 : 1;
    else if (boxes_ == 3)
        box = r > 70 ? 0 : r >= 41 ? 1 : 2;
    else
        box = r > 80 ? 0 : r >= 61 ? 1 : r >= 31 ? 2 : 3;
    return boxItems_[box];
}

void MiniGameSortingScene::SortInitOneActor(int slot) {
    int id = 0;
    // Allows at most three equal things in a row. If 5 is drawn four times and then 9, the fourth
    // 5 is thrown away and the queue reads 5, 5, 5, 9. The loop can end because at least two boxes
    // with different things are open. lastItem_ starts at 0, which is no id, so the first draw
    // passes.
    for (;;) {
        id = confirmNameId();
        if (id != lastItem_) {
            lastItem_ = id;
            repeats_ = 1;
            break;
        }
        if (repeats_ < 3) {
            ++repeats_;
            break;
        }
    }
    SortActor* actor = SortActor::create();
    actor->id = id;
    actor->picture = Sprite::create(itemPicture(id));
    if (!actor->picture) actor->picture = Sprite::create();
    actor->picture->setAnchorPoint({0.5f, 0.5f});
    // Slot 0 is the front, on the centre of the frame, and each further slot lies one picture
    // height higher.
    actor->picture->setPosition(
        layoutSize_.width * 0.5f,
        layoutSize_.height * 0.2f + float(slot) * actor->picture->getContentSize().height);
    actor->addChild(actor->picture);
    playLayer_->addChild(actor, 1);
    queue_.push_back(actor);
}

void MiniGameSortingScene::InitSortArray() {
    // The box things must be drawn first, because confirmNameId picks the queue's ids from them.
    ConfirmActorId();
    for (int slot = 0; slot < 4; ++slot) SortInitOneActor(slot);
}

// Only play takes swipes: a finger that is still down when the clock runs out
// sorts nothing more.
void MiniGameSortingScene::ccTouchesBegan(const std::vector<Touch*>& touches) {
    if (state_ != RunState::Playing || busy_ || swipeUsed_ || touches.empty()) return;
    // Measured in the play layer, where the queue and the boxes stand.
    swipeStart_ = playLayer_->convertTouchToNodeSpace(touches.back());
}

void MiniGameSortingScene::ccTouchesMoved(const std::vector<Touch*>& touches) {
    if (state_ != RunState::Playing || busy_ || swipeUsed_ || queue_.empty()) return;
    const float W = layoutSize_.width, H = layoutSize_.height;
    for (Touch* t : touches) {
        const Vec2 p = playLayer_->convertTouchToNodeSpace(t);
        const float dx = p.x - swipeStart_.x;
        // A swipe counts once it has moved sideways by more than a tenth of the width and if it
        // began in the lower 40 % of the height. At a width of 640, a move of 60 does nothing yet
        // and 70 sorts.
        if (std::fabs(dx) <= 0.1f * W || swipeStart_.y >= 0.4f * H) continue;
        const int id = queue_.at(0)->id;
        int target = -1;
        if (dx > 0) {
            if (id == boxItems_[1])
                target = 1;
            else if (boxes_ > 2 && id == boxItems_[2])
                target = 2;
        } else {
            // Box 3 opens only as the fourth box, yet testing for more than two is enough, as
            // confirmNameId does not deal its thing before that.
            if (id == boxItems_[0])
                target = 0;
            else if (boxes_ > 2 && id == boxItems_[3])
                target = 3;
        }
        match_ = target >= 0;
        if (match_) {
            flightTarget_ = boxPositions_[target];
            Audio::get()->playEffect("slRight" + std::to_string(createRandomInt(1, 3)) + ".mp3");
        } else {
            Audio::get()->playEffect("slWrong.mp3");
        }
        step_ = Step::Start;
        // Only records the swipe; ChangeSortArray plays it out from the next update. busy_ ends
        // with that step, while swipeUsed_ holds until the finger lifts, so one long drag sorts
        // one thing.
        busy_ = swipeUsed_ = true;
        return;
    }
}

void MiniGameSortingScene::update(float) {
    // The clock goes first: when it runs out it clears busy_, and a thing still in flight is no
    // longer counted.
    GameTimeUpdate();
    ChangeSortArray();
}

void MiniGameSortingScene::GameTimeUpdate() {
    if (state_ != RunState::Playing) return;
    if (countGameFrame(frames_, frameLimit_, score_, bar_, this, this)) {
        state_ = RunState::Over;
        busy_ = false;
    }
}

void MiniGameSortingScene::ChangeSortArray() {
    if (!busy_ || queue_.empty()) return;
    if (step_ == Step::Start) {
        if (!match_) {
            queue_.at(0)->picture->runAction(blink(0.25f, 5));
        } else {
            // The newcomer joins in slot 4 before the loop, so it moves down with the others and
            // four things remain once the front one is gone.
            SortInitOneActor(4);
            for (std::size_t i = 0; i < queue_.size(); ++i) {
                Sprite* pic = queue_.at(i)->picture;
                const Vec2 q = pic->getPosition();
                if (i == 0)
                    pic->runAction(spawn(moveTo(0.25f, flightTarget_), scaleTo(0.25f, 0.1f)));
                else
                    pic->runAction(moveTo(0.25f, flightTarget_));
                // Each thing takes the place of the one ahead. The front flies to the box and
                // leaves its old spot in flightTarget_ for the second, which leaves its own for
                // the third, and so on.
                flightTarget_ = q;
            }
        }
        step_ = Step::Waiting;
        stepFrames_ = 0;
        return;
    }
    // Fifteen frames are the 0.25 seconds of the moves at 60 frames per second, so the front thing
    // is removed only when its flight is over.
    if (step_ != Step::Waiting || ++stepFrames_ < kStepFrames) return;
    if (match_) {
        queue_.at(0)->removeFromParentAndCleanup(true);
        queue_.erase(0);
        ++sorted_;
        // Opening a box also widens the draw in confirmNameId, so its thing first appears at the
        // back of the queue with the next match.
        if (sorted_ == 6) {
            if (Node* box = playLayer_->getChildByTag(102)) box->setVisible(true);
            boxes_ = 3;
        } else if (sorted_ == 12) {
            if (Node* box = playLayer_->getChildByTag(103)) box->setVisible(true);
            boxes_ = 4;
        }
        score_ = sorted_;
    }
    // Runs after a miss too: the front thing stays, and a new swipe can try it again.
    busy_ = false;
    step_ = Step::None;
    match_ = false;
}
