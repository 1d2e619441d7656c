#include "platform/desktop/gl_smooth_layer.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <string_view>

namespace hexpour {
namespace {

// Every driver of OpenGL ES 3 should have as many.
constexpr int kSamples = 4;
// A sheet grows by whole steps, so that a board that widens a little does not make it anew each frame.
constexpr int kGrowth = 64;

// HEXPOUR_SMOOTHING=multisample, filter or off forces a way, for measuring and for tests.
Smoothing SmoothingWanted() {
  const char* forced = std::getenv("HEXPOUR_SMOOTHING");
  const std::string_view way = forced ? forced : "";
  if (way == "multisample") return Smoothing::Multisample;
  if (way == "filter") return Smoothing::Filter;
  if (way == "off") return Smoothing::Off;
  // Under llvmpipe, four samples make a level's frame cost 1.9 times as much as none, and the filter 1.3.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
    if (renderer.find(software) != std::string_view::npos) return Smoothing::Filter;
  }
  return Smoothing::Multisample;
}

void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most), format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

GlSmoothLayer::GlSmoothLayer() : smoothing_(SmoothingWanted()) {
  for (GLuint* name : {&sheet_, &averaged_}) glGenFramebuffers(1, name);
  for (GLuint* name : {&color_, &depth_}) glGenRenderbuffers(1, name);
  glGenTextures(1, &texture_);
}

void GlSmoothLayer::Begin(const PixelBox& box, Vec2 windowSize) {
  box_ = box;
  windowSize_ = windowSize;
  const glm::ivec2 needed = glm::max(glm::ivec2(box[2], box[3]), glm::ivec2(1));
  if (glm::any(glm::greaterThan(needed, size_))) {
    Resize(glm::max(size_, (needed + kGrowth - 1) / kGrowth * kGrowth));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sheet_);
  glViewport(-box[0], -box[1], static_cast<int>(windowSize.x), static_cast<int>(windowSize.y));
  // All of the sheet, since a filter reads a little beyond the box.
  glScissor(0, 0, size_.x, size_.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlSmoothLayer::End() {
  if (smoothing_ == Smoothing::Multisample) {
    const auto& [x, y, width, height] = box_;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, averaged_);
    glScissor(0, 0, width, height);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<int>(windowSize_.x), static_cast<int>(windowSize_.y));
}

// With one sample a pixel the sheet draws straight into the texture, which so needs no copy.
void GlSmoothLayer::Resize(glm::ivec2 size) {
  size_ = size;
  const bool multisampled = smoothing_ == Smoothing::Multisample;
  glBindFramebuffer(GL_FRAMEBUFFER, sheet_);
  Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
  if (multisampled) Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, bound);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? averaged_ : sheet_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace hexpour
