// Selling one locked tool of a level for gems: the tool's picture, a caption,
// the price beside a gem, and an unlock button. Too few gems open the gem
// shortage notice instead; a sale tells the level, which opens the tool.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/node/Layer.h"

namespace KXUI {
class KXPopLayer;
}
class WVImageLabelSpriteFormated;

class YL_ToolPurchaseDelegate {
public:
    virtual void onToolPurchaseSucceeded(int toolIndex) = 0;
    virtual void onToolClosePurchaseCoins() = 0;

protected:
    ~YL_ToolPurchaseDelegate() = default;
};

namespace economy {
inline constexpr int kUnlockToolDialogZ = 130;
}

class YL_UnlockToolDialog : public engine::Layer {
public:
    // An empty caption shows the general one.
    static YL_UnlockToolDialog* create(int gemPrice, const std::string& toolImage, int toolIndex,
                                       const std::string& textImage) {
        return engine::create<YL_UnlockToolDialog>(gemPrice, toolImage, toolIndex, textImage);
    }
    using Layer::init;
    virtual bool init(int gemPrice, const std::string& toolImage, int toolIndex,
                      const std::string& textImage);

    void setToolPurchaseDelegate(YL_ToolPurchaseDelegate* delegate) { delegate_ = delegate; }
    void clickUnlock(engine::Object* sender);
    void clickClose();
    void loadCB() {}
    WVImageLabelSpriteFormated* priceLabel() const { return priceLabel_; }

    const char* className() const override { return "YL_UnlockToolDialog"; }

private:
    KXUI::KXPopLayer* modalLayer_ = nullptr;
    int gemsOwned_ = 0;
    int gemPrice_ = 0;
    YL_ToolPurchaseDelegate* delegate_ = nullptr;
    int toolIndex_ = 0;
    WVImageLabelSpriteFormated* priceLabel_ = nullptr;
};
