#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <functional>

class ZUIComboBox;
namespace Scena {
class Label;
class Slider;
} // namespace Scena

// The gateway and latency block of a lobby screen's network card: the platform account line,
// the drop-down list of lobby gateways and the preferred-latency slider with its value. Picking
// a gateway stores its index and runs the connect callback (the owner reconnects); the slider
// stores the latency from 50 to 300 ms. The owner writes the settings file. Anchored at its
// centre. Main thread only.
class ZUINetworkSettings : public Scena::Node {
public:
    static ZUINetworkSettings* create(const Scena::Color4B& colour);
    ZUINetworkSettings() = default;
    ~ZUINetworkSettings() override = default;
    const char* getTypeName() const override { return "ZUINetworkSettings"; }
    using Scena::Node::init;
    bool init(const Scena::Color4B& colour);

    void SetConnectCallback(std::function<void()> callback) { m_connect = std::move(callback); }
    // What picking entry `index` of the gateway list does.
    void OnGatewayPicked(uint32_t index);
    // What a slider event does: the latency of the slider's percent, stored and shown.
    void OnLatencyMoved();

    ZUIComboBox* GetGatewayList() const { return m_gatewayList; }
    Scena::Slider* GetLatencySlider() const { return m_latencySlider; }
    Scena::Label* GetLatencyValue() const { return m_latencyValue; }
    Scena::Label* GetLatencyTitle() const { return m_latencyTitle; }
    Scena::Label* GetGatewayTitle() const { return m_gatewayTitle; }
    Scena::Label* GetAccountLine() const { return m_accountLine; }

private:
    void SetupAccountSystemLabel();
    void SetupGatewayComboBox();
    void SetupLatencySlider();
    void Stack();

    ZUIComboBox* m_gatewayList = nullptr;
    Scena::Slider* m_latencySlider = nullptr;
    Scena::Label* m_latencyValue = nullptr;
    Scena::Label* m_latencyTitle = nullptr;
    Scena::Label* m_gatewayTitle = nullptr;
    std::function<void()> m_connect;
    Scena::Color4B m_colour;
    Scena::Label* m_accountLine = nullptr;
};
