#include "online/ConnectThread.h"

void ConnectThread::Start(std::function<void()> body, std::function<void()> cancel) {
    join();
    m_cancel = std::move(cancel);
    m_thread = std::thread(std::move(body));
}

void ConnectThread::join() {
    if (!m_thread.joinable()) {
        return;
    }
    if (m_cancel) {
        m_cancel();
    }
    m_thread.join();
    m_cancel = nullptr;
}
