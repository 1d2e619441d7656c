#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace hexpour {

class Camera;
class Canvas;
class MeshRenderer;

// Everything that is live and visible, back to front: what drawing and the pointer both go by.
class Layout {
 public:
  // What one camera or one canvas shows.
  struct Pass {
    int order;
    const Camera* camera;
    Mat4 worldToScreen;
  };

  // What a node takes over from those above it.
  struct Inherited {
    int pass = -1;  // of the canvas above; in the world, the layer decides
    int layer = 0;
    float alpha = 1;
    Rect clip;
    bool blocksRaycasts = true;
    bool interactable = true;
  };

  enum class Stage { Behind, Solid, Transparent, InFront };

  struct Item : Inherited {
    Graphic* graphic;  // or else
    const MeshRenderer* mesh;
    Mat4 localToScreen;
    Stage stage;
    int rank;  // a graphic's order in the world; for a solid mesh, its batch
    float depth;
    int sequence;
    const Mesh* shape = nullptr;  // as much of the mesh as can be seen
  };

  void Gather();

  const std::vector<Pass>& Passes() const { return passes_; }
  const std::vector<Item>& Items() const { return items_; }

 private:
  void FindCameras(const Node& node);
  void Visit(const Node& node, Inherited state);
  void Add(Graphic* graphic, const MeshRenderer* mesh, const Node& node, Inherited state);
  void BatchSolids();
  int PassOf(const Inherited& state) const;

  std::vector<Pass> passes_;
  std::vector<Item> items_;
  std::vector<const Mesh*> meshes_;
};

// The box on the screen around a rectangle.
Rect Project(const Mat4& toScreen, const Rect& rect);

}  // namespace hexpour
