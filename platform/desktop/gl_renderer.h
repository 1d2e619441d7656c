#pragma once

#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/desktop/gl_smooth_layer.h"

namespace hexpour {

// Draws lists with OpenGL ES 3. It must have the current context to itself, and what it makes there goes
// when that context does.
class GlRenderer {
 public:
  GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Returns the number of draw calls. With `keepSolids`, the layer of solids is the one that the last list
  // drew, and only the rest is drawn anew.
  int Render(const DrawList& list, bool keepSolids = false);

 private:
  using Name = unsigned;

  // What a draw call needs set. Only what differs from the call before reaches the driver.
  struct State {
    Name program = 0;
    Name vertexArray = 0;
    Name texture = 0;
    PixelBox scissor{};
    bool blend = false;
    bool depthTest = false;
    bool depthWrite = true;
    bool cull = false;
  };

  void Upload(const AtlasUpload& upload);
  void Wipe();
  void LetPagesGo();
  Name VertexArrayOf(const Mesh& mesh);
  void OpenUp(const DrawList& list);
  void Apply(const State& wanted);

  void Execute(const DrawList& list, const SpriteBatch& batch);
  void Execute(const DrawList& list, const MeshBatch& batch);
  void Execute(const DrawList& list, const BeginSolids& begin);
  void Execute(const DrawList& list, EndSolids);
  void Retarget(glm::ivec2 corner);

  GlSmoothLayer layer_;
  Name spriteProgram_, meshProgram_, layerProgram_;
  int screenToClip_, worldToClip_, viewDirection_, layerCorner_;
  Name spriteArray_, spriteVertices_, spriteIndices_, instances_;
  std::vector<Name> pages_;
  int atlasGeneration_ = 0;
  int pageSize_ = kAtlasPageSize;
  std::unordered_map<const Mesh*, Name> meshArrays_;

  State state_;
  // Of what is drawn into, in pixels of the window: scissors are set less it.
  glm::ivec2 corner_{0};
  int drawCalls_ = 0;
  bool keepSolids_ = false;
  bool amongSolids_ = false;
};

}  // namespace hexpour
