/*
 * Turns a frame's draw list into OpenGL ES calls. Render uploads new atlas pictures, clears the
 * window, fills the buffers and then runs the commands in order, with an Execute for each type of
 * command. What lies between BeginSolids and EndSolids goes into a layer, which is laid over the
 * window with one triangle and can be kept for a later frame. Most steps describe the state they
 * want, and Apply sends only what differs from state_, so a direct call that binds or switches
 * something must leave state_ in step.
 */
#include "platform/desktop/gl_renderer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <span>
#include <stdexcept>

#include "platform/desktop/gl_shaders.h"

namespace hexpour {
namespace {

constexpr Color kClearColor = Rgb(0x3543a3);

// A field of a vertex or of an instance, as a shader reads it.
struct Attribute {
  GLuint location;
  GLint components;
  size_t offset;
  // Any type but GL_FLOAT is normalised: a byte of 255 reaches the shader as 1.
  GLenum type = GL_FLOAT;
};

constexpr Attribute kSpriteLayout[] = {
    {0, 3, offsetof(SpriteVertex, position)},
    {1, 2, offsetof(SpriteVertex, uv)},
    {2, 4, offsetof(SpriteVertex, color), GL_UNSIGNED_BYTE},
    {3, 2, offsetof(SpriteVertex, edge)},
};
constexpr Attribute kMeshLayout[] = {
    {0, 3, offsetof(MeshVertex, position)},
    {1, 3, offsetof(MeshVertex, normal)},
    {2, 4, offsetof(MeshVertex, color)},
};
// Locations go on from the mesh's 0 to 2, since both layouts share one vertex array.
constexpr Attribute kInstanceLayout[] = {
    {3, 4, offsetof(MeshInstance, rows)},
    {4, 4, offsetof(MeshInstance, rows) + sizeof(Vec4)},
    {5, 4, offsetof(MeshInstance, rows) + sizeof(Vec4) * 2},
    {6, 4, offsetof(MeshInstance, color)},
    {7, 2, offsetof(MeshInstance, gloss)},
};

// With a buffer bound, OpenGL reads this pointer as a count of bytes into it.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Divisor 0 moves on with each vertex, 1 with each instance.
void Enable(std::span<const Attribute> layout, GLuint divisor = 0) {
  for (const Attribute& attribute : layout) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribDivisor(attribute.location, divisor);
  }
}

// Points the attributes at the bound buffer of T, from its element `first` on.
template <class T>
void Point(std::span<const Attribute> layout, size_t first = 0) {
  for (const auto& [location, components, offset, type] : layout) {
    // For elements of 80 bytes, first 3 and a field at 16 start at byte 256.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(T),
                          BufferOffset(first * sizeof(T) + offset));
  }
}

// Leaves the buffer bound to the target, as VertexArrayOf needs when it points attributes at it.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
  GLuint name;
  generate(1, &name);
  return name;
}

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while the program holds it.
  glDeleteShader(shader);
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char reason[256] = "";
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason));
}

// The window's low corner is -screen.min in the screen's own coordinates. With a screen at (100,
// 0) in a window 1000 wide, x from -100 to 900 fills the width. Depth 0 is nearest and 1 farthest.
Mat4 ScreenToClip(const DrawList& list) {
  const Vec2 low = -list.screen.min, high = low + list.windowSize;
  return glm::orthoLH_NO(low.x, high.x, low.y, high.y, 0.0f, 1.0f);
}

