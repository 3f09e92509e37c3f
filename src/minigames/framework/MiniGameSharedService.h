// What the mini-games share across screens: the prop the player holds.
#pragma once

#include <string>

#include "engine/base/Object.h"

class MiniGamePropInfo : public engine::Object {
public:
    static MiniGamePropInfo* create() { return engine::create<MiniGamePropInfo>(); }
    bool init() { return true; }

    std::string getPicName() const { return picName_; }
    void setPicName(std::string s) { picName_ = std::move(s); }
    // The store key that winning the prop sets.
    std::string getKeyName() const { return keyName_; }
    void setKeyName(std::string s) { keyName_ = std::move(s); }
    int getBoxNum() const { return boxNum_; }
    void setBoxNum(int n) { boxNum_ = n; }

private:
    std::string picName_, keyName_;
    int boxNum_ = 1;
};

class MiniGameSharedService : public engine::Object {
public:
    // Made on first use and never freed.
    static MiniGameSharedService* getGameInstance();
    // The most gems that one game pays.
    int getMaxCoins() const { return 30; }

    // The prop the player holds, or null.
    engine::Ref<MiniGamePropInfo> currentProp;
};
