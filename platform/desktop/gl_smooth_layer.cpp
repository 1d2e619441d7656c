#include "platform/desktop/gl_smooth_layer.h"

#include <GLES3/gl3.h>

namespace hexpour {
namespace {

// Every driver of OpenGL ES 3 should have as many.
constexpr int kSamples = 4;

void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(kSamples, most), format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

GlSmoothLayer::GlSmoothLayer() {
  for (GLuint* name : {&sheet_, &averaged_}) glGenFramebuffers(1, name);
  for (GLuint* name : {&color_, &depth_}) glGenRenderbuffers(1, name);
  glGenTextures(1, &texture_);
}

void GlSmoothLayer::Begin(Vec2 windowSize) {
  if (size_ != glm::ivec2(windowSize)) Resize(windowSize);
  glBindFramebuffer(GL_FRAMEBUFFER, sheet_);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlSmoothLayer::End(const PixelBox& box) {
  const auto& [x, y, width, height] = box;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, averaged_);
  glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSmoothLayer::Resize(glm::ivec2 size) {
  size_ = size;
  glBindFramebuffer(GL_FRAMEBUFFER, sheet_);
  Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, bound);
  glBindFramebuffer(GL_FRAMEBUFFER, averaged_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace hexpour
