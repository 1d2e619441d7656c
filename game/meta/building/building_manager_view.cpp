/*
 * Builds the buildings of the home screen by pairing each shipped record with the list of meshes
 * at the same position; what is left over on either side is dropped. AddBuilding puts up the
 * foundation and then the parts, so that CallStart finds the renderers in place when it fits the
 * record to them.
 */
#include "engine/time/animator.h"
#include "game/meta/building/building_manager.h"
#include "game/meta/building/building_meshes.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

constexpr Material kPainted{.gloss = 0.35f};
constexpr Material kFoundation[] = {{Rgb(0xa9b5e6), 0.3f}, {theme::kSand, 0.3f}};

BuildingControl& AddBuilding(Node& parent, const std::vector<BuildingPart>& parts) {
  Node& node = parent.AddChild();
  auto& building = node.Add<BuildingControl>();
  building.matFilling = kPainted;
  building.matLockBase = {theme::ColorsOf(Face::Grey).fill, 0.1f};
  // The second step sits 0.2 higher and is scaled to 0.88 across, which leaves a rim of the first
  // in view.
  for (int level = 0; const Material& material : kFoundation) {
    Node& step = node.AddChild();
    step.SetLocalPosition({0, level * kFoundationStep, 0});
    step.SetLocalScale({1 - 0.12f * level, 1, 1 - 0.12f * level});
    building.renderBases.push_back(step.Add<MeshRenderer>(&FoundationMesh()));
    building.matRenderBases.push_back(material);
    ++level;
  }
  for (const auto& [mesh, at, turnTime] : parts) {
    Node& part = node.AddChild();
    part.SetLocalPosition(at);
    // The binding is a reference, so this is the address of the mesh in the static list of
    // BuildingParts, not of a copy.
    building.renders.push_back(part.Add<MeshRenderer>(&mesh));
    building.matRenders.push_back(kPainted);
    if (turnTime > 0)
      part.Add<Animator>().AddClip("turn", turnTime).Turn(part, {{0, 0}, {turnTime, 360}}).Loop().Ambient();
  }
  return building;
}

}  // namespace

void BuildView(BuildingManager& manager) {
  manager.GetNode().SetLocalScale(1.15f);
  const std::vector<BuildingData> records = ReadBuildingTemplate().buildingDatas;
  for (size_t i = 0; i < std::min(records.size(), BuildingParts().size()); ++i) {
    BuildingControl& building = AddBuilding(manager, BuildingParts()[i]);
    building.CallStart(records[i]);
    building.SetActive(i == 0);
    manager.Buildings.push_back(building.GetNode());
    manager.BuildingOnActives.push_back(building);
  }
}

}  // namespace hexpour
