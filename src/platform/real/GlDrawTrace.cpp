/*
 * Measures single draws on the GL and writes them out as a text list. While a trace path is set,
 * Draw calls BeginDrawQueries just before its GL call and EndDrawQueries just after, with
 * DescribeDraw supplying the text for the line. The lines gather in drawTrace_ and the totals in
 * frame_ until WriteDrawTrace puts them in the file. Begin and end must come in strict pairs,
 * because they share one start time and the same two query objects.
 */
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/real/GlDevice.h"

namespace bex {

namespace {
// When the traced draw was sent: the queries' results wait for it, so the time to them is the
// draw's own.
std::chrono::steady_clock::time_point drawSent;
}  // namespace

void GlDevice::BeginDrawQueries() {
    // Waits for all earlier GL work, so that the clock does not charge it to this draw. The wait
    // makes a traced frame slower than a normal one.
    glFinish();
    drawSent = std::chrono::steady_clock::now();
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS, frameQueries_[0]);
    glBeginQuery(GL_SAMPLES_PASSED, frameQueries_[1]);
}

void GlDevice::EndDrawQueries(const std::string& what) {
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 fragments = 0, passed = 0;
    // Asking for the result blocks until the GL has finished the draw, which is why the clock is
    // read only after both results are in.
    glGetQueryObjectui64v(frameQueries_[0], GL_QUERY_RESULT, &fragments);
    glGetQueryObjectui64v(frameQueries_[1], GL_QUERY_RESULT, &passed);
    const std::chrono::duration<double, std::micro> took =
        std::chrono::steady_clock::now() - drawSent;
    frame_.fragments += fragments;
    frame_.samplesPassed += passed;
    char counts[64];
    std::snprintf(counts, sizeof counts, "%8llu %8llu %7.0fus ",
                  static_cast<unsigned long long>(fragments),
                  static_cast<unsigned long long>(passed), took.count());
    // The padded counts come first so that the columns line up from one line to the next.
    drawTrace_.push_back(counts + what);
}

std::string GlDevice::DescribeDraw(const DrawSource& source, uint32_t low, uint32_t high) const {
    VertexLayout layout;
    // The result can go unchecked here, because Draw has already refused a format that does not
    // decode.
    layout.Decode(state_.vertexFormat);
    const SurfaceDesc target = renderTarget_->GetDesc();
    char text[400];
    int n = std::snprintf(
        text, sizeof text, "target %ux%u fvf %04x verts %u z %u/%u/%u blend %u %u/%u atest %u",
        target.width, target.height, state_.vertexFormat,
        source.indices ? source.indexCount : high - low, state_[RenderState::ZEnable],
        state_[RenderState::ZFunc], state_[RenderState::ZWriteEnable],
        state_[RenderState::AlphaBlendEnable], state_[RenderState::SrcBlend],
        state_[RenderState::DestBlend], state_[RenderState::AlphaTestEnable]);
    // n is the length so far, and each further part is written over the ending zero of the one
    // before.
    n += std::snprintf(text + n, sizeof text - n, " lit %u mat-a %g a-op %u %x %x",
                       state_[RenderState::Lighting], state_.material.diffuse.a,
                       state_.Stage(0, TextureStageState::AlphaOp),
                       state_.Stage(0, TextureStageState::AlphaArg1),
                       state_.Stage(0, TextureStageState::AlphaArg2));
    if (textures_[0] && textures_[0]->Type() != ResourceType::Texture) {
        n += std::snprintf(text + n, sizeof text - n, " volume");
    }
    if (textures_[0] && textures_[0]->Type() == ResourceType::Texture) {
        // The cast rests on the type test just above; a bound resource of another type is only
        // noted as a volume.
        const auto& t = static_cast<const GlTexture&>(*textures_[0]);
        SurfaceDesc desc;
        t.GetLevelDesc(0, desc);
        n += std::snprintf(text + n, sizeof text - n, " tex %ux%u#%u", desc.width, desc.height,
                           t.Name());
    }
    // Only pretransformed vertices have x and y in pixels, so only they can give a screen
    // rectangle. Indexed draws are left out.
    if (layout.pretransformed && !source.indices) {
        // Starts inside out, so the first vertex sets all four sides: a single vertex at 10,20
        // gives 10,20-10,20.
        float box[4] = {1e9f, 1e9f, -1e9f, -1e9f};
        for (uint32_t v = low; v < high; ++v) {
            float xy[2];
            std::memcpy(xy, source.vertices + static_cast<size_t>(v) * source.stride, 8);
            box[0] = std::min(box[0], xy[0]);
            box[1] = std::min(box[1], xy[1]);
            box[2] = std::max(box[2], xy[0]);
            box[3] = std::max(box[3], xy[1]);
        }
        // Shows the first vertex's colour only, and stays 0 when the format has none.
        uint32_t diffuse = 0;
        if (layout.diffuse >= 0)
            std::memcpy(&diffuse,
                        source.vertices + static_cast<size_t>(low) * source.stride + layout.diffuse,
                        4);
        std::snprintf(text + n, sizeof text - n, " rect %.0f,%.0f-%.0f,%.0f diffuse %08x", box[0],
                      box[1], box[2], box[3], diffuse);
    }
    return text;
}

void GlDevice::WriteDrawTrace() {
    // Replaces an earlier trace at the same path. If the file cannot be opened the frame's lines
    // are still cleared below, so they do not pile up into the next trace.
    if (std::FILE* file = std::fopen(drawTracePath_, "w")) {
        std::fprintf(file, "frame: %llu draws, %llu fragments, %llu passed\n",
                     static_cast<unsigned long long>(frame_.draws),
                     static_cast<unsigned long long>(frame_.fragments),
                     static_cast<unsigned long long>(frame_.samplesPassed));
        for (const std::string& line : drawTrace_)
            std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
    drawTrace_.clear();
}

}  // namespace bex
