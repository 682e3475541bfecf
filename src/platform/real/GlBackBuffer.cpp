// The back buffer: the window's own framebuffer where the window fits it, else a renderbuffer
// that the present copies into the window.
#include "platform/real/GlDevice.h"

#include <SDL.h>

namespace bex {

bool GlDevice::WindowFitsBackBuffer() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width != static_cast<int>(params_.backBufferWidth) ||
        height != static_cast<int>(params_.backBufferHeight)) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto bits = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    // No alpha is as good as eight bits: nothing the game draws blends by the back buffer's
    // alpha, which only reads of the back buffer see.
    const GLint alpha = bits(GL_ALPHA_BITS);
    const bool fits = bits(GL_RED_BITS) == 8 && bits(GL_GREEN_BITS) == 8 &&
                      bits(GL_BLUE_BITS) == 8 && (alpha == 0 || alpha == 8) &&
                      bits(GL_DEPTH_BITS) == 24 && bits(GL_STENCIL_BITS) == 8;
    return fits;
}

GLenum GlDevice::CreateBackBuffer() {
    GLenum error = GL_NO_ERROR;
    SurfaceDesc desc{params_.backBufferFormat, ResourceType::Surface,
                     Usage::kRenderTarget,     Pool::Default,
                     params_.backBufferWidth,  params_.backBufferHeight};
    backBuffer_ = std::make_shared<GlSurface>(GlSurface::Kind::BackBuffer, desc, 0);
    renderTarget_ = backBuffer_;
    depthSurface_.reset();
    windowBacked_ = WindowFitsBackBuffer();
    if (!windowBacked_) {
        MoveBackBufferOffWindow();
        GlCheck("glNamedRenderbufferStorage", error);
    }
    BindTargetFramebuffer();
    GlCheck("glFramebufferRenderbuffer", error);
    state_.viewport = Viewport{0, 0, params_.backBufferWidth, params_.backBufferHeight, 0, 1};
    return error;
}

void GlDevice::MoveBackBufferOffWindow() {
    windowBacked_ = false;
    GLuint colour = 0;
    glCreateRenderbuffers(1, &colour);
    glNamedRenderbufferStorage(colour, GL_RGBA8, static_cast<GLsizei>(params_.backBufferWidth),
                               static_cast<GLsizei>(params_.backBufferHeight));
    backBuffer_->TakeRenderbuffer(colour);
    glBindFramebuffer(GL_FRAMEBUFFER, presentFbo_);
    backBuffer_->Attach(GL_FRAMEBUFFER);
    BindTargetFramebuffer();
}

void GlDevice::BindTargetFramebuffer() {
    dirty_ |= kDirtyRaster | kDirtyViewport;
    const bool window = windowBacked_ && renderTarget_.get() == backBuffer_.get();
    if (window != windowTarget_) {
        // Upside down in the window: the frame's top row is the window's top row all the same,
        // and the rasteriser sees the coordinates it sees in a framebuffer object.
        glClipControl(window ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_ZERO_TO_ONE);
        windowTarget_ = window;
    }
    if (window) {
        // The window's own depth buffer stands in for the depth surface bound with it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
    static_cast<GlSurface&>(*renderTarget_).Attach(GL_FRAMEBUFFER);
    if (depthSurface_) {
        static_cast<GlSurface&>(*depthSurface_).Attach(GL_FRAMEBUFFER);
    } else {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
}

}  // namespace bex
