/*
 * Keeps callbacks in `m_entries` in the order they run and finds them by target and key through
 * `m_index`. Each frame `update` walks the entries, `tick` works out which calls the passed time
 * owes, and `fire` makes one call. Callbacks may schedule, unschedule or clear from inside a call,
 * so removal then marks an entry dead and drops it from the index at once, while the entry itself
 * is freed outside the walk. Functions posted from other threads wait in a separate list under its
 * own mutex.
 */
#include "engine/scenes/Scheduler.h"

#include "engine/nodes/Node.h"

#include <algorithm>

namespace Scena {

void Scheduler::schedule(std::function<void(float)> callback, const void* target, const Node* gate,
                         float interval, uint32_t calls, float delay, const std::string& key,
                         bool paused) {
    if (calls == 0) {
        unschedule(key, target);
        return;
    }
    Entry* entry = find(key, target);
    if (entry == nullptr) {
        auto owned = std::make_unique<Entry>();
        entry = owned.get();
        m_entries.push_back(std::move(owned));
        m_index[target][key] = entry;
        entry->target = target;
        entry->key = key;
    }
    // A running callback that schedules its own name again is held by `fire` meanwhile; it
    // takes the new callback when the call returns.
    entry->callback = std::move(callback);
    // Tells a `fire` in progress that the name was scheduled anew, so it must not put the old
    // callback back.
    ++entry->generation;
    entry->gate = gate;
    entry->interval = std::max(interval, 0.0f);
    entry->delay = std::max(delay, 0.0f);
    entry->callsLeft = calls;
    entry->elapsed = 0.0f;
    entry->fired = false;
    // With a delay of 0.5 and an interval of 0.2 the calls fall due at 0.5, 0.7 and 0.9; without
    // the delay at 0.2, 0.4 and 0.6.
    entry->due = entry->delay > 0.0f ? entry->delay : entry->interval;
    entry->paused = paused;
}

void Scheduler::schedule(std::function<void(float)> callback, const void* target, float interval,
                         bool paused, const std::string& key) {
    schedule(std::move(callback), target, nullptr, interval, kRepeatForever, 0.0f, key, paused);
}

Scheduler::Entry* Scheduler::find(const std::string& key, const void* target) const {
    auto byTarget = m_index.find(target);
    if (byTarget == m_index.end()) {
        return nullptr;
    }
    auto byKey = byTarget->second.find(key);
    return byKey == byTarget->second.end() ? nullptr : byKey->second;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto byTarget = m_index.find(target);
    if (byTarget == m_index.end()) {
        return;
    }
    auto byKey = byTarget->second.find(key);
    if (byKey == byTarget->second.end()) {
        return;
    }
    // The entry stays allocated for now, which keeps `key` valid when `fire` passes the entry's
    // own key in here.
    markDead(*byKey->second);
    byTarget->second.erase(byKey);
    // An emptied target must go too, since `scheduledCount` is the size of this map.
    if (byTarget->second.empty()) {
        m_index.erase(byTarget);
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto byTarget = m_index.find(target);
    if (byTarget == m_index.end()) {
        return;
    }
    for (auto& [key, entry] : byTarget->second) {
        markDead(*entry);
    }
    m_index.erase(byTarget);
}

void Scheduler::markDead(Entry& entry) {
    entry.dead = true;
    m_hasDead = true;
    // Frees what the callback captured now; a running one is held by `fire` until it returns.
    entry.callback = nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return find(key, target) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    auto byTarget = m_index.find(target);
    if (byTarget != m_index.end()) {
        for (auto& [key, entry] : byTarget->second) {
            entry->paused = true;
        }
    }
}

void Scheduler::resumeTarget(const void* target) {
    auto byTarget = m_index.find(target);
    if (byTarget != m_index.end()) {
        for (auto& [key, entry] : byTarget->second) {
            entry->paused = false;
        }
    }
}

void Scheduler::tick(Entry& entry, float dt) {
    if (entry.interval <= 0.0f && (entry.fired || entry.delay <= 0.0f)) {
        fire(entry, dt);
        return;
    }
    entry.elapsed += dt;
    // One long frame can owe several calls: delay 0.5, interval 0.25 and a step of 1.0 give calls
    // at 0.5, 0.75 and 1.0, passing 0.5, 0.25 and 0.25. The loop ends early when the entry is
    // unscheduled or its calls run out.
    while (!entry.dead && entry.elapsed >= entry.due) {
        const float standsFor = entry.fired || entry.delay <= 0.0f ? entry.interval : entry.delay;
        // Moved on before the call, because a callback that reschedules its own name sets a fresh
        // `due` that must not be added to.
        entry.due += entry.interval;
        fire(entry, standsFor);
        // Without an interval the callback runs every frame once its delay has passed.
        if (entry.interval <= 0.0f) {
            break;
        }
    }
}

void Scheduler::fire(Entry& entry, float standsFor) {
    entry.fired = true;
    // Counted before the call, so that a reschedule from inside keeps the full count it asked for.
    if (entry.callsLeft != kRepeatForever) {
        --entry.callsLeft;
    }
    // The call runs on a moved-out copy, so that neither a reschedule nor an unschedule from
    // inside frees the closure that is running.
    const uint64_t generation = entry.generation;
    std::function<void(float)> callback = std::move(entry.callback);
    entry.callback = nullptr;
    callback(standsFor);
    if (!entry.dead && entry.generation == generation) {
        entry.callback = std::move(callback);
    }
    if (entry.callsLeft == 0 && !entry.dead) {
        unschedule(entry.key, entry.target);
    }
}

void Scheduler::update(float dt) {
    if (m_hasDead) {
        removeDead();
    }
    // Entries added by callbacks lie past this count and wait for the next frame. The vector may
    // reallocate meanwhile, but each entry has its own allocation, so the reference below stays
    // valid.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.dead || entry.paused || (entry.gate != nullptr && !entry.gate->isTicking())) {
            continue;
        }
        m_running = &entry;
        tick(entry, dt);
        m_running = nullptr;
    }
    if (m_hasDead) {
        removeDead();
    }
}

void Scheduler::removeDead() {
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& entry) { return entry->dead; });
    m_hasDead = false;
}

void Scheduler::runOnMainThread(std::function<void()> function) {
    std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::runPostedFunctions() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers just the swap; running a function under it would deadlock as soon as
        // that function posted another.
        std::lock_guard lock(m_postedMutex);
        batch.swap(m_posted);
    }
    // What these functions post runs in the next frame.
    for (auto& function : batch) {
        function();
    }
}

void Scheduler::clear() {
    if (m_running != nullptr) {
        // Called from a callback: the running entry must outlive its call.
        for (auto& entry : m_entries) {
            markDead(*entry);
        }
    } else {
        m_entries.clear();
        m_hasDead = false;
    }
    m_index.clear();
    std::lock_guard lock(m_postedMutex);
    m_posted.clear();
}

} // namespace Scena