// The whole pixels of the window that a rectangle of it covers.
PixelBox Scissor(const DrawList& list, const Rect& rect) {
  const glm::ivec2 low = glm::round(glm::clamp(rect.min, Vec2(0), list.windowSize));
  // Held at or above low, so no size is negative: in a window 800 wide, a rectangle from 900 to
  // 1000 gives a box at 800 of width 0.
  const glm::ivec2 high = glm::round(glm::clamp(rect.max, Vec2(low), list.windowSize));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// Needs a current OpenGL context. The choice of fragment shader asks layer_, so layer_ has to be
// declared ahead of layerProgram_, and each program ahead of its uniform locations.
GlRenderer::GlRenderer()
    : spriteProgram_(Link(shaders::kSpriteVertex, shaders::kSpriteFragment)),
      meshProgram_(Link(shaders::kMeshVertex, shaders::kMeshFragment)),
      layerProgram_(Link(shaders::kLayerVertex, layer_.GetSmoothing() == Smoothing::Filter
                                                    ? shaders::kFilteredLayerFragment
                                                    : shaders::kLayerFragment)),
      screenToClip_(glGetUniformLocation(spriteProgram_, "screenToClip")),
      worldToClip_(glGetUniformLocation(meshProgram_, "worldToClip")),
      viewDirection_(glGetUniformLocation(meshProgram_, "viewDirection")),
      layerCorner_(glGetUniformLocation(layerProgram_, "corner")),
      spriteArray_(Generate(glGenVertexArrays)),
      spriteVertices_(Generate(glGenBuffers)),
      spriteIndices_(Generate(glGenBuffers)),
      instances_(Generate(glGenBuffers)) {
  glBindVertexArray(state_.vertexArray = spriteArray_);
  // The attribute pointers remember the buffer bound now, so a frame only refills it and need not
  // point again.
  glBindBuffer(GL_ARRAY_BUFFER, spriteVertices_);
  Enable(kSpriteLayout);
  Point<SpriteVertex>(kSpriteLayout);

  // Colours count as already multiplied by their alpha: half-transparent white is 0.5 in all four
  // channels.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // At equal depth the later fragment passes.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  // A clear is cut by the scissor too, which is why OpenUp goes before one.
  glEnable(GL_SCISSOR_TEST);
}

// Returns the number of draw calls. With keepSolids the layer must still hold the solids of an
// earlier Render, as this one draws none of them anew.
int GlRenderer::Render(const DrawList& list, bool keepSolids) {
  keepSolids_ = keepSolids;
  // Pages wiped or resized go at once, so that memory holds only the pages in use.
  if (list.atlasGeneration != atlasGeneration_ || list.atlasPageSize != pageSize_) LetPagesGo();
  atlasGeneration_ = list.atlasGeneration;
  pageSize_ = list.atlasPageSize;
  // Uploads go before the commands, because a sprite batch looks up its page with at(), which
  // throws if the page was not made.
  for (const AtlasUpload& upload : list.uploads) Upload(upload);

  glViewport(0, 0, static_cast<int>(list.windowSize.x), static_cast<int>(list.windowSize.y));
  OpenUp(list);
  glClearColor(kClearColor.r, kClearColor.g, kClearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  glUseProgram(state_.program = spriteProgram_);
  // A uniform goes to the program in use, so the program is set first.
  glUniformMatrix4fv(screenToClip_, 1, GL_FALSE, &ScreenToClip(list)[0][0]);
  // Each buffer gets new storage, so that filling it never waits for the frame before.
  glBindVertexArray(state_.vertexArray = spriteArray_);
  Fill(GL_ARRAY_BUFFER, spriteVertices_, list.vertices, GL_STREAM_DRAW);
  // The index buffer is bound into the current vertex array, so spriteArray_ must be bound by now,
  // or a mesh would lose its own indices.
  Fill(GL_ELEMENT_ARRAY_BUFFER, spriteIndices_, list.indices, GL_STREAM_DRAW);
  // Filled last, so that instances_ stays the bound array buffer, from which mesh batches point
  // their attributes.
  Fill(GL_ARRAY_BUFFER, instances_, list.instances, GL_STREAM_DRAW);

  drawCalls_ = 0;
  for (const auto& command : list.commands) {
    std::visit([&](const auto& step) { Execute(list, step); }, command);
  }
  OpenUp(list);
  return drawCalls_;
}

void GlRenderer::Execute(const DrawList& list, const SpriteBatch& batch) {
  // These sprites are already in the kept layer.
  if (amongSolids_ && keepSolids_) return;
  // A clip is in screen coordinates: one starting at 10, with the screen at 100, starts at 110 in
  // the window. Sprites write no depth, so among themselves the later one lies on top.
  Apply({.program = spriteProgram_,
         .vertexArray = spriteArray_,
         .texture = pages_.at(batch.page),
         .scissor = Scissor(list, {batch.clip.min + list.screen.min, batch.clip.max + list.screen.min}),
         .blend = !batch.opaque,
         .depthTest = batch.depthTest,
         .depthWrite = false});
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 BufferOffset(batch.firstIndex * sizeof(uint32_t)));
  ++drawCalls_;
}

void GlRenderer::Execute(const DrawList& list, const MeshBatch& batch) {
  if (keepSolids_) return;
  // The texture is named as it stands, so Apply binds none. A transparent mesh writes no depth, so
  // it does not hide what is drawn behind it later.
  Apply({.program = meshProgram_,
         .vertexArray = VertexArrayOf(*batch.mesh),
         .texture = state_.texture,
         .scissor = Scissor(list, list.screen),
         .blend = batch.transparent,
         .depthTest = true,
         .depthWrite = !batch.transparent,
         .cull = true});
  glUniformMatrix4fv(worldToClip_, 1, GL_FALSE, &(ScreenToClip(list) * batch.worldToScreen)[0][0]);
  glUniform3fv(viewDirection_, 1, &batch.viewDirection.x);
  // OpenGL ES 3.0 has no first instance: the attributes are moved there instead.
  Point<MeshInstance>(kInstanceLayout, batch.firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_SHORT,
                          nullptr, static_cast<GLsizei>(batch.instanceCount));
  ++drawCalls_;
}

void GlRenderer::Execute(const DrawList& list, const BeginSolids& begin) {
  // Set for a kept layer too, since sprites up to EndSolids are skipped by it.
  amongSolids_ = true;
  if (keepSolids_) return;
  OpenUp(list);
  // Rounded outwards, so that pixels covered in part stay inside: 10.3 to 20.2 becomes 10 to 21.
  const Rect bounds{glm::floor(begin.bounds.min + list.screen.min),
                    glm::ceil(begin.bounds.max + list.screen.min)};
  layer_.Begin(Scissor(list, bounds), list.windowSize);
  Retarget({layer_.Box()[0], layer_.Box()[1]});
}

void GlRenderer::Execute(const DrawList& /*list*/, EndSolids) {
  if (!keepSolids_) layer_.End();
  // Back to window coordinates before Apply sets the layer's box as the scissor.
  Retarget(glm::ivec2(0));
  Apply({.program = layerProgram_,
         .vertexArray = 0,
         .texture = layer_.Texture(),
         .scissor = layer_.Box(),
         .blend = true});
  amongSolids_ = false;
  // Has to follow Apply, which puts layerProgram_ in use.
  glUniform2i(layerCorner_, layer_.Box()[0], layer_.Box()[1]);
  // Vertex array 0 has no attributes enabled here, so the shader gets only the numbers of the
  // three corners. The scissor trims the triangle to the layer's box.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
}

// state_.scissor stays in window pixels whatever the target, and only the call to OpenGL is
// shifted: with the corner at (100, 50), a box at (130, 60) is sent as (30, 10). It is sent at
// once, because Apply would see an equal scissor and leave the old one standing.
void GlRenderer::Retarget(glm::ivec2 corner) {
  corner_ = corner;
  const auto& [x, y, width, height] = state_.scissor;
  glScissor(x - corner.x, y - corner.y, width, height);
}

// Lets a clear, or a copy of the finished frame, reach all of the window.
void GlRenderer::OpenUp(const DrawList& list) {
  State open = state_;
  open.scissor = Scissor(list, {Vec2(0), list.windowSize});
  // A depth clear obeys the depth mask, which sprite batches turn off.
  open.depthWrite = true;
  Apply(open);
}

// The wanted state is complete: a field the caller leaves out takes State's default and does not
// stay as it was.
void GlRenderer::Apply(const State& wanted) {
  const auto& [x, y, width, height] = wanted.scissor;
  if (wanted.program != state_.program) glUseProgram(wanted.program);
  if (wanted.vertexArray != state_.vertexArray) glBindVertexArray(wanted.vertexArray);
  if (wanted.texture != state_.texture) glBindTexture(GL_TEXTURE_2D, wanted.texture);
  if (wanted.scissor != state_.scissor) glScissor(x - corner_.x, y - corner_.y, width, height);
  if (wanted.blend != state_.blend) Switch(GL_BLEND, wanted.blend);
  if (wanted.depthTest != state_.depthTest) Switch(GL_DEPTH_TEST, wanted.depthTest);
  if (wanted.depthWrite != state_.depthWrite) glDepthMask(wanted.depthWrite);
  if (wanted.cull != state_.cull) Switch(GL_CULL_FACE, wanted.cull);
  state_ = wanted;
}

void GlRenderer::Upload(const AtlasUpload& upload) {
  // Makes all pages up to the wanted one: if only page 0 exists, an upload to page 2 makes 1 and
  // 2.
  while (std::ssize(pages_) <= upload.page) {
    glBindTexture(GL_TEXTURE_2D, pages_.emplace_back(Generate(glGenTextures)));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter wants mipmaps, and without them the page could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Wipe();
  }
  // Binds without asking state_, since the loop above changes the binding without noting it.
  glBindTexture(GL_TEXTURE_2D, state_.texture = pages_[upload.page]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.bitmap.width, upload.bitmap.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, upload.bitmap.pixels.data());
}

// The gaps between pictures are sampled too, so a page starts out clear.
void GlRenderer::Wipe() {
  // One row serves for all, so a page 2048 wide needs 8 KiB here instead of 16 MiB.
  const std::vector<Rgba8> row(pageSize_);
  for (int y = 0; y < pageSize_; ++y) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, pageSize_, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
  }
}

void GlRenderer::LetPagesGo() {
  glDeleteTextures(static_cast<int>(pages_.size()), pages_.data());
  pages_.clear();
  // A deleted name may be given out again, and Apply would then take the new texture for one
  // already bound.
  state_.texture = 0;
}

// Uploads a mesh at its first use and finds it by address afterwards, so a mesh must keep its
// address and its contents while the renderer lives.
GlRenderer::Name GlRenderer::VertexArrayOf(const Mesh& mesh) {
  // A new entry starts at 0, which OpenGL gives to no generated array, so 0 means not made yet.
  Name& array = meshArrays_[&mesh];
  if (array) return array;
  array = Generate(glGenVertexArrays);
  glBindVertexArray(state_.vertexArray = array);
  Fill(GL_ARRAY_BUFFER, Generate(glGenBuffers), mesh.vertices, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, Generate(glGenBuffers), mesh.indices, GL_STATIC_DRAW);
  Enable(kMeshLayout);
  Point<MeshVertex>(kMeshLayout);
  // Only enabled here: Execute sets the pointers for each batch, as they depend on its first
  // instance.
  Enable(kInstanceLayout, 1);
  // The instances stay bound all through a frame.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  return array;
}

}  // namespace hexpour
