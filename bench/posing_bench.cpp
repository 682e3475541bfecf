// One wrestler-sized body posed per tick: the motion with blending, the world pose with its
// two-bone limb chains, and CPU skinning of a 3,000-vertex body (six wrestlers at 55.6 ticks a
// second need about 330 of these a second; the target is 20,000 on one core).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "BenchBody.h"
#include "FclWriter.h"
#include "FdaWriter.h"
#include "FmoWriter.h"
#include "PeakMemory.h"
#include "SampleInstall.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/PoseBlock.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"

namespace {

using bench::BenchMotion;
using bench::BenchSkeleton;
using bench::Collect;
using datakit::FclBone;

// A vertex hangs on two bones: weight is the share of bones[0], and bones[1] gets the remainder,
// so the two shares add up to one without being stored twice.
struct Vertex {
    bex::Vec3 position;
    bex::Vec3 normal;
    uint8_t bones[2];
    float weight;
};

// Owns a temporary install, the game mounted over it and one posed body. The constructor does all
// the loading, so that Tick holds just the work to be measured. The pose block points into this
// object's own arrays, so they have to stay in place for as long as the pose is used.
class PosingWorld {
public:
    PosingWorld() {
        // The sample set supplies the archives themselves; their contents are dropped so that the
        // files given below are the only ones written.
        std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
        for (auto& content : set)
            content.files.clear();
        // The bone names collected from the skeleton are also what the motions are made from. The
        // two must agree, or the motion would have tracks for bones that the body lacks.
        const std::vector<FclBone> fcl = BenchSkeleton();
        std::vector<std::string> names;
        Collect(fcl[0], names);
        // One row for each limb: the kind of chain, then the names that make it up. Both arms and
        // the left leg use 2BONE and the right leg 2BONE_R, so both kinds are in the measured
        // work.
        datakit::FdaTable chains{{"STRING", "STRING", "STRING", "STRING", "STRING"},
                                 {{"2BONE", "c_shoulder_l", "j_u_arm_l", "j_f_arm_l", "HAND_L"},
                                  {"2BONE", "c_shoulder_r", "j_u_arm_r", "j_f_arm_r", "HAND_R"},
                                  {"2BONE", "hip_l", "j_thigh_l", "j_leg_l", "FOOT_l"},
                                  {"2BONE_R", "hip_r", "j_thigh_r", "j_leg_r", "FOOT_r"}}};
        set[0].files = {
            {"Fda\\ClassData\\BoneList.fda", datakit::FdaBytes(chains)},
            {"Fda\\ClassData\\MatCopy.fda", datakit::FdaBytes({{"STRING", "STRING"}, {}})},
            {"Fcl\\Male0000.fcl", datakit::FclBytes(fcl)},
            {"Fmo\\Bench\\Walk.fmo", datakit::FmoBytes(BenchMotion(names))},
            {"Fmo\\Bench\\Idle.fmo", datakit::FmoBytes(BenchMotion(names))}};
        // The process id keeps two runs at the same time from writing to, or removing, each
        // other's folder.
        folder_ =
            std::filesystem::temp_directory_path() / ("kovbex-posing-" + std::to_string(getpid()));
        datakit::WriteArchiveSet(folder_, set);
        platform_ = std::make_unique<bex::NullPlatform>(folder_.string() + "/");
        game_ = std::make_unique<bex::GameContext>(platform_->Services());
        // The archives have to be written and mounted before this point's successors, since the
        // class data, the skeleton and the motion are all read from them.
        bex::InitArchive(*game_);
        bex::ModelManager& m = game_->models;
        m.LoadClassData();
        skeleton = bex::LoadFCL("Male0000.fcl");
        motion = bex::LoadFMO("Bench\\Walk.fmo");
        // BuildPoseLocal takes no arguments and works from the manager's state, so the skeleton is
        // set first.
        m.skeleton = skeleton;
        m.model = nullptr;
        m.BuildPoseLocal();
        pose.boneMatrices = bones.data();
        pose.poseBuffer = buffer.data();
        pose.blendPose = blend.data();
        pose.motion = motion;
        // Blending is on at half weight, against a blend pose of identity matrices, so that each
        // tick includes the blending work and not just the motion.
        pose.blending = 1;
        pose.blendWeight = 0.5f;
        for (auto& b : blend)
            b = bex::Matrix::Identity();
        m.pose = &pose;
        m.worldMatrix = &world;
        // Read once the skeleton is in place. It is the divisor for the vertex bone indices below,
        // so it must not be zero, and it must not exceed 128, the size of the matrix arrays those
        // indices go into.
        boneCount = m.bones.Count();
        vertices.resize(3000);
        for (size_t i = 0; i < vertices.size(); ++i) {
            Vertex& v = vertices[i];
            // The points wind round an ellipse with half-axes 3 and 2, while the height climbs
            // from 0 to 23.9 and starts again after 240 vertices.
            v.position = {std::sin(i * 0.1f) * 3, (i % 240) * 0.1f, std::cos(i * 0.1f) * 2};
            v.normal = {0, 1, 0};
            // Neighbouring vertices use different bones, so the skinning reads all over the matrix
            // array. The second index wraps too: a vertex on the last bone has bone 0 as its
            // partner.
            v.bones[0] = static_cast<uint8_t>(i % boneCount);
            v.bones[1] = static_cast<uint8_t>((i + 1) % boneCount);
            v.weight = 0.75f;
        }
        // Two entries for each vertex, its position and then its normal: 6000 for the 3000
        // vertices.
        skinned.resize(vertices.size() * 2);
    }
    // The motion and skeleton go back through the model manager, so this must happen while the
    // game still exists. The folder is removed after the game is gone, and the error code keeps a
    // failed removal from throwing out of the destructor.
    ~PosingWorld() {
        game_->models.ReleaseFMO(motion);
        game_->models.FreeFCL(skeleton);
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Moves the motion on by one, poses the body, then skins it. The skinning reads the bone
    // matrices through the array given to the pose block, so it has to come after both manager
    // calls.
    void Tick() {
        bex::ModelManager& m = game_->models;
        pose.motionTime += 1.0f;
        m.ApplyMotion();
        m.BuildPoseWorld();
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& v = vertices[i];
            const bex::Matrix& a = bones[v.bones[0]];
            const bex::Matrix& b = bones[v.bones[1]];
            bex::Vec3 p{}, n{};
            for (int c = 0; c < 3; ++c) {
                // Vectors are rows here: column c of the matrix gives component c of the result,
                // and row 3 holds the translation. With a weight of 0.75, a component that bone a
                // puts at 4 and bone b at 8 comes out as 4 * 0.75 + 8 * 0.25 = 5.
                const float pa = v.position.x * a(0, c) + v.position.y * a(1, c) +
                                 v.position.z * a(2, c) + a(3, c);
                const float pb = v.position.x * b(0, c) + v.position.y * b(1, c) +
                                 v.position.z * b(2, c) + b(3, c);
                // A normal is a direction, so row 3, the translation, is left out.
                const float na = v.normal.x * a(0, c) + v.normal.y * a(1, c) + v.normal.z * a(2, c);
                const float nb = v.normal.x * b(0, c) + v.normal.y * b(1, c) + v.normal.z * b(2, c);
                (&p.x)[c] = pa * v.weight + pb * (1.0f - v.weight);
                (&n.x)[c] = na * v.weight + nb * (1.0f - v.weight);
            }
            skinned[2 * i] = p;
            skinned[2 * i + 1] = n;
        }
    }

