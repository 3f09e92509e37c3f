// A small stand-in for a level in the economy tests: a layer that puts up a
// top tool bar and a tool book the way a level does, answers every delegate of
// the end chain and the dialogs by writing down what it heard, and counts the
// touches that get through to it.
#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "frame/bar/ORB_CommonTopToolBarLayer.h"
#include "frame/book/YL_GameToolsResultDialog.h"
#include "frame/dialogs/YL_LevelUpDialog.h"
#include "frame/dialogs/YL_UnlockToolDialog.h"
#include "frame/end/YL_CheerfulBalloon.h"
#include "frame/end/YL_Congratulations.h"
#include "kit/ImageLabel.h"
#include "shell/StoredKeys.h"

namespace economytest {

struct Setup {
    bool levelBar = true;
    std::vector<int> toolCoins = {10, 20, 30, 40};
};

class Stage : public engine::Layer,
              public ORB_CommonTopToolBarDelegate,
              public YL_GameToolsResultDialogDelegate,
              public YL_CheerfulBalloonDelegate,
              public YL_CongratulationsDelegate,
              public YL_ToolPurchaseDelegate,
              public WVLevelUpDialogDelegate {
public:
    static Stage* create(const Setup& setup) { return engine::create<Stage>(setup); }
    using Layer::init;
    bool init(const Setup& setup) {
        if (!Layer::init()) return false;
        for (std::size_t i = 0; i < setup.toolCoins.size(); ++i) {
            auto* item = ToolItemInfoClass::create();
            item->imageName = i % 2 ? "jinbi.png" : "gem2.png";
            item->coinValue = setup.toolCoins[i];
            tools.push_back(item);
        }
        setTouchEnabled(true);
        setTouchModeTargeted(true);
        bar = ORB_CommonTopToolBarLayer::create(this, setup.levelBar);
        if (!setup.toolCoins.empty()) {
            book = YL_GameToolsResultDialog::AddToolsResultDialogToParentNode(this, {40, 240}, &tools);
            book->setGameToolsResultDialogDelegate(this);
        }
        return true;
    }

    // Lays the stage as the running scene, the bar over it as a level does.
    static Stage* open(offscreen::Harness& h, const Setup& setup = {}) {
        engine::Scene* scene = engine::Scene::create();
        Stage* stage = create(setup);
        scene->addChild(stage, 0);
        scene->addChild(stage->bar, 8);
        engine::Director::get()->replaceScene(scene);
        h.step(2);
        return stage;
    }

    void registerWithTouchDispatcher() override { Layer::registerWithTouchDispatcher(); }
    bool ccTouchBegan(engine::Touch*) override {
        ++touchesReached;
        return true;
    }

    // The level's part of the end chain.
    void CheerfulBalloonActionEnd() override { heard("balloons"); }
    void okCongratulationsAlert() override { heard("ok"); }
    void closeCongratulationsAlert() override { heard("close"); }
    void onAllToolsHavedUsed() override { heard("book exit"); }
    void onToolBarClickSkipCoins() override { heard("skip"); }
    void onToolBarClickNextCoins() override { heard("next"); }
    void upLevelSuccess() override { heard("level up"); }
    void closeUpLevelDialog() override {}
    void onToolClosePurchaseCoins() override {}
    // What a level does with a bought tool: its key, a flush, the news again.
    void onToolPurchaseSucceeded(int index) override {
        heard("bought " + std::to_string(index));
        engine::Store::get()->setBool(keys::kUnlockFan, true);
        engine::Store::get()->flush();
        engine::NotificationCenter::get()->postNotification(notes::kCoinsChanged);
    }

    void heard(const std::string& what) {
        // Every dialog is gone from the scene before it speaks.
        std::size_t dialogs = 0;
        for (engine::Node* n : getParent()->getChildren()) {
            const std::string name = n->className();
            if (name == "YL_Congratulations" || name == "YL_LevelUpDialog" || name == "YL_UnlockToolDialog")
                ++dialogs;
        }
        calls.push_back(dialogs ? what + " (dialog still up)" : what);
    }

    engine::RefVector<ToolItemInfoClass> tools;
    ORB_CommonTopToolBarLayer* bar = nullptr;
    YL_GameToolsResultDialog* book = nullptr;
    std::vector<std::string> calls;
    int touchesReached = 0;
};

// The digits a counter shows now (while it counts, the number on the way).
inline std::string shown(WVImageLabelSpriteFormated* label) { return label->WVImageLabelSprite::getText(); }

inline void setPurse(int coins, int gems, int level = 1) {
    auto* store = engine::Store::get();
    store->setInt(keys::kMyCoins, coins);
    store->setInt(keys::kMyGems, gems);
    store->setInt(keys::kMyLevel, level);
    store->flush();
}

inline engine::Node* onScene(const char* className) {
    for (engine::Node* n : engine::Director::get()->getRunningScene()->getChildren())
        if (std::string(n->className()) == className) return n;
    return nullptr;
}

}  // namespace economytest
