/*
 * Gives the pool manager the builders for the views that it hands out, along with two starting
 * counts. BuildView only assigns: a template here is a recipe and not a finished object. As the
 * grass lock shows, a builder takes a bare node, adds its component and returns a reference to
 * that component.
 */
#include "game/board/hexa_block.h"
#include "game/board/pooling_manager.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {

void BuildView(PoolingManager& pools) {
  pools.trfUIControl = ViewOf<UIControl>;
  pools.trfUIMainMenu = ViewOf<UIMainMenu>;
  pools.templateHexaBlock = ViewOf<HexaBlock>;
  pools.numberHexaBlockInit = 24;
  pools.templateHexaCtrol = ViewOf<HexaCtrol>;
  pools.numberHexaCtrolInit = 80;

  pools.templateHexaLockWooden1 = WoodenLidView;
  pools.templateHexaLockWooden2 = WoodenPlankView;
  pools.templateHexaLockIce = IceView;
  // A grass lock shows nothing.
  pools.templateHexaLockGrass = [](Node& node) -> HexaLock& { return node.Add<HexaLock>(); };

  pools.templateHexaCollect = ViewOf<HexaCollect>;
  pools.templateHammer = ViewOf<HammerCtrol>;
  pools.templateUFO = ViewOf<UFOCtrol>;
  pools.templateTutorial = ViewOf<TutorialCtrol>;
  pools.templateVFXCompleteStack = CompleteStackView;
  pools.templateVFXUnlockHexa = UnlockHexaView;
  pools.templateVFXConfettiFinish = ConfettiFinishView;
}

}  // namespace hexpour
