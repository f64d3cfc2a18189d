#pragma once

// OpenGL 3.3 core entry points, resolved through GLVND (libOpenGL) at link time: no loader,
// so the same code runs in an SDL window, under Xvfb and in an off-screen EGL context.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
