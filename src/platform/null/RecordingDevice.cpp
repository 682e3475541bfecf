/*
 * Acts as a graphics device that draws nothing: calls are checked, logged as text, and their state
 * is kept for reading back. A draw that passes its checks is stored with the vertices it read and
 * the state in force. With `recording` off, checks and state changes still happen but the log,
 * clears, draws and markers do not grow. Resources made here carry a deleter that keeps shared
 * live counts, and Reset refuses to run while default-pool ones remain. Log memory passes from a
 * destroyed device to a later one through process-wide spares.
 */
#include "platform/null/RecordingDevice.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace bex {

namespace {
// Laid out on the stack and made a string once: the log takes an entry for every call, and
// building it a piece at a time cost several allocations each.
std::string Entry(std::string_view name, std::initializer_list<uint64_t> args) {
    // Entry("SetViewport", {0, 0, 640, 480}) gives "SetViewport 0 0 640 480". Text beyond 256
    // characters is cut off.
    char text[256];
    const size_t length = std::min(name.size(), sizeof text);
    std::memcpy(text, name.data(), length);
    char* end = text + length;
    for (uint64_t a : args) {
        if (end == text + sizeof text) break;
        *end++ = ' ';
        // to_chars writes no terminator, so the string is built from the two pointers. A number
        // that does not fit returns the end of the buffer, and the check at the top of the loop
        // then stops.
        end = std::to_chars(end, text + sizeof text, a).ptr;
    }
    return std::string(text, end);
}
// A made resource counted live until its last holder lets it go. The count goes down as it is
// deleted, so a released resource leaves nothing behind in the device: a weak reference kept
// per resource would hold its memory until the list was pruned, and a long run would grow.
class CountedDelete {
public:
    // The counts are held by shared pointer because a resource may outlive its device and still
    // has to count itself down. A null `kind` means the resource has no count of its own kind.
    CountedDelete(std::shared_ptr<RecordingDevice::LiveCounts> counts,
                  int RecordingDevice::LiveCounts::*kind, bool defaultPool)
        : counts_(std::move(counts)), kind_(kind), defaultPool_(defaultPool) {
        // Only this constructor counts up. Copying or moving the deleter, as shared_ptr does when
        // it takes it over, does not run it, so one resource counts once.
        Add(1);
    }
    template <class T>
    void operator()(T* resource) const {
        delete resource;
        Add(-1);
    }

private:
    void Add(int step) const {
        if (kind_) (*counts_).*kind_ += step;
        if (defaultPool_) counts_->defaultPool += step;
    }
    std::shared_ptr<RecordingDevice::LiveCounts> counts_;
    int RecordingDevice::LiveCounts::*kind_;
    bool defaultPool_;
};

// Builds a T from the trailing arguments and hands it out under a CountedDelete: the counts rise
// here and fall again when the last shared pointer to it goes.
template <class T, class... Args>
std::shared_ptr<T> MadeCounted(const std::shared_ptr<RecordingDevice::LiveCounts>& counts,
                               int RecordingDevice::LiveCounts::*kind, bool defaultPool,
                               Args&&... args) {
    auto resource = std::make_unique<T>(std::forward<Args>(args)...);
    std::shared_ptr<T> counted(resource.get(), CountedDelete(counts, kind, defaultPool));
    resource.release();
    return counted;
}

// Like every real device, a draw needs a known vertex format whose vertices fit the stride.
bool StrideHoldsFormat(uint32_t fvf, uint32_t stride) {
    VertexLayout layout;
    // Decode runs first because the layout's stride means something only for a format it knows. A
    // longer stride passes: a 24-byte vertex fits a stride of 32 but not one of 20.
    return layout.Decode(fvf) && stride >= layout.stride;
}

// The most calls and draws one device of this process has recorded. A process makes one device
// after another for like runs (a test program's games), and a log grown one doubling at a time
// moves every entry it holds at each step; a new device starts with room for what the last ones
// needed. The limits keep one long run from making every later device reserve more than that.
struct RecordedHighWater {
    std::atomic<size_t> calls{0};
    std::atomic<size_t> draws{0};
};
// A function-local static is built at first use and only once, even when threads race to it, so a
// device made during static initialisation finds it ready.
RecordedHighWater& HighWater() {
    static RecordedHighWater mark;
    return mark;
}
// These allow 1,048,576 log entries and 131,072 draws. They bound both what a new device reserves
// and what a dying one may leave behind.
constexpr size_t kMaxReservedCalls = size_t{1} << 20;
constexpr size_t kMaxReservedDraws = size_t{1} << 17;

void RaiseHighWater(std::atomic<size_t>& mark, size_t size) {
    size_t seen = mark.load();
    // A failed exchange reloads `seen`, so the loop ends once the mark is high enough, whoever
    // raised it. If the mark is 500, this size 800 and another thread stores 900 first, 900 stays.
    while (seen < size && !mark.compare_exchange_weak(seen, size)) {
    }
}

// The emptied logs of the last device, for the next one to fill: memory a log has already
// written is used again rather than asked of the system afresh, which for a block this large
// means new pages to fault in one at a time and to unmap again when the device goes.
struct SpareRecordingLogs {
    // Guards both vectors; devices on several threads may be made and destroyed at once.
    std::mutex mutex;
    std::vector<std::string> log;
    std::vector<RecordedDraw> draws;
};
SpareRecordingLogs& SpareLogs() {
    static SpareRecordingLogs spare;
    return spare;
}

// Takes the spare only if it already has the room. For a reserve of 5000 a spare with room for
// 8192 is swapped in and the reserve then does nothing; one with room for 4096 stays behind and
// new memory is allocated.
template <class Entry>
void TakeSpare(std::vector<Entry>& spare, std::vector<Entry>& log, size_t reserve) {
    if (spare.capacity() >= reserve) std::swap(spare, log);
    log.reserve(reserve);
}

// Keeps the larger of the two blocks, and the smaller goes away with the device. The log must be
// emptied beforehand, or its entries would turn up in the next device. A block over the limit is
// not kept.
template <class Entry>
void KeepSpare(std::vector<Entry>& log, std::vector<Entry>& spare, size_t limit) {
    if (log.capacity() > spare.capacity() && log.capacity() <= limit) std::swap(spare, log);
}
}  // namespace

