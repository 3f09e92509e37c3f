// One card of the card memory game: it turns face up with a squeeze, waits, and
// either stays up as half of a pair or turns both itself and its partner back.
#pragma once

#include "engine/ui/MenuItemSprite.h"

class MiniGameCardItem : public engine::MenuItemImage {
public:
    enum class State { FaceUp = 0, FaceDown = 1, Turning = 2 };

    static MiniGameCardItem* createCardItem(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, Callback cb) {
        return engine::create<MiniGameCardItem>(normal, selected, disabled, std::move(cb));
    }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback cb);
    virtual void initSprite();

    void initCardPicType(int id) { pictureId_ = id; }
    bool isPair(const MiniGameCardItem* other) const { return other && other->pictureId_ == pictureId_; }

    void turnFrontWithPreItem(MiniGameCardItem* partner);
    void turnBack();

    State state() const { return state_; }
    int pictureId() const { return pictureId_; }
    // The front picture: "p%d.png" with the picture id + 1.
    std::string frontPicture() const;

    const char* className() const override { return "MiniGameCardItem"; }

private:
    void turnFrontCallBack();
    void turnFrontCallBackEnd();
    void turnBackCallBack();
    void turnBackCallBackEnd() { state_ = State::FaceDown; }

    MiniGameCardItem* partner_ = nullptr;  // the card turned up just before, in the same attempt
    State state_ = State::FaceDown;
    int pictureId_ = 0;
};
