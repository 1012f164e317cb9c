#pragma once

#include <cstdint>
#include <new>

namespace Scena {

// Base of every engine object that the engine shares by reference counting. A new object
// holds one reference, its creator's; `autorelease` hands that reference to the release
// pool, which gives it back at the end of the frame, so an object nobody retained by then is
// deleted. Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_referenceCount; }
    // Deletes the object when the last reference goes.
    void release();
    // Puts one release of this object into the release pool and returns it.
    Ref* autorelease();
    uint32_t referenceCount() const { return m_referenceCount; }

    // Engine objects alive in this process; tests read it to prove that a torn-down scene
    // left nothing behind.
    static int64_t liveObjects();

protected:
    Ref();

private:
    uint32_t m_referenceCount = 1;
};

// The create pattern: allocate without throwing, initialise, hand the creator's reference to
// the release pool. Null when either fails. `initialise(object)` returns whether it worked;
// an exception from it frees the object and goes on to the caller.
template <typename T, typename Initialise> T* adoptInitialised(T* object, Initialise&& initialise) {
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

template <typename T, typename Initialise> T* createWith(Initialise&& initialise) {
    return adoptInitialised(new (std::nothrow) T(), static_cast<Initialise&&>(initialise));
}

// The create pattern for a node built from constructor arguments (references it keeps),
// initialised with its plain `init()`.
template <typename T, typename... ConstructorArgs> T* createConstructed(ConstructorArgs&&... args) {
    return adoptInitialised(new (std::nothrow) T(static_cast<ConstructorArgs&&>(args)...),
                            [](T& object) { return object.init(); });
}

// The create pattern with the object's own `init(args...)`.
template <typename T, typename... InitArgs> T* createObject(InitArgs&&... args) {
    return createWith<T>([&](T& object) { return object.init(static_cast<InitArgs&&>(args)...); });
}

} // namespace Scena