RecordingDevice::RecordingDevice(const DeviceCapabilities& caps, const PresentParams& params)
    : caps_(caps), params_(params), textures_(kMaxTextureStages) {
    {
        // The inner block ends the lock before the back buffer is made, so other devices wait only
        // while the logs are handed over.
        SpareRecordingLogs& spare = SpareLogs();
        std::lock_guard lock(spare.mutex);
        TakeSpare(spare.log, log_, std::min(HighWater().calls.load(), kMaxReservedCalls));
        TakeSpare(spare.draws, draws_, std::min(HighWater().draws.load(), kMaxReservedDraws));
    }
    MakeBackBuffer();
}

RecordingDevice::~RecordingDevice() {
    // The sizes have to be read before the logs are cleared. Clearing keeps the capacity, which is
    // what gets passed on.
    RaiseHighWater(HighWater().calls, log_.size());
    RaiseHighWater(HighWater().draws, draws_.size());
    log_.clear();
    draws_.clear();
    SpareRecordingLogs& spare = SpareLogs();
    // Taken only now, so that freeing the entries, which may be many, does not hold up other
    // devices.
    std::lock_guard lock(spare.mutex);
    KeepSpare(log_, spare.log, kMaxReservedCalls);
    KeepSpare(draws_, spare.draws, kMaxReservedDraws);
}

