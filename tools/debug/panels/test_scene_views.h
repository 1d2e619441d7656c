#pragma once

#include "engine/scene/node.h"

namespace hexpour {

class SdkRateUs;
class UIDebugLog;

// The log panel fills its parent's width, from `top` below the parent's top down to the banner.
UIDebugLog& AddLogPanel(Node& parent, float top);

// A page of the kit's screen utilities in motion, and the launchers of the rate panels, which open on
// `canvas`.
void BuildUtilitiesPage(Node& page, Node& canvas);
void BuildView(SdkRateUs& panel);

}  // namespace hexpour
