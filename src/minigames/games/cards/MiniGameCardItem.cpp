// Turning a memory card up and down.
#include "minigames/games/cards/MiniGameCardItem.h"

#include "engine/actions/Actions.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/cards/MiniGameCardMemoryLayer.h"

using namespace engine;

bool MiniGameCardItem::init(const std::string& normal, const std::string& selected,
                            const std::string& disabled, Callback cb) {
    if (!MenuItemImage::init(normal, selected, disabled, std::move(cb))) return false;
    initSprite();
    return true;
}

void MiniGameCardItem::initSprite() {
    state_ = State::FaceDown;
    partner_ = nullptr;
}

// Ids count from 0 and files from 1: id 0 is p1.png and id 17 is p18.png.
std::string MiniGameCardItem::frontPicture() const {
    return MiniGameUtil::getCardMemoryPath(("p" + std::to_string(pictureId_ + 1) + ".png").c_str());
}

// The card stays in Turning for the whole 1.1 seconds, so it takes no tap and doesn't count as
// face up until the closing wait is over. The picture is swapped at the narrowest point of the
// squeeze.
void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* partner) {
    partner_ = partner;
    state_ = State::Turning;
    runAction(sequence(scaleTo(0.3f, 0.2f, 1.0f), call([this] { turnFrontCallBack(); }), scaleTo(0.3f, 1.0f),
                       delay(0.5f), call([this] { turnFrontCallBackEnd(); })));
}

void MiniGameCardItem::turnFrontCallBack() {
    const std::string front = frontPicture();
    // Both images change, or a press would show the back again.
    setNormalImage(front);
    setSelectedImage(front);
}

void MiniGameCardItem::turnFrontCallBackEnd() {
    state_ = State::FaceUp;
    // The first card of an attempt has no partner and simply stays up. Only the second judges the
    // pair, so a miss costs one point, not two.
    if (!partner_ || isPair(partner_)) return;
    --MiniGameCardMemoryLayer::score;
    partner_->turnBack();
    turnBack();
}

void MiniGameCardItem::turnBack() {
    state_ = State::Turning;
    runAction(sequence(scaleTo(0.3f, 0.2f, 1.0f), call([this] { turnBackCallBack(); }), scaleTo(0.3f, 1.0f),
                       call([this] { turnBackCallBackEnd(); })));
}

// Restores the same back picture the card was dealt with.
void MiniGameCardItem::turnBackCallBack() {
    const std::string back = MiniGameUtil::getCardMemoryPath("p19.png");
    setNormalImage(back);
    setSelectedImage(back);
}
