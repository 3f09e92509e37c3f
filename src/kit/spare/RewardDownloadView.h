// The offer box: asks the offer wall for an app to download in exchange for
// unlocking something, turns a loading wheel until the answer is there, then
// shows the app (icon, text, download button) or that none is available.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
class LabelBMFont;
}

class KXRewardDownloadView : public engine::Sprite {
public:
    static constexpr float kPollInterval = 0.08f;

    static KXRewardDownloadView* spriteWithFileName(const std::string& file);
    virtual void initSprite();
    void setDollar(const std::string& text) { price_ = text; }
    void setKey(const std::string& key) { key_ = key; }
    void setName(const std::string& name) { name_ = name; }
    // Copies of the offer that arrived.
    void setOffer(std::string text, std::string iconUrl, std::string arg1, std::string arg2,
                  std::string arg3);

    void checkForDownloadInfo(float dt);
    void stopPolling();
    void loadDownloadUI();
    void loadFailedUI();
    void clickDownloadButton();
    void clickCloseButton();

    engine::LabelBMFont* getTitleLabel() const { return title_; }
    void onEnter() override;
    const char* className() const override { return "KXRewardDownloadView"; }

private:
    std::string name_, key_, price_;
    std::string offerText_, iconUrl_, arg1_, arg2_, arg3_;
    engine::Sprite* loading_ = nullptr;  // children
    engine::Sprite* message_ = nullptr;
    engine::LabelBMFont* title_ = nullptr;
    bool built_ = false;
};
