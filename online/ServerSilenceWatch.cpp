/*
 * Measures silence from the last frame on which the arrival count changed or the count was
 * restarted.
 */
#include "online/ServerSilenceWatch.h"

bool ServerSilenceWatch::Observe(uint64_t arrivals, uint64_t now) {
    // With a timeout of 5000, frames at 1000 and 7000 lie 6000 apart, so the silence is counted
    // anew from 7000.
    const bool stalled = m_watching && now - m_lastFrame > m_timeout;
    if (!m_watching || arrivals != m_arrivals || stalled) {
        m_watching = true;
        m_arrivals = arrivals;
        m_silentSince = now;
    }
    m_lastFrame = now;
    if (m_reported || now - m_silentSince < m_timeout) {
        return false;
    }
    m_reported = true;
    return true;
}
