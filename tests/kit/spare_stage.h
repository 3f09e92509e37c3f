// The real game off screen with an empty scene on stage, for the spare
// widgets that no screen opens: a test adds one, plays it by touch or tilt and
// may keep a screenshot of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "GameTest.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"

namespace sparetest {

class SpareStage : public offscreen::GameTest {
protected:
    engine::Scene* stage(offscreen::Options o = {}) {
        start(o);
        engine::Scene* s = engine::Scene::create();
        engine::Director::get()->replaceScene(s);
        h().step();
        h().takeEvents();
        return s;
    }
    // Kept in the test folder, named by the test and the surface size.
    void keepShot(const std::string& what) {
        const auto& o = h().options();
        const auto path =
            std::filesystem::path(::testing::TempDir()) /
            ("spare_" + what + "_" + std::to_string(o.width) + "x" + std::to_string(o.height) + ".png");
        EXPECT_TRUE(h().shot(path.string())) << path;
    }
    // Whether the driver's tree shows the node as taking a finger.
    static std::optional<bool> enabledInTree(const engine::Node* n) {
        engine::NodeInfo info;
        n->inspect(info);
        return info.enabled;
    }
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (auto& e : h().takeEvents())
            if (e.kind == offscreen::Event::Kind::Effect) names.push_back(e.name);
        return names;
    }
};

}  // namespace sparetest
