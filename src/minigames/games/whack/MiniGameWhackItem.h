// One item of the whack game: a coin, clock or bomb that rises out of its hole,
// stays up for a moment and sinks back, and answers a tap with its hit effect
// and a score pop-up.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/MenuItemSprite.h"

class MiniGameWhackItem : public engine::MenuItemImage {
public:
    enum class State { Up = 0, Down = 1, Moving = 2 };
    // The up picture of each kind, and the points it is worth.
    static const char* const picName[5];
    static constexpr int kPoints[5] = {40, 200, 100, 5, -5};

    static MiniGameWhackItem* createCardItem(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, Callback cb) {
        return engine::create<MiniGameWhackItem>(normal, selected, disabled, std::move(cb));
    }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback cb);
    virtual void initSprite();

    void initCardPicType(int kind);
    void setInitPosition(engine::Vec2 p) { home_ = p; }
    bool isPair(const MiniGameWhackItem* other) const { return other && other->kind_ == kind_; }
    // Shows the up picture of a kind.
    void showPicture(int kind);

    void goOut(engine::Vec2 delta, int seconds);
    void goIn(engine::Vec2 delta);
    void bSelectedAndFadeOut();
    void displayBoomAction();
    void displayScore();

    // v where the large art is shown, else v / 2.
    static float dynamicValue(float v);

    State state() const { return state_; }
    int kind() const { return kind_; }
    bool inUse() const { return inUse_; }
    void setInUse(bool on) { inUse_ = on; }
    bool shield() const { return shield_; }
    void setShield(bool on) { shield_ = on; }
    engine::Vec2 home() const { return home_; }

    const char* className() const override { return "MiniGameWhackItem"; }

private:
    void goOutCallBack() { state_ = State::Up; }
    void goOutCallBackEnd();
    void goInCallBack();
    void bSelectedAndFadeOutCallBack();
    void displayScoreEndCallBack(engine::Node* popup);
    void reset();

    engine::Vec2 home_;
    State state_ = State::Down;
    int kind_ = 255;
    bool inUse_ = false;
    bool shield_ = true;
    bool popUpDone_ = true, hitDone_ = true;
};
