#pragma once

#include "engine/scene/component.h"
#include "sdk/analytics/log_parameter.h"

namespace hexpour {

// A game derives from this to filter or change the parameters of advertisement logs.
class CustomGetTrackingScript : public Component {
 public:
  virtual std::vector<LogParameter> GetAdmobLog(int /*step*/, std::vector<LogParameter> input, AdTypeLog) {
    return input;
  }
};

}  // namespace hexpour
