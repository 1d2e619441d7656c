/*
 * Renders draw lists in a window without a display, reads the pixels back as a bitmap and encodes
 * bitmaps as PNG. Reading takes whatever the current context's framebuffer holds, so a picture
 * follows a draw.
 */
#include "platform/desktop/offscreen_view.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <fstream>

#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/window.h"

namespace hexpour {

struct OffscreenView::Parts {
  explicit Parts(Vec2 size) : size(size) {}

  glm::ivec2 size;
  // Must stay above the renderer: members are built in this order, and the renderer needs the
  // context that the window makes current.
  Window window = Window::Offscreen(size);
  GlRenderer renderer;
};

OffscreenView::OffscreenView(Vec2 size) : parts_(std::make_unique<Parts>(size)) {}

OffscreenView::~OffscreenView() = default;

int OffscreenView::Draw(const DrawList& list) {
  const int drawCalls = parts_->renderer.Render(list);
  glFinish();
  return drawCalls;
}

Bitmap OffscreenView::Picture() const {
  const glm::ivec2 size = parts_->size;
  std::vector<Rgba8> upsideDown(size.x * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

  Bitmap picture{.width = size.x, .height = size.y};
  // OpenGL hands over the bottom row first, so rows are copied from the last to the first.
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
  // Flushing here brings out a failed write that the destructor would swallow.
  if (!encoded || !file.flush()) throw FileError("cannot write " + path);
}

}  // namespace hexpour
