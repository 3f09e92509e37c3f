// How long one move event of the highlighter takes: a 300-point segment laid
// into the canvas, waiting for the GPU. A finger's move must cost well under a
// frame (the goal is 4 ms).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Harness.h"
#include "doodle/DrawPenCanvas.h"
#include "engine/render/Renderer.h"

using namespace engine;
using namespace ZembraDraw;

namespace {

void HighlighterSegment(benchmark::State& state) {
    offscreen::Options options;
    if (const char* assets = std::getenv("NURSERY_ASSETS")) options.assets = assets;
    offscreen::Harness harness(options);
    if (!harness.launch()) {
        state.SkipWithError(harness.error().c_str());
        return;
    }
    Ref<DrawPenCanvas> canvas = DrawPenCanvas::create(320, 476);
    LightPen* pen = LightPen::create();
    pen->setMainColor({0, 120, 255});
    pen->setShadowColor({0, 120, 255});
    pen->setCenterColor({255, 255, 255});
    pen->setScale(0.5f);
    canvas->setBrush(pen);
    unsigned calls = 0;
    for (auto _ : state) {
        unsigned before = Renderer::active()->drawCalls();
        canvas->touchMovedAtPoint({10, 200}, {310, 200});
        glFinish();
        calls = Renderer::active()->drawCalls() - before;
    }
    state.counters["draw_calls"] = calls;
}
BENCHMARK(HighlighterSegment)->Unit(benchmark::kMillisecond);

}  // namespace
