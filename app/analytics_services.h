#pragma once

#include "app/application.h"

namespace hexpour {

class FireBaseController;
class Node;

// Connects the local analytics, attribution and account services, and puts their controllers below the
// kernel.
FireBaseController& AddAnalyticsServices(Node& kernel, const Launch& launch);

}  // namespace hexpour
