#include "app/ZUISettings.h"

#include "app/AudioEngineEx.h"
#include "app/KivoFileIO.h"
#include "app/ScreenLayout.h"
#include "core/session/saves/SaveFile.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/WindowView.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"
#include "online/LobbyGateways.h"

#include <algorithm>
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <sstream>
#include <type_traits>

ZUISettings GlobalSettings;

namespace {

// An INI value ends at its line: a typed name with a line break in it would otherwise turn
// the rest of the name into a line the reader refuses, and every setting would be lost on the
// next launch.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

void LogUnreadable(const std::string& problem) {
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                              std::string(ZUISettings::FileName) + " cannot be read (" + problem +
                                  "), the settings stay as they were until they are saved");
}

// The layout follows the window's frame size in pixels, whole.
void LayOutFromFrameSize() {
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size frame = director.getOpenGLView() != nullptr
                                  ? director.getOpenGLView()->getFrameSize()
                                  : director.getFrameSize();
    ScreenLayout::Current().SetResolution(static_cast<int>(frame.width),
                                          static_cast<int>(frame.height));
}

} // namespace

void ZUISettings::ReadSettings() {
    if (!KivoFileIO::FileExists(FileName)) {
        return;
    }
    std::unique_ptr<std::istream> in = KivoFileIO::GetFileRead(FileName);
    ReadSettings(*in);
}

void ZUISettings::ReadSettings(std::istream& in) {
    const Zavediduver::Buffer bytes = Zaro::SaveFile::ReadUpTo(in, MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        LogUnreadable("it is larger than " + Zavediduver::ToString(MaxFileSize) + " bytes");
        return;
    }
    boost::property_tree::ptree tree;
    try {
        std::istringstream text(std::string(bytes.begin(), bytes.end()));
        boost::property_tree::read_ini(text, tree);
    } catch (const boost::property_tree::ini_parser_error& error) {
        LogUnreadable(error.what());
        return;
    }
    ForEachField(*this, [&tree](const char* key, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if (const boost::optional<Field> value = tree.get_optional<Field>(key)) {
            field = *value;
        }
    });
    if (gatewayIndex > Zaro::g_lobbyIPs.size() - 1) {
        gatewayIndex = 0;
    }
    if (networkLatency > MaxNetworkLatency) {
        networkLatency = DefaultNetworkLatency;
    }
}

void ZUISettings::WriteSettings() const {
    std::unique_ptr<std::ostream> out = KivoFileIO::GetFileWrite(FileName);
    WriteSettings(*out);
}

void ZUISettings::WriteSettings(std::ostream& out) const {
    boost::property_tree::ptree tree;
    ForEachField(*this, [&tree](const char* key, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            tree.put(key, OnOneLine(field));
        } else {
            tree.put(key, field);
        }
    });
    std::ostringstream text;
    boost::property_tree::write_ini(text, tree);
    out << text.str();
}

void ZUISettings::ApplySettings() {
    AudioEngineEx::Get().SetGlobalEffectVolume(static_cast<float>(effectVolume) / 100.0f);
    AudioEngineEx::Get().SetGlobalMusicVolume(static_cast<float>(musicVolume) / 100.0f);
    LayOutFromFrameSize();
    ApplyWindowMode();
}

void ZUISettings::SetGlobalEffectVolume(int32_t percent) {
    effectVolume = percent;
    AudioEngineEx::Get().SetGlobalEffectVolume(static_cast<float>(percent) / 100.0f);
}

void ZUISettings::SetGlobalMusicVolume(int32_t percent) {
    musicVolume = percent;
    AudioEngineEx::Get().SetGlobalMusicVolume(static_cast<float>(percent) / 100.0f);
}

void ZUISettings::SetResolution(int32_t) {
    LayOutFromFrameSize();
}

void ZUISettings::SetWindowMode(int32_t mode) {
    windowMode = mode;
    ApplyWindowMode();
}

void ZUISettings::ApplyWindowMode() const {
    switch (windowMode) {
    case 0:
        LayOutFromFrameSize();
        break;
    case 1:
        ScreenLayout::Current().SetBorderlessFullScreen();
        break;
    case 2:
        ScreenLayout::Current().SetFullScreen();
        break;
    default:
        break;
    }
}

uint32_t ZUISettings::GetAppliedNetworkLatency() const {
    return std::clamp(networkLatency, MinNetworkLatency, MaxNetworkLatency);
}
