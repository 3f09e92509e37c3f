// The stage-complete pop-up. After a finished level it offers only done; after
// a skip it offers OK and a close button. The choice goes to the delegate once
// the pop-up has gone.
#pragma once

#include "engine/base/Object.h"
#include "engine/node/Layer.h"

namespace KXUI {
class KXPopLayer;
}

class YL_CongratulationsDelegate {
public:
    virtual void okCongratulationsAlert() = 0;
    virtual void closeCongratulationsAlert() = 0;

protected:
    ~YL_CongratulationsDelegate() = default;
};

namespace economy {
inline constexpr int kCongratulationsZ = 150;
}

class YL_Congratulations : public engine::Layer {
public:
    static YL_Congratulations* create(bool skipped) { return engine::create<YL_Congratulations>(skipped); }
    using Layer::init;
    virtual bool init(bool skipped);
    void setCongratulationsDelegate(YL_CongratulationsDelegate* delegate) { delegate_ = delegate; }
    void clickOK();
    void clickClose();

    const char* className() const override { return "YL_Congratulations"; }

private:
    enum class Choice { Ok, Close };
    void leave(Choice choice);

    KXUI::KXPopLayer* modalLayer_ = nullptr;
    bool skipped_ = false;
    YL_CongratulationsDelegate* delegate_ = nullptr;
};
