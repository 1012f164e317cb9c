#pragma once

namespace Zavediduver {

class WorkerGroup;

// Something that starts work finishing later (a request to a service answered on another
// frame) and reports it to the group it belongs to, if any. Main thread only.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    virtual ~Worker() = default;

    // Both go to the parent group; without one they do nothing.
    virtual void IncrementWork();
    virtual void DecrementWork();

    // The group is not owned and outlives the worker.
    void SetParentGroup(WorkerGroup* parent) { m_parent = parent; }
    WorkerGroup* GetParentGroup() const { return m_parent; }

private:
    WorkerGroup* m_parent = nullptr;
};

} // namespace Zavediduver
