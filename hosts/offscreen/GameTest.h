// A test fixture that launches the game off screen and fails the test when a
// screen asked for an asset that is not there.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Harness.h"

namespace offscreen {

class GameTest : public ::testing::Test {
protected:
    // Launches at a surface size; call from the test or from SetUp.
    Harness& start(Options o = {}) {
        harness_ = std::make_unique<Harness>(std::move(o));
        EXPECT_TRUE(harness_->launch()) << harness_->error();
        return *harness_;
    }
    Harness& h() { return *harness_; }

    void TearDown() override {
        if (!harness_) return;
        for (auto& name : harness_->missingAssets()) ADD_FAILURE() << "missing asset: " << name;
        harness_.reset();
    }

private:
    std::unique_ptr<Harness> harness_;
};

}  // namespace offscreen