// Used at construction and by Reset. It drops any depth surface and sets the viewport to the whole
// back buffer with depth from 0 to 1, all from params_, which must be set by then.
void RecordingDevice::MakeBackBuffer() {
    SurfaceDesc desc{params_.backBufferFormat, ResourceType::Surface,
                     Usage::kRenderTarget,     Pool::Default,
                     params_.backBufferWidth,  params_.backBufferHeight};
    // Made without a CountedDelete on purpose of the counts: if the device's own back buffer
    // counted as a default-pool resource, Reset would always be refused.
    backBuffer_ = std::make_shared<RecordingSurface>(desc, nullptr, nullptr);
    renderTarget_ = backBuffer_;
    depthSurface_.reset();
    state_.viewport = Viewport{0, 0, params_.backBufferWidth, params_.backBufferHeight, 0, 1};
}

DeviceResult RecordingDevice::TestCooperativeLevel() {
    if (recording) Record("TestCooperativeLevel");
    // Scripted answers are used up one per call, oldest first; when none are left the device is
    // fine.
    if (cooperative_.empty()) return DeviceResult::Ok;
    const DeviceResult answer = cooperative_.front();
    cooperative_.pop_front();
    return answer;
}

// Adds behind answers already waiting, so successive calls build a sequence. A count of zero or
// less adds nothing.
void RecordingDevice::ScriptCooperativeLevel(DeviceResult answer, int count) {
    for (int i = 0; i < count; ++i)
        cooperative_.push_back(answer);
}

// Counts depth surfaces as well as default-pool textures and buffers, for as long as anyone holds
// them, the device's own bindings included.
int RecordingDevice::LiveDefaultPoolResources() const {
    return live_->defaultPool;
}

int RecordingDevice::LiveTextures() const {
    return live_->textures;
}

int RecordingDevice::LiveVertexBuffers() const {
    return live_->vertexBuffers;
}

int RecordingDevice::LiveIndexBuffers() const {
    return live_->indexBuffers;
}

