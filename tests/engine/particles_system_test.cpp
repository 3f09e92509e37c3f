// Particle systems from particle files: emission, motion and removal.
#include <fstream>

#include "engine/particles/ParticleSystem.h"
#include "ui_stage.h"

namespace uitest {
namespace {

// Writes a particle list to the asset folder, steps the system made from it by whole frames, and
// checks counts, positions and pixels. writeList makes the file, ParticleSystem::create reads it,
// and frame() moves the system once it is on the scene. The fixed random source lets the results
// be worked out by hand: at sixty frames and ten particles a second, one is born every sixth
// frame.
class ParticleTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // Every variance lands on its midpoint.
        ParticleSystem::setDefaultRandomSource([] { return 0.5f; });
    }
    void TearDown() override {
        // The source is static, shared by all systems, so it must not stay set for later tests.
        ParticleSystem::setDefaultRandomSource(nullptr);
        Stage::TearDown();
    }
    // Ten particles a second of one second each, for the given duration.
    std::string writeList(float duration, const std::string& extra = "") {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before create reads it. A duration of -1 gives an emitter that does not run out, while
        // 0.2 ends emission after twelve frames. The extra keys go last, inside the same dict.
        std::ofstream(assetDir() + "/sparkle.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
               "<key>maxParticles</key><integer>10</integer>\n"
               "<key>duration</key><real>"
            << duration
            << "</real>\n"
               "<key>particleLifespan</key><real>1</real>\n"
               "<key>particleLifespanVariance</key><real>0.5</real>\n"
               "<key>angle</key><real>90</real><key>angleVariance</key><real>30</real>\n"
               "<key>speed</key><real>60</real>\n"
               "<key>gravityx</key><real>0</real><key>gravityy</key><real>0</real>\n"
               "<key>startParticleSize</key><real>8</real>\n"
               "<key>finishParticleSize</key><real>2</real>\n"
               "<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>\n"
               "<key>blendFuncSource</key><integer>770</integer>\n"
               "<key>blendFuncDestination</key><integer>1</integer>\n"
               "<key>textureFileName</key><string>none.png</string>\n"
            << extra << "</dict></plist>\n";
        return "sparkle.plist";
    }
};

TEST_F(ParticleTest, EmitsAtItsRateUpToItsMaximum) {
    ParticleSystem* p = ParticleSystem::create(writeList(-1));
    ASSERT_NE(p, nullptr);
    scene()->addChild(p);
    // Five births take 5 * 6 = 30 frames; one more puts the count clearly past the fifth.
    frame(31);  // half a second
    EXPECT_EQ(p->getParticleCount(), 5u);
    p->setEmissionRate(100);
    // A hundred a second would add fifty in this half second. The first five are at most about 0.4
    // seconds old, so they outlive it and leave room for only five more.
    frame(30);
    EXPECT_EQ(p->getParticleCount(), 10u) << "never more than the maximum";
    EXPECT_TRUE(p->isActive());
    // Additive in the file; the colours are premultiplied, so the source is one.
    EXPECT_EQ(p->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE}));
}

TEST_F(ParticleTest, RemovesItselfWhenFinishedOnlyWhenAsked) {
    for (bool autoRemove : {true, false}) {
        SCOPED_TRACE(autoRemove);
        Ref<ParticleSystem> p = ParticleSystem::create(writeList(0.2f));  // looked at after removal
        ASSERT_NE(p.get(), nullptr);
        p->setAutoRemoveOnFinish(autoRemove);
        Node* gem = Node::create();
        scene()->addChild(gem);
        gem->addChild(p, 200);
        // Fifteen frames are 0.25 seconds: past the 0.2 of emission but short of the one-second
        // life, so particles remain while the emitter is off.
        frame(15);
        EXPECT_GT(p->getParticleCount(), 0u);
        EXPECT_FALSE(p->isActive()) << "the duration is over";
        // The last particle is born by 0.2 seconds and dies by 1.2; the 75 frames so far make
        // 1.25.
        frame(60);
        EXPECT_EQ(p->getParticleCount(), 0u);
        EXPECT_EQ(gem->getChildrenCount(), autoRemove ? 0u : 1u);
        gem->removeFromParent();
        frame();
    }
}

