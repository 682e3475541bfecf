#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"
#include "game/EditedRoadRecord.h"
#include "match/rules/MatchRules.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "platform/null/RecordingDevice.h"
#include "support/DebugCapture.h"
#include "support/EditedSuperstarRoad.h"
#include "support/LoadRequestLog.h"

namespace bex::test {
namespace {

constexpr int kBelt = 5;
constexpr int kMen3 = 2;
constexpr size_t kBlockBytes = 7696;
constexpr size_t kTag = 4;
constexpr size_t kStatuses = 13;
constexpr size_t kNames = 29;
constexpr size_t kNameBytes = 21;
constexpr size_t kRecords = 462;
constexpr size_t kRecordBytes = 452;
constexpr size_t kPicture = 60;
constexpr size_t kVoice = 84;
constexpr size_t kScales = 142;
constexpr size_t kScaleBytes = 54;
constexpr size_t kAbilities = 196;
constexpr size_t kRemaining = 214;
constexpr size_t kMoveIds = 216;
constexpr size_t kMusic = 384 + 45;
// The record's abilities in the order the loader hands them over.
constexpr std::array<size_t, 14> kLoaderOrder = {0, 2, 1, 3, 4, 5, 7, 6, 8, 9, 12, 13, 10, 11};
// Slot 0 of the move selection: the first kind of the first group, whose first record the
// assigner writes over the base set's record of this name.
constexpr char kFirstSlotRecord[] = "NAtk_N";

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TextAt(const Bytes& bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) return "<past the end>";
    const char* text = reinterpret_cast<const char*>(bytes.data() + offset);
    return std::string(text, strnlen(text, size));
}

Bytes Record(const Bytes& block, int slot) {
    const size_t at = kRecords + kRecordBytes * static_cast<size_t>(slot);
    if (at + kRecordBytes > block.size()) return {};
    return Bytes(block.begin() + static_cast<std::ptrdiff_t>(at),
                 block.begin() + static_cast<std::ptrdiff_t>(at + kRecordBytes));
}

// Which edit entry of the first group the request's base set carries in its first move slot,
// by the record's bytes (its own names kept); -1 for none.
int BoundFirstSlotEntry(const GameContext& game, const WrestlerLoadRequest& request) {
    const MotionHeaders* base = request.motionHeaderBase;
    const EditMoveHeaders* edit = game.models.assignerEditHeaders;
    if (!base || base->linked || !edit) return -1;
    const MoveRef ref = base->Find(kFirstSlotRecord);
    if (ref.Empty() || ref.table != 1) return -1;
    const uint8_t* target = base->fileRecords[1].data() + ref.index * kFmhRecordBytes[1];
    const auto same = [&](const uint8_t* source, size_t from, size_t to) {
        return std::memcmp(target + from, source + from, to - from) == 0;
    };
    for (int e = 0; e < edit->counts[0]; ++e) {
        const uint8_t* source = edit->Entry(0, e);
        if (same(source, 0, FmhField::kName) &&
            same(source, FmhField::kName + FmhField::kNameBytes, FmhField::kSecondNextName) &&
            same(source, FmhField::kSecondNextName + FmhField::kNameBytes, kFmhRecordBytes[1]))
            return e;
    }
    return -1;
}

// The edited superstar's request in one title match.
struct EditedRequest {
    LoggedLoadRequest logged;
    int boundEntry = -1;
};

struct RoadRun {
    ::testing::AssertionResult ended = ::testing::AssertionFailure();
    std::vector<Bytes> saves;
    // The editor's last request for the preview wrestler before each title match.
    std::vector<LoggedLoadRequest> previews;
    std::vector<EditedRequest> matches;
    std::vector<TitleMatchRoad::Visit> visits;
    std::vector<size_t> heapBytes;
    std::vector<int> liveTextures;
    std::vector<std::string> lines;
    std::vector<uint32_t> random;
    // What the request should name: header 0's skeleton and entrance music 1's theme.
    std::string skeleton;
    std::string theme;
};

enum class Extent { kWholeRoad, kFirstSave };

// A fresh game along the road: the superstar created and saved, played, then edited, saved
// under the new name into another slot and played again; or only as far as the first save.
RoadRun RunRoad(Extent extent) {
    RoadRun run;
    DebugCapture debug;
    datakit::SampleOptions sample = datakit::WithDebugSettings({{"NOBOOTSYS", 1}});
    sample.systemSave.emplace();
    HeadlessGame headless(sample);
    GameContext& game = headless.Game();
    const std::filesystem::path editSave = headless.Install().Path() / "SaveData" / "Edit.bin";
    {
        EditedSuperstarRoad road(headless);
        LoadRequestLog log(game.wrestlers);
        log.alsoWatch = [&](const WrestlerLoadRequest& request) {
            if (game.menu.GetScreen() != GameMenu::kTitleMatch || request.slot != 0) return;
            run.matches.push_back({log.requests.back(), BoundFirstSlotEntry(game, request)});
        };
        const auto lastPreview = [&] {
            for (auto r = log.requests.rbegin(); r != log.requests.rend(); ++r)
                if (r->fields.slot == PreviewWrestler::kPreviewSlot && r->hasPartList) return *r;
            return LoggedLoadRequest{};
        };
        const auto returned = [&] {
            run.heapBytes.push_back(game.app.pool.UsedBytes());
            RecordingDevice* device = headless.Platform().graphics.lastDevice;
            run.liveTextures.push_back(device ? device->LiveTextures() : -1);
        };
        const auto pass = [&](bool create, const char* name, int slot) {
            run.ended =
                create ? road.CreateAndSave(name, kMen3, slot) : road.EditAndSaveAs(0, name, slot);
            if (!run.ended) return;
            run.saves.push_back(ReadFile(editSave));
            run.previews.push_back(lastPreview());
            if (extent == Extent::kFirstSave) return;
            run.ended = road.PlayEditedVisit(kBelt, slot);
            if (run.ended) run.ended = road.ToPlates();
            returned();
        };
        run.ended = road.Boot();
        road.ChooseEasyAndAutoSave();
        run.skeleton = game.menu.Header(0).skeleton.data();
        const char* theme = game.lists.GetEntMscName(1);
        run.theme = theme ? theme : "";
        if (run.ended) pass(true, "ROAD", 0);
        if (run.ended && extent == Extent::kWholeRoad) pass(false, "ROAD2", 1);
        run.visits = road.visits;
        run.random = road.random;
    }
    run.lines = debug.lines;
    return run;
}

void ExpectTheRecordAsEdited(const Bytes& block) {
    ASSERT_EQ(block.size(), kBlockBytes);
    EXPECT_EQ(TextAt(block, kTag, 9), "KOFD1130");
    const Bytes record = Record(block, 0);
    EXPECT_EQ(block[kStatuses], record[kPicture]) << "the slot's status is its picture";
    EXPECT_EQ(TextAt(block, kNames, kNameBytes), "ROAD");
    EXPECT_EQ(TextAt(record, 0, kNameBytes), "ROAD");
    EXPECT_EQ(record[kVoice], 2) << "Men 3";
    EXPECT_EQ(record[kAbilities], 4) << "Striking";
    EXPECT_EQ(record[kRemaining], 27);
    EXPECT_EQ(record[kMusic], 1) << "entrance music";
    EXPECT_EQ(record[kMoveIds] | (record[kMoveIds + 1] << 8), 1) << "the first slot's move";
    EXPECT_EQ(record, Bytes(kEditedRoadRecord.begin(), kEditedRoadRecord.end()));
}

// The loader's request for the edited superstar against the record it came from and the body
// the editor showed last.
void ExpectTheRequestOf(const EditedRequest& match, const Bytes& record,
                        const LoggedLoadRequest& preview, const RoadRun& run) {
    const LoggedLoadRequest& r = match.logged;
    EXPECT_EQ(r.fields.editParts, 1);
    EXPECT_EQ(r.displayName, TextAt(record, 0, kNameBytes));
    ASSERT_TRUE(r.hasPartList);
    ASSERT_TRUE(preview.hasPartList) << "the editor showed the body";
    EXPECT_EQ(r.partModels, preview.partModels);
    EXPECT_EQ(r.partTextures, preview.partTextures);
    EXPECT_EQ(r.skeletonName, run.skeleton);
    ASSERT_EQ(r.bodyScales.size(), kScaleBytes);
    for (size_t k = 0; k < kScaleBytes; ++k) {
        const auto stored = static_cast<int8_t>(record[kScales + k]);
        EXPECT_EQ(r.bodyScales[k], static_cast<int8_t>(std::trunc(stored * 2.54))) << k;
    }
    ASSERT_TRUE(r.abilities.has_value());
    for (size_t k = 0; k < kLoaderOrder.size(); ++k)
        EXPECT_EQ(r.abilities->levels[k], record[kAbilities + kLoaderOrder[k]] - 5) << k;
    EXPECT_EQ(r.abilities->voice, record[kVoice]);
    EXPECT_FALSE(run.theme.empty());
    EXPECT_EQ(r.themeName, run.theme);
    EXPECT_TRUE(r.hasMotionHeaderBase);
    EXPECT_EQ(match.boundEntry, 1) << "record 1 of the first group in the first slot";
}

// One run for all the checks: a superstar made in the editor by its screens, saved, and played
// in a title match, then edited, saved into a second slot and played again; a second fresh
// game for the generator's states. Each title match is one real match to the referee's
// decision.
TEST(EditedSuperstarRoad, CreateSaveAndPlayThenEditSaveAsAndPlayAgain) {
    const RoadRun run = RunRoad(Extent::kWholeRoad);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.saves.size(), 2u);
    ASSERT_EQ(run.visits.size(), 2u);
    {
        SCOPED_TRACE("first save");
        ExpectTheRecordAsEdited(run.saves[0]);
    }
    const Bytes& second = run.saves[1];
    ASSERT_EQ(second.size(), kBlockBytes);
    EXPECT_EQ(Record(second, 0), Record(run.saves[0], 0)) << "slot 0 as it was";
    EXPECT_EQ(TextAt(second, kNames, kNameBytes), "ROAD");
    EXPECT_EQ(TextAt(second, kNames + kNameBytes, kNameBytes), "ROAD2");
    EXPECT_LT(second[kStatuses + 1], 100) << "slot 1 is used";
    const Bytes renamed = Record(second, 1);
    EXPECT_EQ(TextAt(renamed, 0, kNameBytes), "ROAD2");

