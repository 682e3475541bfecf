#pragma once
#include "platform/RenderTypes.h"
#include "platform/real/GlHeaders.h"

namespace bex {

// Reads the errors the GL holds after the named call. Each distinct call and error is written
// to stderr once, so that a fault repeated every frame gives one line. Returns the first error,
// or GL_NO_ERROR.
GLenum GlCheck(const char* call);
// The same, keeping in `first` the first error of a series of calls.
void GlCheck(const char* call, GLenum& first);
// How a GL error is reported to the device's caller.
DeviceResult GlResultOf(GLenum error);
const char* GlErrorName(GLenum error);

}  // namespace bex
