#pragma once

#include "engine/base/Ref.h"

#include <new>
#include <utility>

// The engine's create pattern for nodes built with constructor arguments: allocate without
// throwing, run `initialise(object)`, hand the creator's reference to the release pool. Null
// when either fails.
template <typename T, typename Initialise, typename... Args>
T* CreateConstructedWith(Initialise&& initialise, Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object == nullptr) {
        return nullptr;
    }
    bool initialised = false;
    try {
        initialised = initialise(*object);
    } catch (...) {
        object->release();
        throw;
    }
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same with the object's own `init()`.
template <typename T, typename... Args> T* CreateConstructed(Args&&... args) {
    return CreateConstructedWith<T>([](T& object) { return object.init(); },
                                    std::forward<Args>(args)...);
}
