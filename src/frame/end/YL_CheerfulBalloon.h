// The cheer at the end of a level: four flapping balloons rise across the
// screen over a modal layer, and when the fourth has gone the delegate is told
// and the screen below can be touched again.
#pragma once

#include "engine/base/Object.h"
#include "engine/node/Layer.h"

namespace KXUI {
class KXPopLayer;
}

class YL_CheerfulBalloonDelegate {
public:
    virtual void CheerfulBalloonActionEnd() = 0;

protected:
    ~YL_CheerfulBalloonDelegate() = default;
};

class YL_CheerfulBalloon : public engine::Layer {
public:
    static YL_CheerfulBalloon* create() { return engine::create<YL_CheerfulBalloon>(); }
    bool init() override;
    void setCheerfulBalloonDelegate(YL_CheerfulBalloonDelegate* delegate) { delegate_ = delegate; }
    int getRisenCount() const { return risenCount_; }

    const char* className() const override { return "YL_CheerfulBalloon"; }

private:
    void balloonArrived(engine::Node* balloon);

    KXUI::KXPopLayer* modalLayer_ = nullptr;
    int risenCount_ = 0;
    YL_CheerfulBalloonDelegate* delegate_ = nullptr;
};