    ASSERT_EQ(run.matches.size(), run.visits[0].matches.size() + run.visits[1].matches.size());
    const std::array<Bytes, 2> records = {Record(run.saves[0], 0), renamed};
    size_t next = 0;
    for (size_t v = 0; v < 2; ++v) {
        SCOPED_TRACE(v == 0 ? "first visit" : "second visit");
        const TitleMatchRoad::Visit& visit = run.visits[v];
        EXPECT_EQ(visit.playerSuperstar, TitleMatchScreen::kEdited);
        ASSERT_FALSE(visit.matches.empty());
        const TitleMatchRoad::LadderMatch& first = visit.matches.front();
        ASSERT_TRUE(first.real);
        EXPECT_EQ(first.rosterIds[0], TitleMatchScreen::kEdited);
        EXPECT_NE(first.resultKind, ResultKind::kTimeUp) << "the computer fights to a decision";
        // A win goes on to a second match, left from the pause menu; a loss ends the visit.
        EXPECT_EQ(visit.matches.size(), first.result[0] == 1 ? 2u : 1u);
        for (size_t m = 0; m < visit.matches.size(); ++m, ++next)
            ExpectTheRequestOf(run.matches[next], records[v], run.previews[v], run);
    }

    for (const std::string& line : run.lines)
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
    ASSERT_EQ(run.heapBytes.size(), 2u);
    EXPECT_EQ(run.heapBytes[1], run.heapBytes[0]);
    EXPECT_EQ(run.liveTextures[1], run.liveTextures[0]);

    // The title match's own road checks the match's states; here the editor's.
    const RoadRun again = RunRoad(Extent::kFirstSave);
    ASSERT_TRUE(again.ended);
    EXPECT_TRUE(SameRandomStates(run.random, again.random));
}

}  // namespace
}  // namespace bex::test