    // Null when the load failed; the benchmark checks both pointers before its first tick.
    bex::Skeleton* skeleton = nullptr;
    bex::MotionEntry* motion = nullptr;
    bex::PoseBlock pose;
    bex::Matrix world = bex::Matrix::Identity();
    std::array<bex::Matrix, 128> bones{};
    std::array<bex::Matrix, 128> buffer{};
    std::array<bex::Matrix, 128> blend{};
    std::vector<Vertex> vertices;
    std::vector<bex::Vec3> skinned;
    int boneCount = 0;

private:
    // Members are destroyed in reverse order, so the platform, whose services the game was built
    // on, is declared before the game.
    std::filesystem::path folder_;
    std::unique_ptr<bex::NullPlatform> platform_;
    std::unique_ptr<bex::GameContext> game_;
};

void BM_PoseAndSkinOneBody(benchmark::State& state) {
    PosingWorld world;
    if (!world.skeleton || !world.motion) {
        state.SkipWithError("the bench body did not load");
        return;
    }
    for (auto _ : state) {
        world.Tick();
        benchmark::DoNotOptimize(world.skinned.data());
    }
    state.counters["bones"] = world.boneCount;
    // One iteration is one tick, so the iteration count divided by the wall-clock time gives the
    // ticks a second.
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ReportPeakMemory(state);
}
BENCHMARK(BM_PoseAndSkinOneBody)->UseRealTime();

}  // namespace
