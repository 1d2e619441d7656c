#include "platform/desktop/offscreen_view.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <fstream>

#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/window.h"

namespace hexpour {
namespace {

// What the samples of a frame are averaged into, as they are when a window shows it. Read directly, they
// would give only the first of each pixel on some drivers.
GLuint MakeResolveTarget(glm::ivec2 size) {
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  GLuint pixels, target;
  glGenRenderbuffers(1, &pixels);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, alphaBits ? GL_RGBA8 : GL_RGB8, size.x, size.y);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
  return target;
}

}  // namespace

struct OffscreenView::Parts {
  explicit Parts(Vec2 size) : size(size) {}

  glm::ivec2 size;
  Window window = Window::Offscreen(size);
  GLuint resolved = MakeResolveTarget(size);
  GlRenderer renderer;
};

OffscreenView::OffscreenView(Vec2 size) : parts_(std::make_unique<Parts>(size)) {}

OffscreenView::~OffscreenView() = default;

int OffscreenView::Draw(const DrawList& list) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const int drawCalls = parts_->renderer.Render(list);
  const glm::ivec2 size = parts_->size;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, parts_->resolved);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glFinish();
  return drawCalls;
}

Bitmap OffscreenView::Picture() const {
  const glm::ivec2 size = parts_->size;
  std::vector<Rgba8> upsideDown(size.x * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, parts_->resolved);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

  Bitmap picture{.width = size.x, .height = size.y};
  for (auto end = upsideDown.end(); end != upsideDown.begin(); end -= size.x) {
    picture.pixels.insert(picture.pixels.end(), end - size.x, end);
  }
  return picture;
}

void WritePng(const Bitmap& picture, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded =
      stbi_write_png_to_func(write, &file, picture.width, picture.height, 4, picture.pixels.data(), 0);
  if (!encoded || !file.flush()) throw FileError("cannot write " + path);
}

}  // namespace hexpour
