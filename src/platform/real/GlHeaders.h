#pragma once
// Only core entry points are called; libGL exports them directly.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
