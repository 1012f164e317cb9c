#pragma once

// Puts an engine object into a slot that holds a reference on it, giving back the reference
// on what the slot held before; null empties the slot.
template <typename T> void SetRetained(T*& slot, T* object) {
    if (object != nullptr) {
        object->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = object;
}