DeviceResult RecordingDevice::Reset(const PresentParams& params) {
    if (recording) Record("Reset");
    // Each scripted failure is used up by one Reset, which leaves the parameters, state and
    // bindings as they were.
    if (resetFailures > 0) {
        --resetFailures;
        return DeviceResult::Failed;
    }
    // Checked before the device lets go of its own bindings, so a default-pool texture or buffer
    // that is still bound blocks the reset even if the caller has dropped it.
    if (LiveDefaultPoolResources() > 0) return DeviceResult::InvalidCall;
    params_ = params;
    // A reset device answers the cooperative test with Ok again and starts from the defaults.
    cooperative_.clear();
    state_ = DeviceState{};
    std::fill(textures_.begin(), textures_.end(), nullptr);
    stream_.reset();
    indices_.reset();
    // Has to follow both the new parameters and the cleared state: it takes its size from the
    // first and writes its viewport into the second.
    MakeBackBuffer();
    ++resets;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::Clear(uint32_t rectCount, const Rect* rects, uint32_t clearFlags,
                                    uint32_t argb, float z, uint32_t stencil) {
    // Nothing outlives a clear except its record, so with recording off there is nothing to do.
    if (!recording) return DeviceResult::Ok;
    RecordedClear clear{clearFlags, z, {}};
    // A null `rects` is stored as an empty list whatever rectCount says; the log line still shows
    // the count passed.
    if (rects) clear.rects.assign(rects, rects + rectCount);
    clears_.push_back(std::move(clear));
    char zText[32];
    std::snprintf(zText, sizeof zText, "%g", z);
    // Entry takes only whole numbers, so the depth is formatted apart. Flags 3, colour 0xFF000000,
    // depth 1 and stencil 0 without rectangles read "Clear 0 3 4278190080 1 0".
    Record(Entry("Clear", {rectCount, clearFlags, argb}) + " " + zText + " " +
           std::to_string(stencil));
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::BeginScene() {
    if (recording) Record("BeginScene");
    // Scenes do not nest: a second begin is refused and the first scene stays open.
    if (inScene) return DeviceResult::InvalidCall;
    inScene = true;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::EndScene() {
    if (recording) Record("EndScene");
    if (!inScene) return DeviceResult::InvalidCall;
    inScene = false;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::Present() {
    if (recording) Record("Present");
    // Counted with recording off too, so frames can be counted without a log.
    ++presents;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::Finish() {
    if (recording) Record("Finish");
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::SetViewport(const Viewport& v) {
    // Only the four whole numbers reach the log; the depth range is kept in the state alone.
    if (recording) Record(Entry("SetViewport", {v.x, v.y, v.width, v.height}));
    state_.viewport = v;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::SetTransform(TransformType type, const Matrix& matrix) {
    // Logged before the check, so refused calls show up in the log as well. The other setters do
    // the same.
    if (recording) Record(Entry("SetTransform", {StateValue(type)}));
    if (type >= TransformType::Count) return DeviceResult::InvalidCall;
    state_.Transform(type) = matrix;
    return DeviceResult::Ok;
}

Matrix RecordingDevice::GetTransform(TransformType type) const {
    return type < TransformType::Count ? state_.Transform(type) : Matrix::Identity();
}

DeviceResult RecordingDevice::SetRenderState(RenderState state, uint32_t value) {
    if (recording) Record(Entry("SetRenderState", {StateValue(state), value}));
    if (state >= RenderState::Count) return DeviceResult::InvalidCall;
    state_[state] = value;
    return DeviceResult::Ok;
}

uint32_t RecordingDevice::GetRenderState(RenderState state) const {
    // An unknown state reads as 0, which a caller cannot tell from a state set to 0.
    return state < RenderState::Count ? state_[state] : 0;
}

DeviceResult RecordingDevice::SetTextureStageState(uint32_t stage, TextureStageState state,
                                                   uint32_t value) {
    if (recording) Record(Entry("SetTextureStageState", {stage, StateValue(state), value}));
    if (stage >= kMaxTextureStages || state >= TextureStageState::Count) {
        return DeviceResult::InvalidCall;
    }
    state_.Stage(stage, state) = value;
    return DeviceResult::Ok;
}

uint32_t RecordingDevice::GetTextureStageState(uint32_t stage, TextureStageState state) const {
    if (stage >= kMaxTextureStages || state >= TextureStageState::Count) return 0;
    return state_.Stage(stage, state);
}

DeviceResult RecordingDevice::SetTexture(uint32_t stage, std::shared_ptr<BaseTexture> texture) {
    // The log says only whether there is a texture, 1 or 0, not which one, so that entries do not
    // depend on addresses.
    if (recording) Record(Entry("SetTexture", {stage, texture ? 1u : 0u}));
    if (stage >= kMaxTextureStages) return DeviceResult::InvalidCall;
    // The device shares ownership from here on: the texture stays alive, and counted, until this
    // stage gets another or the device is reset.
    textures_[stage] = std::move(texture);
    return DeviceResult::Ok;
}

std::shared_ptr<BaseTexture> RecordingDevice::GetTexture(uint32_t stage) const {
    return stage < kMaxTextureStages ? textures_[stage] : nullptr;
}

DeviceResult RecordingDevice::SetLight(uint32_t index, const Light& light) {
    if (recording) Record(Entry("SetLight", {index, StateValue(light.type)}));
    // The index operator creates a missing light and leaves the enabled flag of an existing one
    // alone, so a light can be changed while it is on.
    state_.lights[index].light = light;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::GetLight(uint32_t index, Light& out) const {
    auto it = state_.lights.find(index);
    // A light that was only ever enabled has an entry too and is returned with its default values.
    // On failure `out` is left untouched.
    if (it == state_.lights.end()) return DeviceResult::InvalidCall;
    out = it->second.light;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::LightEnable(uint32_t index, bool enable) {
    if (recording) Record(Entry("LightEnable", {index, enable ? 1u : 0u}));
    state_.lights[index].enabled = enable;  // an unset light starts as the default light
    return DeviceResult::Ok;
}

bool RecordingDevice::GetLightEnable(uint32_t index) const {
    auto it = state_.lights.find(index);
    return it != state_.lights.end() && it->second.enabled;
}

DeviceResult RecordingDevice::SetMaterial(const Material& material) {
    if (recording) Record("SetMaterial");
    state_.material = material;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                            uint32_t usage, Format format, Pool pool,
                                            std::shared_ptr<Texture>& out) {
    if (recording)
        Record(Entry("CreateTexture",
                     {width, height, levels, usage, StateValue(format), StateValue(pool)}));
    // Cleared before the checks, so a failed call leaves the caller with null instead of the
    // previous texture.
    out.reset();
    if (width == 0 || height == 0 || BytesPerPixel(format) == 0) return DeviceResult::InvalidCall;
    // Render targets may live only in the default pool, which means they must be released before
    // Reset.
    if ((usage & Usage::kRenderTarget) && pool != Pool::Default) return DeviceResult::InvalidCall;
    auto texture =
        MadeCounted<RecordingTexture>(live_, &LiveCounts::textures, pool == Pool::Default, width,
                                      height, levels, usage, format, pool);
    out = texture;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth,
                                                  uint32_t levels, Format format, Pool pool,
                                                  std::shared_ptr<VolumeTexture>& out) {
    if (recording)
        Record(Entry("CreateVolumeTexture",
                     {width, height, depth, levels, StateValue(format), StateValue(pool)}));
    out.reset();
    // Comes before the size checks, so a device without volume textures answers NotAvailable even
    // for a zero size.
    if (!caps_.volumeTextures) return DeviceResult::NotAvailable;
    if (width == 0 || height == 0 || depth == 0 || BytesPerPixel(format) == 0) {
        return DeviceResult::InvalidCall;
    }
    auto texture =
        MadeCounted<RecordingVolumeTexture>(live_, &LiveCounts::textures, pool == Pool::Default,
                                            width, height, depth, levels, format, pool);
    out = texture;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height,
                                                        Format format,
                                                        std::shared_ptr<Surface>& out) {
    if (recording) Record(Entry("CreateDepthStencilSurface", {width, height, StateValue(format)}));
    out.reset();
    // The range test relies on the depth formats standing together in the enum from D16 to D32;
    // any format added between them would be accepted here.
    if (width == 0 || height == 0 || format < Format::D16 || format > Format::D32) {
        return DeviceResult::InvalidCall;
    }
    SurfaceDesc desc{format, ResourceType::Surface, Usage::kDepthStencil, Pool::Default, width,
                     height};
    // The null kind means that only the default-pool count rises, so a depth surface blocks Reset
    // without appearing in any other count.
    auto surface = MadeCounted<RecordingSurface>(live_, nullptr, true, desc, nullptr, nullptr);
    out = surface;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf,
                                                 Pool pool, std::shared_ptr<VertexBuffer>& out) {
    if (recording) Record(Entry("CreateVertexBuffer", {length, usage, fvf, StateValue(pool)}));
    out.reset();
    if (length == 0) return DeviceResult::InvalidCall;
    auto buffer = MadeCounted<MemoryVertexBuffer>(live_, &LiveCounts::vertexBuffers,
                                                  pool == Pool::Default, length, usage, fvf, pool);
    out = buffer;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, Format format,
                                                Pool pool, std::shared_ptr<IndexBuffer>& out) {
    if (recording)
        Record(Entry("CreateIndexBuffer", {length, usage, StateValue(format), StateValue(pool)}));
    out.reset();
    if (length == 0 || (format != Format::Index16 && format != Format::Index32)) {
        return DeviceResult::InvalidCall;
    }
    // The usage is only logged; unlike a vertex buffer, an index buffer is not given it.
    auto buffer = MadeCounted<MemoryIndexBuffer>(live_, &LiveCounts::indexBuffers,
                                                 pool == Pool::Default, length, format, pool);
    out = buffer;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::SetRenderTarget(std::shared_ptr<Surface> colour,
                                              std::shared_ptr<Surface> depth) {
    if (recording) Record(Entry("SetRenderTarget", {colour ? 1u : 0u, depth ? 1u : 0u}));
    // Both surfaces are checked before either is bound, so a refused call changes nothing.
    if (colour && !(colour->GetDesc().usage & Usage::kRenderTarget)) {
        return DeviceResult::InvalidCall;
    }
    if (depth && !(depth->GetDesc().usage & Usage::kDepthStencil)) return DeviceResult::InvalidCall;
    // The two nulls differ: no colour surface keeps the current target, while no depth surface
    // unbinds the current one.
    if (colour) renderTarget_ = std::move(colour);
    depthSurface_ = std::move(depth);
    const SurfaceDesc d = renderTarget_->GetDesc();
    // A new target replaces the viewport, so one set earlier is lost: after binding a 256x256
    // surface it is 0, 0, 256, 256. Callers wanting a smaller one set it afterwards.
    state_.viewport = Viewport{0, 0, d.width, d.height, 0, 1};
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::CopyRects(Surface& source, const Rect* sourceRects, uint32_t count,
                                        Surface& destination, const Point* destPoints) {
    if (recording) Record(Entry("CopyRects", {count}));
    auto* src = dynamic_cast<RecordingSurface*>(&source);
    auto* dst = dynamic_cast<RecordingSurface*>(&destination);
    // The cast gives null for a surface of some other class, whose bytes cannot be reached here.
    if (!src || !dst) return DeviceResult::InvalidCall;
    const SurfaceDesc sd = src->GetDesc(), dd = dst->GetDesc();
    if (sd.format != dd.format) return DeviceResult::InvalidCall;
    RecordingLevel* s = src->Level();
    RecordingLevel* d = dst->Level();
    const uint32_t bpp = BytesPerPixel(sd.format);
    const Rect whole{0, 0, static_cast<int32_t>(sd.width), static_cast<int32_t>(sd.height)};
    // No rectangles means the whole source, handled as one pass through the loop.
    const uint32_t n = count ? count : 1;
    for (uint32_t i = 0; i < n; ++i) {
        const Rect r = count ? sourceRects[i] : whole;
        // Without destination points a rectangle lands where it came from: one at 16, 8 goes to
        // 16, 8.
        const Point p = (count && destPoints) ? destPoints[i] : Point{r.left, r.top};
        const int32_t w = r.right - r.left, h = r.bottom - r.top;
        // Nothing is clipped; a rectangle that is empty or reaches outside either surface ends the
        // call. Each is checked in its turn, so the ones before it have already been copied.
        if (r.left < 0 || r.top < 0 || w <= 0 || h <= 0 || r.right > int32_t(sd.width) ||
            r.bottom > int32_t(sd.height) || p.x < 0 || p.y < 0 || p.x + w > int32_t(dd.width) ||
            p.y + h > int32_t(dd.height)) {
            return DeviceResult::InvalidCall;
        }
        // Surfaces without memory behind them (the back buffer) copy nothing.
        if (s->bytes.empty() || d->bytes.empty()) continue;
        for (int32_t row = 0; row < h; ++row) {
            // The two pitches may differ, hence a copy per row. At 4 bytes per pixel and a pitch
            // of 1024, point 16, 8 starts at byte 8 * 1024 + 16 * 4 = 8256.
            std::memcpy(d->bytes.data() + (p.y + row) * d->pitch + p.x * bpp,
                        s->bytes.data() + (r.top + row) * s->pitch + r.left * bpp, w * bpp);
        }
    }
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::ReadSurface(Surface& surface, std::vector<uint32_t>& argb) {
    if (recording) Record("ReadSurface");
    auto* s = dynamic_cast<RecordingSurface*>(&surface);
    if (!s) return DeviceResult::InvalidCall;
    const SurfaceDesc desc = s->GetDesc();
    // Starts as zeros, and stays so with an Ok result when the surface has no memory or its pixels
    // are not 4 bytes wide.
    argb.assign(static_cast<size_t>(desc.width) * desc.height, 0);
    RecordingLevel* level = s->Level();
    if (BytesPerPixel(desc.format) == 4 && !level->bytes.empty()) {
        for (uint32_t y = 0; y < desc.height; ++y) {
            // The result is packed without padding while the surface's rows are a pitch apart, so
            // each row is copied by itself.
            std::memcpy(&argb[y * desc.width], level->bytes.data() + y * level->pitch,
                        desc.width * 4);
        }
    }
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::SetStreamSource(uint32_t stream, std::shared_ptr<VertexBuffer> b,
                                              uint32_t stride) {
    if (recording) Record(Entry("SetStreamSource", {stream, stride}));
    // Only stream 0 exists here. A null buffer is accepted and unbinds it, after which draws from
    // the stream are refused.
    if (stream != 0) return DeviceResult::InvalidCall;
    stream_ = std::move(b);
    streamStride_ = stride;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::SetIndices(std::shared_ptr<IndexBuffer> buffer,
                                         uint32_t baseVertexIndex) {
    if (recording) Record(Entry("SetIndices", {baseVertexIndex}));
    indices_ = std::move(buffer);
    // Kept with the buffer and added to each index at draw time, so binding indices again also
    // replaces the base.
    baseVertex_ = baseVertexIndex;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::SetVertexFormat(uint32_t fvf) {
    if (recording) Record(Entry("SetVertexFormat", {fvf}));
    VertexLayout layout;
    // Decoded only to see whether the format is known; an unknown one leaves the previous format
    // in force.
    if (!layout.Decode(fvf)) return DeviceResult::InvalidCall;
    state_.vertexFormat = fvf;
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                                            uint32_t primitiveCount) {
    if (recording) Record(Entry("DrawPrimitive", {StateValue(type), startVertex, primitiveCount}));
    auto* vb = dynamic_cast<MemoryVertexBuffer*>(stream_.get());
    const uint32_t count = VertexCountOf(type, primitiveCount);
    if (!vb || streamStride_ == 0 || count == 0 || vb->Locked() ||
        !StrideHoldsFormat(state_.vertexFormat, streamStride_)) {
        return DeviceResult::InvalidCall;
    }
    // Worked out in 64 bits, since a large start or count could wrap in 32 and pass the check.
    // Start 4 with 6 vertices of 32 bytes ends at byte 320.
    const uint64_t end = (static_cast<uint64_t>(startVertex) + count) * streamStride_;
    if (end > vb->Length()) return DeviceResult::InvalidCall;
    if (!recording) return DeviceResult::Ok;
    RecordedDraw& draw = NewDraw("DrawPrimitive", type, primitiveCount, streamStride_);
    // The bytes are copied, so the record keeps what was drawn even if the buffer is refilled
    // later.
    draw.vertices = RecordedBytes(std::vector<uint8_t>(
        vb->Bytes().begin() + startVertex * streamStride_, vb->Bytes().begin() + end));
    return DeviceResult::Ok;
}

// minIndex and vertexCount are only logged; which vertices a draw needs is found from the indices
// themselves.
DeviceResult RecordingDevice::DrawIndexedPrimitive(PrimitiveType type, uint32_t minIndex,
                                                   uint32_t vertexCount, uint32_t startIndex,
                                                   uint32_t primitiveCount) {
    if (recording)
        Record(Entry("DrawIndexedPrimitive",
                     {StateValue(type), minIndex, vertexCount, startIndex, primitiveCount}));
    auto* vb = dynamic_cast<MemoryVertexBuffer*>(stream_.get());
    auto* ib = dynamic_cast<MemoryIndexBuffer*>(indices_.get());
    const uint32_t count = VertexCountOf(type, primitiveCount);
    if (!vb || !ib || streamStride_ == 0 || count == 0 ||
        !StrideHoldsFormat(state_.vertexFormat, streamStride_)) {
        return DeviceResult::InvalidCall;
    }
    // Whole vertices only: 1000 bytes at a stride of 32 hold 31.
    const uint32_t vertexLimit = vb->Length() / streamStride_;
    // Must pass before the recording below, which reads the indices and sizes its vertex copy by
    // the largest of them.
    if (!IndicesInRange(*ib, startIndex, count, baseVertex_, vertexLimit)) {
        return DeviceResult::InvalidCall;
    }
    if (!recording) return DeviceResult::Ok;
    RecordedDraw& draw = NewDraw("DrawIndexedPrimitive", type, primitiveCount, streamStride_);
    uint32_t last = 0;
    draw.indices.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // The base is folded in: indices 0, 1, 2 with base 10 are stored as 10, 11, 12. The last
        // is then 12, and 13 vertices are kept, 416 bytes at a stride of 32.
        draw.indices.push_back(ib->IndexAt(startIndex + i) + baseVertex_);
        last = std::max(last, draw.indices.back());
    }
    // The vertices up to the last one read, so that the draw's indices read into them as they
    // read into the buffer.
    draw.vertices = RecordedBytes(vb->Snapshot((static_cast<size_t>(last) + 1) * streamStride_));
    return DeviceResult::Ok;
}

DeviceResult RecordingDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount,
                                              const void* vertices, uint32_t stride) {
    if (recording) Record(Entry("DrawPrimitiveUP", {StateValue(type), primitiveCount, stride}));
    const uint32_t count = VertexCountOf(type, primitiveCount);
    if (!vertices || stride == 0 || count == 0) return DeviceResult::InvalidCall;
    // Like the device, drawing from memory forgets the bound stream.
    stream_.reset();
    // With the stride at 0 too, stream draws are refused until SetStreamSource is called again.
    // This holds even if the format check below turns the draw down.
    streamStride_ = 0;
    if (!StrideHoldsFormat(state_.vertexFormat, stride)) return DeviceResult::InvalidCall;
    if (!recording) return DeviceResult::Ok;
    RecordedDraw& draw = NewDraw("DrawPrimitiveUP", type, primitiveCount, stride);
    // The caller's memory is needed only during the call, but must hold the full count times
    // stride bytes.
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    draw.vertices =
        RecordedBytes(std::vector<uint8_t>(bytes, bytes + static_cast<size_t>(count) * stride));
    return DeviceResult::Ok;
}

const std::vector<uint8_t>& RecordedBytes::Get() const {
    // An empty record needs something to refer to; the shared static vector lets callers use the
    // reference without a null check.
    static const std::vector<uint8_t> kNone;
    return bytes_ ? *bytes_ : kNone;
}

// Adds a draw filled with the state as it stands now; the caller adds vertices and indices. The
// returned reference holds only until the next draw is added, since the vector may then move its
// entries.
RecordedDraw& RecordingDevice::NewDraw(const char* call, PrimitiveType type,
                                       uint32_t primitiveCount, uint32_t stride) {
    // Built where it is kept: a draw is several hundred bytes, and a log holds thousands.
    RecordedDraw& draw = draws_.emplace_back();
    draw.call = call;
    draw.type = type;
    draw.primitiveCount = primitiveCount;
    draw.fvf = state_.vertexFormat;
    draw.stride = stride;
    draw.world = state_.Transform(TransformType::World);
    draw.texture0 = state_.Transform(TransformType::Texture0);
    // A plain pointer that tells textures apart without keeping them alive, so a recorded draw
    // does not hold up the live counts. The texture may be gone by the time the record is read.
    draw.texture = textures_[0].get();
    draw.material = state_.material;
    draw.renderStates = state_.renderStates;
    return draw;
}

void RecordingDevice::DebugMarker(std::string_view text) {
    if (recording) Record(std::string("DebugMarker ").append(text));
    // Kept a second time without the prefix, so markers can be read without searching the log.
    if (recording) markers_.emplace_back(text);
}

int RecordingDevice::CountOf(const std::string& call) const {
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const std::string& e) {
        // Matches the bare name or the name followed by a space, so "SetTexture" does not count
        // "SetTextureStageState 0 1 4". Arguments may be included: "SetTexture 0" counts the calls
        // for stage 0.
        return e == call || e.rfind(call + " ", 0) == 0;
    }));
}

}  // namespace bex