TEST_F(ParticleTest, StopAndReset) {
    ParticleSystem* p = ParticleSystem::create(writeList(-1));
    scene()->addChild(p);
    frame(30);
    p->stopSystem();
    // Stopping ends births only. Living particles still age and die, so the later count may be
    // lower than this one.
    std::size_t alive = p->getParticleCount();
    frame(5);
    EXPECT_LE(p->getParticleCount(), alive) << "no new particles";
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    // Emission time starts over after a reset: births at six and twelve frames make two by the
    // thirteenth.
    frame(13);
    EXPECT_EQ(p->getParticleCount(), 2u);
}

TEST_F(ParticleTest, BadFilesGiveNoSystem) {
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
    // This list parses but holds only a duration, without the other keys writeList gives, and is
    // refused like a missing file.
    std::ofstream(assetDir() + "/empty.plist")
        << "<plist><dict><key>duration</key><real>1</real></dict></plist>";
    EXPECT_EQ(ParticleSystem::create("empty.plist"), nullptr);
    std::ofstream(assetDir() + "/bad.plist") << "not a list";
    EXPECT_EQ(ParticleSystem::create("bad.plist"), nullptr);
}

TEST_F(ParticleTest, GravityParticlesFlyAlongTheirAngle) {
    ParticleSystem* p = ParticleSystem::create(writeList(-1));
    p->setPosition(100, 100);
    scene()->addChild(p);
    frame(31);
    std::vector<Vec2> at = p->particlePositionsInWorld();
    ASSERT_EQ(at.size(), 5u);
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i].x, 100, 1e-3);  // straight up at 60 points a second
        if (i > 0) { EXPECT_LT(at[i].y, at[i - 1].y) << "older ones are higher"; }
    }
    // Born at 0.1 seconds and seen at 0.5, the oldest has flown for 0.4, so y is about 100 + 24 =
    // 124. A frame of flight is one point, so the tolerance is a frame and a half.
    EXPECT_NEAR(at.front().y, 100 + 60 * 0.4f, 1.5f);
}

TEST_F(ParticleTest, DrawsASquarePerParticleInItsColour) {
    ParticleSystem* p = ParticleSystem::create(writeList(-1));
    p->setPosition(100, 100);
    scene()->addChild(p);
    frame(7);  // the first particle, just born: red, 8 points wide
    ASSERT_EQ(p->getParticleCount(), 1u);
    draw();
    // The square reaches four points each way from its centre, so (100, 101) lies inside it and
    // (100, 110) outside.
    Color4B c = pixel(100, 101);
    EXPECT_GT(c.r, 240);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(pixel(100, 110), (Color4B{0, 0, 0, 0}));
}

TEST_F(ParticleTest, FreeParticlesStayWhereTheyWereEmittedGroupedOnesFollow) {
    struct Case {
        ParticlePositionType type;
        float shift;  // how far the particles move with the emitter
    } cases[] = {{ParticlePositionType::Free, 0}, {ParticlePositionType::Grouped, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        ParticleSystem* p = ParticleSystem::create(writeList(-1));
        p->setPositionType(c.type);
        p->setPosition(100, 100);
        scene()->addChild(p);
        frame(20);
        std::vector<Vec2> before = p->particlePositionsInWorld();
        p->setPosition(150, 100);
        // No frame runs between the two readings, so a change in x comes from moving the emitter
        // alone: 0 for Free, 150 - 100 = 50 for Grouped.
        std::vector<Vec2> after = p->particlePositionsInWorld();
        ASSERT_EQ(before.size(), after.size());
        EXPECT_NEAR(after[0].x - before[0].x, c.shift, 1e-3);
        p->removeFromParent();
        frame();
    }
}

TEST_F(ParticleTest, RadiusParticlesCloseInOnTheEmitter) {
    ParticleSystem* p = ParticleSystem::create(writeList(-1,
                                                         "<key>emitterType</key><integer>1</integer>"
                                                         "<key>maxRadius</key><real>50</real>"
                                                         "<key>minRadius</key><real>0</real>"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getEmitterMode(), EmitterMode::Radius);
    p->setPosition(100, 100);
    scene()->addChild(p);
    frame(31);
    std::vector<Vec2> at = p->particlePositionsInWorld();
    ASSERT_GE(at.size(), 2u);
    float oldest = at.front().distance({100, 100}), newest = at.back().distance({100, 100});
    EXPECT_LT(oldest, newest);
    EXPECT_LE(newest, 50.001f);
    // At 0.4 of its life the oldest has come 40 percent of the way from maxRadius to minRadius: 50
    // * 0.6 = 30 points out.
    EXPECT_NEAR(oldest, 50 * (1 - 0.4f), 1.5f);
}

}  // namespace
}  // namespace uitest
