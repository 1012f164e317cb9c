/*
 * Builds the settings block of the online page: an account line, a gateway list and a latency
 * slider with its value. init() makes the controls from GlobalSettings and then stacks them in one
 * column, which also fixes the block's size for the page that places it. A picked gateway or a
 * moved slider is written straight into GlobalSettings; a new gateway also runs the connect
 * callback, while a new latency only updates the text. Controls that could not be made stay null
 * and are left out of the column.
 */
#include "frontend/screens/online/ZUINetworkSettings.h"

#include "app/ZUISettings.h"
#include "app/services/Account.h"
#include "app/services/AccountSystem.h"
#include "app/services/ServiceGlobals.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Slider.h"
#include "foundation/utilities/TextConversions.h"
#include "online/LobbyGateways.h"
#include "ui/buttons/ZUIButtonWidget.h"
#include "ui/widgets/ZUIComboBox.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr float kEntrySize = 60.0f;
constexpr float kTitleSize = 48.0f;
constexpr float kValueSize = 40.0f;
constexpr float kSliderScale = 0.5f;
constexpr float kGap = 15.0f;
constexpr float kTopMargin = 75.0f;
constexpr float kSliderShift = 40.0f;
constexpr float kValueGap = 10.0f;
// The slider's 0 to 100 percent is spread over this span. It is also a divisor in
// SetupLatencySlider(), so the maximum has to stay above the minimum.
constexpr uint32_t kLatencySpan = ZUISettings::MaxNetworkLatency - ZUISettings::MinNetworkLatency;

std::string LatencyText(uint32_t milliseconds) {
    return Zavediduver::ToString(milliseconds) + "ms";
}

Scena::Label* MakeLabel(const std::string& text, float size, const Scena::Color4B& colour) {
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, size);
    if (label != nullptr) {
        label->setTextColor(colour);
    }
    return label;
}

} // namespace

ZUINetworkSettings* ZUINetworkSettings::create(const Scena::Color4B& colour) {
    return Scena::createObject<ZUINetworkSettings>(colour);
}

bool ZUINetworkSettings::init(const Scena::Color4B& colour) {
    if (!Node::init()) {
        return false;
    }
    m_colour = colour;
    SetupGatewayComboBox();
    SetupLatencySlider();
    SetupAccountSystemLabel();
    // Runs after all three Setup steps, because it adds up the sizes of what they made.
    Stack();
    return true;
}

void ZUINetworkSettings::SetupGatewayComboBox() {
    std::vector<ZUIButtonWidget*> entries;
    for (uint32_t index = 0; index < Zaro::g_lobbyIPs.size(); ++index) {
        Scena::Label* name = MakeLabel(Zaro::g_lobbyIPs[index].region, kEntrySize,
                                       Scena::Color4B{255, 255, 255, 255});
        ZUIButtonWidget* entry =
            name != nullptr ? ZUIButtonWidget::create(name, m_colour) : nullptr;
        // A gateway whose label or button could not be made is left out, and the rest of the list
        // is still built.
        if (entry == nullptr) {
            continue;
        }
        // Captures the row in g_lobbyIPs by value, so each entry reports its own gateway after the
        // loop has moved on.
        entry->SetCallback([this, index] { OnGatewayPicked(index); });
        entries.push_back(entry);
    }
    // The list is made only from at least one entry; with none, the title stands alone and the
    // member stays null.
    if (!entries.empty()) {
        m_gatewayList = ZUIComboBox::create(entries);
    }
    if (m_gatewayList != nullptr) {
        addChild(m_gatewayList);
        m_gatewayList->SetSelectedIndex(static_cast<int>(GlobalSettings.gatewayIndex));
    }
    m_gatewayTitle = MakeLabel("Gateway", kTitleSize, m_colour);
    if (m_gatewayTitle != nullptr) {
        addChild(m_gatewayTitle);
    }
}

void ZUINetworkSettings::SetupLatencySlider() {
    m_latencyTitle = MakeLabel("Preferred Latency", kTitleSize, m_colour);
    // Shows the stored number itself, not one worked back from the slider, whose whole percents
    // are coarser.
    m_latencyValue = MakeLabel(LatencyText(GlobalSettings.networkLatency), kValueSize, m_colour);
    m_latencySlider = Scena::Slider::create();
    if (m_latencySlider != nullptr) {
        m_latencySlider->setScale(kSliderScale);
        m_latencySlider->loadBarTexture("Slider_Back.png");
        m_latencySlider->loadSlidBallTextures("SliderNode_Normal.png", "SliderNode_Press.png",
                                              "SliderNode_Disable.png");
        m_latencySlider->loadProgressBarTexture("Slider_PressBar.png");
        m_latencySlider->addEventListener(
            [this](Scena::Ref*, Scena::Slider::EventType) { OnLatencyMoved(); });
        // Unsigned on purpose: a stored value under the minimum wraps to a huge percent, which
        // the slider holds at its end.
        const uint32_t above = GlobalSettings.networkLatency - ZUISettings::MinNetworkLatency;
        // The product is taken in 64 bits, as a wrapped difference times 100 would overflow 32.
        // The division rounds down: 100 above the minimum on a span of 300 gives 33. The cap keeps
        // the cast to int in range.
        const uint64_t percent = std::min<uint64_t>(uint64_t{above} * 100u / kLatencySpan, 100u);
        m_latencySlider->setPercent(static_cast<int>(percent));
    }
    for (Scena::Node* node :
         {static_cast<Scena::Node*>(m_latencyTitle), static_cast<Scena::Node*>(m_latencyValue),
          static_cast<Scena::Node*>(m_latencySlider)}) {
        if (node != nullptr) {
            addChild(node);
        }
    }
}

