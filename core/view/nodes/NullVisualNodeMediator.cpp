/*
 * Keeps the shared instance in a function-local static, whose initialisation is thread-safe.
 */
#include "core/view/nodes/NullVisualNodeMediator.h"

namespace Zaro {

NullVisualNodeMediator& NullVisualNodeMediator::Instance() {
    static NullVisualNodeMediator instance;
    return instance;
}

} // namespace Zaro
