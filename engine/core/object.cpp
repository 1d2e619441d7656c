/*
 * Keeps the throw for empty handles in one place, outside the Ref template.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace hexpour {

void ThrowEmptyRef() { throw std::logic_error("an empty handle was used"); }

}  // namespace hexpour
