// A test fixture that launches the game off screen and fails the test when a
// screen asked for an asset that is not there.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

    // A data folder of this test's own that lives until the test ends: fixed
    // names in the shared temporary folder would collide with other runs.
    std::string scratchFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "cannot make a folder like " << pattern;
            return {};
        }
        scratch_.push_back(pattern);
        return pattern;
    }
    ~GameTest() override {
        std::error_code ec;
        for (const std::string& dir : scratch_) std::filesystem::remove_all(dir, ec);
    }

    void TearDown() override {
        if (!harness_) return;
        for (auto& name : harness_->missingAssets()) ADD_FAILURE() << "missing asset: " << name;
        harness_.reset();
    }

private:
    std::unique_ptr<Harness> harness_;
    std::vector<std::string> scratch_;
};

}  // namespace offscreen
