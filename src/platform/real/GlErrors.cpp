/*
 * Reads the GL's error flags, logs them and translates them for the device's callers. One GlCheck
 * empties the flags after a call; the other folds a run of such checks into a single first error,
 * which GlResultOf can turn into a DeviceResult.
 */
#include "platform/real/GlErrors.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace bex {

const char* GlErrorName(GLenum error) {
    switch (error) {
        case GL_NO_ERROR:
            return "GL_NO_ERROR";
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        case GL_STACK_OVERFLOW:
            return "GL_STACK_OVERFLOW";
        case GL_STACK_UNDERFLOW:
            return "GL_STACK_UNDERFLOW";
        case GL_CONTEXT_LOST:
            return "GL_CONTEXT_LOST";
        default:
            return "an unknown GL error";
    }
}

GLenum GlCheck(const char* call) {
    // Lives for the whole run. The call's name is kept as a string, so equal names match by their
    // text and not by their address.
    static std::set<std::pair<std::string, GLenum>> reported;
    GLenum first = GL_NO_ERROR;
    // A lost context may answer with an error on every read; a few reads take every flag.
    for (int i = 0; i < 8; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        if (first == GL_NO_ERROR) first = error;
        // The insert succeeds only for a new pair, so a repeat is still returned to the caller but
        // not printed again.
        if (reported.emplace(call, error).second) {
            std::fprintf(stderr, "GL error after %s: %s (0x%04X)\n", call, GlErrorName(error),
                         static_cast<unsigned>(error));
        }
    }
    return first;
}

void GlCheck(const char* call, GLenum& first) {
    const GLenum error = GlCheck(call);
    // Later errors are logged but do not replace the first.
    if (first == GL_NO_ERROR) first = error;
}

DeviceResult GlResultOf(GLenum error) {
    switch (error) {
        case GL_NO_ERROR:
            return DeviceResult::Ok;
        case GL_OUT_OF_MEMORY:
            return DeviceResult::OutOfMemory;
        default:
            return DeviceResult::Failed;
    }
}

}  // namespace bex
