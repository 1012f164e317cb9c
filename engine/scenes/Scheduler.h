#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Scena {

class Node;

// Per-frame updates, named callbacks with an interval, and functions posted to the main
// thread. Callbacks run in the order they were first scheduled (rescheduling a key keeps its
// place); one scheduled while the callbacks run starts with the next frame. A callback whose
// gate node is not ticking (outside the running scene, or paused) neither runs nor gathers
// time. Everything but `runOnMainThread` is main thread only.
class Scheduler {
public:
    static constexpr uint32_t kRepeatForever = std::numeric_limits<uint32_t>::max();
    // The key under which a node's own `update` is scheduled.
    static inline const std::string kUpdateKey = "\x01update";

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` `calls` times (kRepeatForever: until unscheduled): first once `delay`
    // seconds have passed (or `interval` when there is no delay), then every `interval`
    // seconds; interval 0 means every frame. A frame longer than the interval makes up the
    // calls it covers. The argument is the time the call stands for: the frame's time for
    // every-frame callbacks, the delay or the interval otherwise. `target` and `key` name
    // the callback; scheduling a name again replaces its callback and timing. Zero calls
    // unschedules the name.
    void schedule(std::function<void(float)> callback, const void* target, const Node* gate,
                  float interval, uint32_t calls, float delay, const std::string& key,
                  bool paused = false);
    // A repeating callback for a target that is not a node (the director, a helper).
    void schedule(std::function<void(float)> callback, const void* target, float interval,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    std::size_t scheduledCount() const { return m_index.size(); }

    // Thread-safe: queues `function` to run on the main thread in the next frame's
    // main-thread step, after the functions queued before it.
    void runOnMainThread(std::function<void()> function);

    // Frame steps, called by the director.
    void update(float dt);
    void runPostedFunctions();
    // Forgets every callback and posted function.
    void clear();

private:
    struct Entry {
        std::function<void(float)> callback;
        const void* target = nullptr;
        const Node* gate = nullptr;
        std::string key;
        float interval = 0.0f;
        float delay = 0.0f;
        uint32_t callsLeft = 0;
        // Counts the schedulings of this name.
        uint64_t generation = 0;
        float elapsed = 0.0f;
        float due = 0.0f;
        bool fired = false;
        bool paused = false;
        bool dead = false;
    };

    void tick(Entry& entry, float dt);
    void fire(Entry& entry, float standsFor);
    void markDead(Entry& entry);
    void removeDead();
    Entry* find(const std::string& key, const void* target) const;

    // In scheduling order; removal only marks, so running callbacks may unschedule freely.
    std::vector<std::unique_ptr<Entry>> m_entries;
    // For lookup only, never iterated to decide an order.
    std::map<const void*, std::map<std::string, Entry*>> m_index;
    const Entry* m_running = nullptr;
    bool m_hasDead = false;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace Scena
