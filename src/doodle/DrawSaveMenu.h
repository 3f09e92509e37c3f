// A "save and share" pop-up: the album and three ways to share. It only
// reports each press to its listener; closing it is the listener's business.
#pragma once

#include "doodle/Selector.h"
#include "engine/node/Layer.h"

namespace ZembraDraw {

class DrawSaveMenu : public engine::Layer, public CloseReporter {
public:
    bool init() override;
    void keyBackClicked() override;

    virtual SEL_Sender getSaveToAlbumSelector() const { return album_; }
    virtual void setSaveToAlbumSelector(SEL_Sender s) { album_ = s; }
    virtual SEL_Sender getShareToTwitterSelector() const { return twitter_; }
    virtual void setShareToTwitterSelector(SEL_Sender s) { twitter_ = s; }
    virtual SEL_Sender getShareToFacebookSelector() const { return facebook_; }
    virtual void setShareToFacebookSelector(SEL_Sender s) { facebook_ = s; }
    virtual SEL_Sender getShareWithMailSelector() const { return mail_; }
    virtual void setShareWithMailSelector(SEL_Sender s) { mail_ = s; }

    void closeButtonPressedCallback(engine::Object* sender);
    void albumButtonPressedCallback(engine::Object* sender);
    void twitterBtnPressedCallback(engine::Object* sender);
    void facebookBtnPressedCallback(engine::Object* sender);
    void mailBtnPressedCallback(engine::Object* sender);

    const char* className() const override { return "DrawSaveMenu"; }

private:
    SEL_Sender album_ = nullptr, twitter_ = nullptr, facebook_ = nullptr, mail_ = nullptr;
};

}  // namespace ZembraDraw
