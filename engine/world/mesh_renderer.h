#pragma once

#include <limits>

#include "engine/draw/mesh.h"
#include "engine/scene/component.h"

namespace hexpour {

struct Material {
  // An alpha below 1 makes the mesh transparent.
  Color color = kWhite;
  // The strength of the highlight.
  float gloss = 0.5f;
  // Above this height of its own the mesh is drawn as a pale blueprint.
  float fill = std::numeric_limits<float>::max();

  bool operator==(const Material&) const = default;
};

// Shows a lit mesh. All that share a mesh are drawn together, whatever their materials.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(const Mesh* mesh = nullptr, Material material = {})
      : mesh(mesh), material(material) {}

  const Mesh* mesh;
  Material material;
};

}  // namespace hexpour
