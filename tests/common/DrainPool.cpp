// Every test program drains the autorelease pool after each test, as a frame's
// end would, so that objects a test made and let go are freed before the next.
#include <gtest/gtest.h>

#include "engine/base/Object.h"

namespace {

class DrainPool : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::drain(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
    return true;
}();

}  // namespace