void ZUINetworkSettings::SetupAccountSystemLabel() {
    std::string text = "No account system";
    // Both the system and the account are needed, as the text uses the name from one and the state
    // from the other. If either is null the default text stays.
    if (g_tpAccountSystem != nullptr && g_tpAccount != nullptr) {
        if (g_tpAccount->IsAuthenticated()) {
            text = "Logged in as " + g_tpAccount->GetUsername() + "\n(" +
                   g_tpAccountSystem->GetSystemName() + ")";
        } else {
            text = "Please login " + g_tpAccountSystem->GetSystemName();
            // Opening the page is enough to start a login when nobody is signed in. The text was
            // chosen before this call and does not wait for its result.
            g_tpAccount->Authenticate();
        }
    }
    m_accountLine = Scena::Label::createWithTTF(text, kFont, kTitleSize, Scena::Size(),
                                                Scena::TextHAlignment::Center);
    if (m_accountLine != nullptr) {
        m_accountLine->setTextColor(m_colour);
        m_accountLine->enableItalics();
        addChild(m_accountLine);
    }
}

// Sizes the block and places its controls. The steps depend on each other: the width gives the
// column's middle, the height its start, and the slider's place that of the value.
void ZUINetworkSettings::Stack() {
    const std::vector<Scena::Node*> column = {m_accountLine,  m_gatewayTitle,  m_gatewayList,
                                              m_latencyTitle, m_latencySlider, m_latencyValue};
    float width = 0.0f;
    float height = 0.0f;
    for (const Scena::Node* node : column) {
        if (node != nullptr) {
            width = std::max(width, node->getContentSize().width);
            height += node->getContentSize().height;
        }
    }
    // The column starts at the summed height, so the margin stays free above its first control.
    // Content sizes ignore scale, so the slider counts with its full height although it is drawn
    // at half size.
    setContentSize(Scena::Size(width, height + kTopMargin));
    // The page scales the block and places it by the centre of its box, which this anchor matches.
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    // Top to bottom, each under the one before; the slider is set a little left so that its
    // value fits beside it.
    const Scena::Node* previous = nullptr;
    Scena::Vec2 at(width / 2, height);
    for (Scena::Node* node :
         {static_cast<Scena::Node*>(m_accountLine), static_cast<Scena::Node*>(m_gatewayTitle),
          static_cast<Scena::Node*>(m_gatewayList), static_cast<Scena::Node*>(m_latencyTitle),
          static_cast<Scena::Node*>(m_latencySlider)}) {
        if (node == nullptr) {
            continue;
        }
        const float half = node->getContentSize().height / 2;
        // Steps from centre to centre: half the control above, the gap, then half of this one.
        // After a control 50 high, one 40 high lies 25 + 15 + 20 = 60 lower. The first has nothing
        // above it and goes down by its own half only.
        at.y -= previous != nullptr ? previous->getContentSize().height / 2 + kGap + half : half;
        node->setPosition(node == m_latencySlider ? Scena::Vec2(at.x - kSliderShift, at.y) : at);
        previous = node;
    }
    if (m_gatewayList != nullptr) {
        // Drawn above its siblings, so that the open list covers the latency controls under it.
        m_gatewayList->setLocalZOrder(1);
    }
    if (m_latencyValue != nullptr && m_latencySlider != nullptr) {
        const Scena::Vec2 slider = m_latencySlider->getPosition();
        // Here the bounding box is used, since the value must follow the slider's drawn width. A
        // slider drawn 300 wide and a value 80 wide put their centres 150 + 40 + 10 = 200 apart.
        m_latencyValue->setPosition(
            Scena::Vec2(slider.x + m_latencySlider->getBoundingBox().size.width / 2 +
                            m_latencyValue->getContentSize().width / 2 + kValueGap,
                        slider.y));
    }
}

void ZUINetworkSettings::OnGatewayPicked(uint32_t index) {
    // Stored before the callback runs, so a reconnect started there already finds the new choice
    // in the settings.
    GlobalSettings.gatewayIndex = index;
    // The callback may be unset, when the block is used without a page that connects; the choice
    // is then only stored.
    if (m_connect) {
        m_connect();
    }
}

void ZUINetworkSettings::OnLatencyMoved() {
    if (m_latencySlider == nullptr) {
        return;
    }
    const uint32_t percent = static_cast<uint32_t>(m_latencySlider->getPercent());
    // The inverse of the sum in SetupLatencySlider(), cut to whole milliseconds: 25 percent of a
    // span of 200 gives 50 above the minimum. The ends, 0 and 100, give exactly the minimum and
    // the maximum.
    const uint32_t latency = static_cast<uint32_t>(static_cast<float>(percent) / 100.0f *
                                                       static_cast<float>(kLatencySpan) +
                                                   ZUISettings::MinNetworkLatency);
    GlobalSettings.networkLatency = latency;
    if (m_latencyValue != nullptr) {
        m_latencyValue->setString(LatencyText(latency));
    }
}
