// One tick of the ring as the match runs it: six wrestlers' seven body spheres pushed against the
// ropes, then Ring::Frame (mat, ropes, chains, screens, every rewritten buffer committed) on the
// null device. The target is 120,000 ticks a second on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "ArchiveWriter.h"
#include "PeakMemory.h"
#include "SampleInstall.h"
#include "arena/ring/Ring.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "support/TempFolder.h"

namespace {

constexpr int kWrestlers = 6;
constexpr int kSpheres = 7;
constexpr int kChainVertices = 17;
// Every so often the wrestlers lean on the ropes or stand off them, and a slam shakes the ring.
constexpr int kLeanTicks = 10;
constexpr int kSlamTicks = 50;

struct Sphere {
    float x, y, z, r;
};

// Where each wrestler stands, and where it stands when it leans: two lean on ropes (one into a
// corner), the others stay inside.
constexpr std::array<std::array<float, 4>, kWrestlers> kStands = {{
    {-24, 0, -29.5f, 0},
    {-24, -20, -30, -29},
    {0, 0, 5, 5},
    {10, -5, 10, -5},
    {-10, 10, -10, 10},
    {20, 20, 20, 20},
}};

std::array<Sphere, kWrestlers * kSpheres> Spheres(bool leaning) {
    std::array<Sphere, kWrestlers * kSpheres> spheres{};
    for (int w = 0; w < kWrestlers; ++w) {
        const auto& stand = kStands[static_cast<size_t>(w)];
        const float x = leaning ? stand[2] : stand[0];
        const float z = leaning ? stand[3] : stand[1];
        for (int s = 0; s < kSpheres; ++s) {
            spheres[static_cast<size_t>(w * kSpheres + s)] = {
                x, 13.0f + 2.5f * static_cast<float>(s), z, 2.0f};
        }
    }
    return spheres;
}

// The null platform with its device made over empty sample archives, and a ring built and
// given its buffers as the loader makes them.
class RingBenchWorld {
public:
    RingBenchWorld() : platform_(folder_.Folder()) {
        datakit::WriteArchiveSet(folder_.Path(), datakit::SampleArchiveList());
        game_ = std::make_unique<bex::GameContext>(platform_.Services());
        if (!bex::InitArchive(*game_)) std::abort();
        bex::CreationParams params;
        params.windowed = true;
        if (game_->app.Create(params) < 0) std::abort();
        platform_.graphics.lastDevice->recording = false;
        game_->graphics.Init();

        ring.BuildMatGrid();
        ring.BuildSkirt();
        ring.BuildRopes();
        Create(ring.matVertexBuffer, ring.matVertices.data(), ring.matVertices.size());
        for (bex::Ring::RopeRecord& rope : ring.ropes)
            Create(rope.vertexBuffer, rope.vertices.data(), rope.vertices.size());
        for (bex::Ring::Chain& chain : ring.chains) {
            chain.vertices.resize(kChainVertices);
            Create(chain.vertexBuffer, chain.vertices.data(), chain.vertices.size());
        }
    }

    bex::Ring ring;

private:
    void Create(uint32_t& handle, const bex::RingVertex* vertices, size_t count) {
        const auto length = static_cast<uint32_t>(count * sizeof(bex::RingVertex));
        if (!game_->graphics.CreateVertexBufferWithData(handle, vertices, length)) std::abort();
    }

    bex::test::TempFolder folder_;
    bex::NullPlatform platform_;
    std::unique_ptr<bex::GameContext> game_;
};

void RingTick(benchmark::State& state) {
    RingBenchWorld world;
    bex::Ring& ring = world.ring;
    const std::array<std::array<Sphere, kWrestlers * kSpheres>, 2> poses = {Spheres(false),
                                                                            Spheres(true)};
    int tick = 0;
    int bent = 0;
    for (auto _ : state) {
        ++tick;
        if (tick % kSlamTicks == 0) {
            ring.Bounce(0.6f);
            ring.ShakeRopes(0.6f);
        }
        // They lean first, so that even the one-iteration probe run bends a rope.
        const bool leaning = (tick / kLeanTicks) % 2 == 0;
        for (const Sphere& s : poses[leaning ? 1 : 0])
            ring.PushRopes(s.x, s.y, s.z, s.r);
        ring.Frame();
        bent += ring.ropes[1].triangleCount == 16 ? 1 : 0;
        benchmark::DoNotOptimize(ring.ropes[0].vertices[5].y);
    }
    if (bent == 0) state.SkipWithError("no sphere reached rope 1");
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ReportPeakMemory(state);
}
BENCHMARK(RingTick)->UseRealTime();

}  // namespace
